"""Starts Debian's screen reader Orca with every utterance it makes written,
one line each and at once, to SPEECH_LOG ("SPEECH OUTPUT: '...'").

Orca keeps such a log for its own regression tests, in memory; a file
handler on the same logger makes it readable while Orca runs. Braille is
off: with no braille display Orca would wait for one. Orca refuses to start
beside another Orca of the same user, and would kill it if asked to
replace it; this one has a D-Bus session and an accessibility bus of its
own, so it neither waits for nor touches any other.

usage: orca_speech.py SPEECH_LOG"""

import logging
import runpy
import sys

handler = logging.FileHandler(sys.argv[1], encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(handler)

main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
main.__globals__["otherOrcas"] = lambda: []
sys.argv = ["orca", "--disable=braille"]
sys.exit(main())
