"""Starts Debian's screen reader Orca with every utterance it makes written,
one line each and at once, to SPEECH_LOG ("SPEECH OUTPUT: '...'").

Orca keeps such a line for each utterance in its debug output. Orca 43 also
hands it to a logger of its own, for its regression tests; a file handler on
that logger makes it readable while Orca runs. Later Orcas have no such
logger: there the debug calls that carry "SPEECH OUTPUT" lines are wrapped,
whatever the debug level, and each line is written without the voice that
follows the words, as Orca 43 writes it. Braille is off: with no braille
display Orca would wait for one. Orca refuses to start beside another Orca
of the same user, and would kill it if asked to replace it; this one has a
D-Bus session and an accessibility bus of its own, so it neither waits for
nor touches any other.

With READY_FILE given, the file is made once Orca listens for windows
coming up and its event loop runs: a program started after that is heard
from its first window on.

usage: orca_speech.py SPEECH_LOG [READY_FILE]"""

import logging
import re
import runpy
import sys

from gi.repository import GLib

handler = logging.FileHandler(sys.argv[1], encoding="utf-8")
handler.setFormatter(logging.Formatter("%(message)s"))
logging.getLogger("speech").addHandler(handler)

PREFIX = "SPEECH OUTPUT: '"


def write(line):
    handler.stream.write(line + "\n")
    handler.stream.flush()


def wrap_debug(debug):
    """Orca 48 says print_message(level, "SPEECH OUTPUT: 'words' {voice}");
    Orca 51 print_tokens(level, ["SPEECH OUTPUT: '", words, "'", voice])."""
    print_message = debug.print_message
    print_tokens = debug.print_tokens

    def message(level, text, *args, **kwargs):
        if isinstance(text, str) and text.startswith(PREFIX):
            words = re.match(r"(SPEECH OUTPUT: '.*') \{.*\}$", text, re.S)
            write(words.group(1) if words else text)
        return print_message(level, text, *args, **kwargs)

    def tokens(level, items, *args, **kwargs):
        if items and isinstance(items[0], str) and items[0].startswith(PREFIX):
            if items[0] == PREFIX and len(items) > 1:
                write(PREFIX + str(items[1]) + "'")
            else:
                write(items[0])
        return print_tokens(level, items, *args, **kwargs)

    debug.print_message = message
    debug.print_tokens = tokens


main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
from orca import debug  # noqa: E402  (importable once the launcher has set the path)

if hasattr(debug, "print_tokens") and hasattr(debug, "print_message"):
    wrap_debug(debug)
# Orca 43 and 48 name the search for other Orcas otherOrcas, Orca 51 other_orcas.
for name in ("otherOrcas", "other_orcas"):
    if name in main.__globals__:
        main.__globals__[name] = lambda: []
# Orca 51 has no --disable option.
with open("/usr/bin/orca", encoding="utf-8") as launcher:
    has_disable = re.search(r"""["']--disable["']""", launcher.read()) is not None
if len(sys.argv) > 2:
    from orca import event_manager  # noqa: E402

    ready = sys.argv[2]

    def say_ready():
        with open(ready, "w", encoding="utf-8"):
            pass
        return False

    # Orca 43 names it _registerListener, Orca 48 and 51 register_listener.
    for method in ("_registerListener", "register_listener"):
        register = getattr(event_manager.EventManager, method, None)
        if register is None:
            continue

        def registering(self, event_type, *args, _register=register, **kwargs):
            result = _register(self, event_type, *args, **kwargs)
            if event_type == "window:activate":
                GLib.idle_add(say_ready, priority=GLib.PRIORITY_LOW)
            return result

        setattr(event_manager.EventManager, method, registering)
sys.argv = ["orca", "--disable=braille"] if has_disable else ["orca"]
sys.exit(main())
