#!/usr/bin/env bash
# TAVI played by ear: Debian's screen reader Orca listens on a private X
# server and D-Bus session while the keys alone play a game at 初級 (the
# puzzle read from Orca's own reading of the board, solved with tavi-analyze),
# name the record and analyse a cross. Every check is on what Orca says, from
# its speech log; a press may cost at most 6 of the game's own words on
# average over the game. Speech goes to no sound card: speech-dispatcher
# hands it to libao's null driver. Orca runs on the system's own Python,
# /usr/bin/python3.
# With LOCALE ja_JP, the game runs in Japanese and only the record table is
# opened: its rows must be read as it opens.
# usage: orca_x.sh TAVI TAVI_ANALYZE [ja_JP]
# With TAVI_SPEECH_LOG set, Orca's speech log is copied there at the end.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source "$here/private_x.sh"
tavi=$1
analyze=$2
locale=${3:-C}
[[ $locale == C ]] || locale=$locale.UTF-8
session_pid=
bus_pid=
# Whatever ends the test ends everything the session started: each process
# that carries the session's own runtime folder in its environment (Orca,
# the speech-dispatcher it started, the accessibility bus and its daemon,
# the game, services the session bus started on demand such as
# dconf-service), by its id, then the session bus; and fails the test if any
# of them outlives that.
session_processes() {
  local environ
  for environ in $(grep -l -z -x -F "XDG_RUNTIME_DIR=$work/runtime" /proc/[0-9]*/environ 2>/dev/null); do
    environ=${environ#/proc/}
    echo "${environ%/environ}"
  done
}
stop_session() {
  local status=$? pid left signal
  [[ -n ${TAVI_SPEECH_LOG:-} && -f ${speech:-} ]] && cp "$speech" "$TAVI_SPEECH_LOG"
  # Asked first; what is still there after a while (a speech module may
  # outlive the speech-dispatcher that started it by seconds) is made to.
  for signal in TERM KILL; do
    for pid in $(session_processes) $bus_pid; do kill -s "$signal" "$pid" 2>/dev/null || true; done
    for _ in $(seq 100); do
      left=$(session_processes)
      [[ -z $left ]] && ! { [[ -n $bus_pid ]] && kill -0 "$bus_pid" 2>/dev/null; } && break
      sleep 0.1
    done
  done
  for pid in $left; do
    [[ $pid == "$bus_pid" ]] && continue
    echo "FAIL: the session left $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) (pid $pid) running" >&2
    status=1
  done
  if [[ -n $bus_pid ]] && kill -0 "$bus_pid" 2>/dev/null; then
    echo "FAIL: the session bus (pid $bus_pid) outlived the session" >&2
    status=1
  fi
  cleanup
  exit "$status"
}
trap stop_session EXIT

for tool in orca speech-dispatcher espeak-ng openbox dbus-daemon xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup installs it)"
done
[[ -x /usr/libexec/at-spi-bus-launcher ]] || fail "at-spi2-core is missing (scripts/setup installs it)"

speech=$work/speech.log
: >"$speech"
mkdir -p "$work/home" "$work/runtime" "$work/config/speech-dispatcher" "$work/config/TAVI"
chmod 700 "$work/runtime"
echo "default_driver=null" >"$work/home/.libao"
echo 'AudioOutputMethod "libao"' >"$work/config/speech-dispatcher/speechd.conf"
# A level with records, all of them empty: any clear sets one.
printf '[TAVI%%20Win32]\nLevel=2\n' >"$work/config/TAVI/TAVI.ini"
ini=$work/config/TAVI/TAVI.ini

start_x 1024x768

# The session: a session bus of its own, the accessibility bus, a window
# manager to hand the focus to the game's windows, Orca, and the game once
# Orca's event loop runs. On a desktop Qt learns from the accessibility bus
# that a screen reader runs; here it is told as well, so that a loaded
# machine where Orca says its first words before it has said so on the bus
# cannot start the game deaf. The bus is started here, not by
# dbus-run-session, whose daemon outlives it when it is ended from outside.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
bus=$(dbus-daemon --session --fork --nopidfile --print-address=1 --print-pid=1) || fail "no session bus could be started"
export DBUS_SESSION_BUS_ADDRESS=${bus%%$'\n'*}
bus_pid=${bus##*$'\n'}
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
# Orca and the game each ask the session bus for the accessibility bus: one
# that asked before the launcher had its name would have a second launcher
# started for it, and a bus of its own, where Orca hears nothing of the game.
for _ in $(seq 1200); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
  string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" || fail "the accessibility bus did not come up"
openbox >"$work/openbox.log" 2>&1 &
/usr/bin/python3 "$here/orca_speech.py" "$speech" "$work/orca.ready" >"$work/orca.log" 2>&1 &
session_pid=$!
# Orca ends itself by SIGKILL once it has shut down: the shell need not say so.
disown "$session_pid"
# A loaded machine may take a while to bring Orca up: the bound is generous,
# and only a dead Orca or one that never gets there fails.
for _ in $(seq 1200); do
  [[ -e $work/orca.ready ]] && break
  kill -0 "$session_pid" 2>/dev/null || break
  sleep 0.1
done
[[ -e $work/orca.ready ]] || { tail -n 20 "$work/orca.log" >&2; fail "Orca did not get ready"; }
# Orca's listeners reach the accessibility registry, which Orca itself had
# started, only once the registry is up: a game that asked the registry
# before then would hear that nobody listens for its windows, and tell Orca
# none of them. The game starts once the registry lists them.
a11y_bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress) ||
  fail "the accessibility bus has no address"
a11y_bus=$(tr -d ' ' <<<"$a11y_bus")
registered() {
  dbus-send --bus="$a11y_bus" --print-reply --dest=org.a11y.atspi.Registry /org/a11y/atspi/registry \
    org.a11y.atspi.Registry.GetRegisteredEvents 2>/dev/null | grep -q -i '"window:activate'
}
for _ in $(seq 1200); do
  registered && break
  sleep 0.1
done
registered || fail "Orca's listeners did not reach the accessibility registry"
env -u QT_QPA_PLATFORM -u LANGUAGE LC_ALL="$locale" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$tavi" >"$work/game.log" 2>&1 &
game_pid=$!

# What Orca has said since the last mark, and a wait for a line of it.
mark=0
said_since() { tail -n "+$((mark + 1))" "$speech"; }
set_mark() { mark=$(wc -l <"$speech"); }
# The regex for REGEX as this release says it. REGEX is written as Orca 43
# on Qt 6.4 says it; where the releases differ, it is read as this one says it:
# - the game's utterances: a notification shown anew, which Orca reads with
#   its role word first ("notification New puzzle, ..."), or from Qt 6.8 on
#   an announcement, which Orca says as it is: there the words must open
#   the utterance, and one that ends in a full stop must end there, with
#   the stop or without it (Orca 43 ends the name of an object it reads
#   with one, as it reads "The rules", a heading the help moved to);
# - a button's role word: AT-SPI's own, "push button" up to 2.46, "button"
#   from 2.56 on, asked of AT-SPI itself;
# - a window: Orca 51 says its title alone, without the role word "frame";
#   there the title must be the whole utterance.
announcements=${TAVI_ANNOUNCEMENTS:-0}
orca_version=$(orca --version 2>/dev/null | sed -n -E 's/^Orca version ([0-9]+).*/\1/p')
button=$(/usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")
from gi.repository import Atspi; print(Atspi.role_get_name(Atspi.Role.PUSH_BUTTON))')
as_said() {
  local regex=$1
  if ((announcements)) && [[ $regex == "notification "* ]]; then
    regex="^SPEECH OUTPUT: '${regex#notification }"
    [[ $regex == *'\.' ]] && regex="${regex%'\.'}(\.)?'\$"
  fi
  regex=${regex//push button/$button}
  if ((${orca_version:-0} >= 51)) && [[ $regex == *" frame" ]]; then
    regex="'${regex% frame}'\$"
  fi
  echo "$regex"
}
# usage: hear REGEX WHAT [TENTHS] — waits up to TENTHS tenths of a second
# (60 s unless given: a loaded machine slows the test, it does not fail it)
# for an utterance matching REGEX since the last mark, keeps it in heard and
# moves the mark past it.
heard=
hear() {
  local found= regex
  regex=$(as_said "$1")
  for _ in $(seq "${3:-600}"); do
    # -a: the log is text even where a character of it is not.
    found=$(said_since | grep -a -n -m1 -E -- "$regex") && [[ $found =~ ^[0-9]+: ]] && break
    found=
    kill -0 "$session_pid" 2>/dev/null && kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z $found ]]; then
    echo "--- Orca said:" >&2
    sed 's/^/  /' "$speech" >&2
    echo "--- Orca's output:" >&2
    tail -n 20 "$work/orca.log" >&2
    fail "Orca did not say $2"
  fi
  mark=$((mark + ${found%%:*}))
  heard=${found#*:}
  echo "heard: ${heard#SPEECH OUTPUT: }"
}
key() { set_mark; xdotool key "$@"; }
# usage: hear_both REGEX1 WHAT1 REGEX2 WHAT2 — both since the last mark, in
# either order; the mark goes past the later.
hear_both() {
  local from=$mark first
  hear "$1" "$2"
  first=$mark
  mark=$from
  hear "$3" "$4"
  ((mark > first)) || mark=$first
}
# usage: said_times N REGEX WHAT FROM — fails unless REGEX is said exactly N
# times (each match in an utterance counts) after line FROM of the log up to
# the mark: a reading said twice, in one utterance or in two, is not said once.
said_times() {
  local times
  times=$(sed -n "$(($4 + 1)),${mark}p" "$speech" | { grep -a -o -E -- "$(as_said "$2")" || true; } | wc -l)
  if ((times != $1)); then
    echo "--- Orca said, from the step on:" >&2
    sed -n "$(($4 + 1)),${mark}p" "$speech" | sed 's/^/  /' >&2
    fail "Orca said $3 $times times, not $1"
  fi
  return 0
}

# Opens the Game menu by the keys. Alt is held while G goes down: every key
# goes by Orca before the game, and a quick Alt+G can reach the game after
# Alt has come up again; each key waits for Orca to have heard the one before.
open_game_menu() {
  set_mark
  xdotool keydown alt
  hear "left alt" "the Alt key"
  xdotool key g
  hear "\(S\)tart" "the Game menu's first item"
  xdotool keyup alt
}

# Ends the game from its menu, and waits for it to end.
exit_by_menu() {
  open_game_menu
  xdotool key x
  for _ in $(seq 600); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end by its menu"
  wait "$game_pid" || fail "the game ended with status $?"
}

# A loaded machine may take a while to bring the game and Orca together.
hear "TAVI for Win32 frame" "the main window's title" 1200

# How to begin, said once with the board's first focus, and the cell with
# the focus, heard in either order as Orca orders them.
if [[ $locale == ja_JP* ]]; then
  hint="notification F2 で問題を始め、F3 で盤を読み、F4 で状況を聞き、F1 でヘルプを開きます。"
  cell="3行3列"
else
  hint="notification F2 starts a puzzle, F3 reads the board, F4 the status, F1 the help\."
  cell="Row 3, column 3"
fi
hear_both "$cell" "the cursor cell" "$hint" "the start hint"

if [[ $locale == ja_JP* ]]; then
  # The record table from the Game menu (Alt+G, H): its rows read once as it
  # opens, before the next key, and the row with the focus.
  open_game_menu
  key h
  from=$mark
  hear "Hi Score .*初級: 999秒、名前無し。.*中級: 999秒、名前無し。.*上級: 999秒、名前無し。" "the record table's rows"
  hear "^SPEECH OUTPUT: '初級: 999秒、名前無し" "the first row, which has the focus"
  key Tab
  hear "^SPEECH OUTPUT: '中級: 999秒、名前無し" "the second row"
  said_times 1 "上級: 999秒" "the record table's reading" "$from"
  said_times 0 "TAVI for Win32" "the main window" "$from"
  key Tab
  hear "^SPEECH OUTPUT: '上級: 999秒、名前無し" "the third row"
  key Tab
  hear "OK push button" "the OK button"
  key Tab
  hear "Clear push button" "the Clear button"
  # Clear says what it did, once.
  key space
  from=$mark
  hear "notification すべての記録を消去しました: 999秒、名前無し。" "what Clear did"
  key shift+Tab
  hear "OK push button" "the OK button again"
  said_times 1 "すべての記録を消去しました" "what Clear did" "$from"
  key Return
  hear "TAVI for Win32 frame" "the game again"
  exit_by_menu
  echo "orca: the record table read once in Japanese as it opens, and its Clear told"
  exit 0
fi

# The About box, from the bottom of the Game menu: read once as it opens.
open_game_menu
key Up
hear "UnInstall" "the menu's last item"
key Up
hear "E\(x\)it" "the Exit item"
key Up
hear "^SPEECH OUTPUT: 'About\.?'" "the About item"
key Return
from=$mark
hear "About dialog TAVI Win32, Ver\.[0-9.]+, by K\.Ramo\." "the About box"
hear "OK push button" "the About box's button"
said_times 1 "K\.Ramo" "the About box's reading" "$from"
said_times 0 "TAVI for Win32" "the main window" "$from"
key Return
hear "TAVI for Win32 frame" "the game after the About box"

key F2
hear "notification New puzzle, Easy, par 6: [0-9]+ red\." "the new puzzle"

# The board as Orca reads it, row by row, into a pattern for tavi-analyze.
key F3
hear "notification Row 1: .*Row 5: " "the board"
board=${heard#*notification }
pattern=$(grep -o -E "\b(red|blue)\b" <<<"$board" | sed 's/red/1/;s/blue/0/' | tr -d '\n')
[[ ${#pattern} == 25 ]] || fail "the board reading gave $pattern"
answer=$("$analyze" "$pattern" | cut -d'|' -f1 | tr -d ' ')
[[ -n $answer && $answer != none && $answer != - ]] || fail "no answer for $pattern: $answer"

# Walk the cursor to each cell of the answer, hearing each cell it passes,
# and press it with Space. Orca hears every key before the game does, so
# each waits for what Orca makes of the one before.
cursor=12
step() {
  key "$1"
  cursor=$((cursor + $2))
  hear "Row $((cursor / 5 + 1)), column $((cursor % 5 + 1)) push button" "the cursor on cell $cursor"
}
press() {
  local cell=$1
  while ((cursor / 5 < cell / 5)); do step Down 5; done
  while ((cursor / 5 > cell / 5)); do step Up -5; done
  while ((cursor % 5 < cell % 5)); do step Right 1; done
  while ((cursor % 5 > cell % 5)); do step Left -1; done
  key space
}
IFS=, read -r -a cells <<<"$answer"
moves=0
own_words=0
for cell in "${cells[@]}"; do
  press "$cell"
  moves=$((moves + 1))
  ((moves == ${#cells[@]})) && break
  # Each press names its cell and the red cells left, and no more.
  hear "notification row $((cell / 5 + 1)) column $((cell % 5 + 1)): [0-9]+ red\." "press $moves"
  spoken=${heard#SPEECH OUTPUT: \'}
  spoken=${spoken#notification }
  spoken=${spoken%\'*}
  [[ $spoken =~ red\.?$ ]] || fail "press $moves said more than its cell and the red cells: $spoken"
  own_words=$((own_words + $(wc -w <<<"$spoken")))
done
# The record dialog that opens at once gives its reason first, then the
# clear that led to it, then the name box has the focus. The clearing press
# is one utterance, the dialog's, which is read once.
from=$mark
hear "Hi Score dialog New record for Easy, seconds [0-9]+: type your name, then Enter\. Cleared, moves ${#cells[@]}, seconds [0-9]+, within par\." \
  "the record, then the clear"
hear "Name for Easy" "the name box"
said_times 1 "New record for" "the record" "$from"
said_times 1 "Cleared, moves" "the clear" "$from"
clearing=$from
# What the game itself said after each press but the last (the last opens
# the record dialog), without the role word Orca puts before a notification.
presses=$((moves - 1))
echo "the game's own words: $own_words over $presses presses"
((presses > 0 && own_words <= 6 * presses)) || fail "a press cost more than 6 words on average: $own_words over $presses"
set_mark
xdotool type --delay 60 "Ear"
key Return
hear "notification Stored: Easy, seconds [0-9]+, Ear\." "what the record stored"
# Nor does the clearing press say its own words later, behind the dialog.
said_times 0 ": [0-9]+ red" "the clearing press's own words" "$clearing"

key ctrl+a
hear "notification Analysis mode" "the analysis mode"
# The cleared board with a cross painted on the cursor cell: fewest presses 1.
key shift+space
hear "notification Cross on row [1-5] column [1-5]: [345] red\." "the painted cross"
key Return
hear "notification Fewest presses 1, answers 4\. The first: row [1-5] column [1-5]\." "the analysis"
key Next
hear "notification Answer 2 of 4, presses [0-9]+: row" "the next answer"
key F4
hear "notification Analysis mode\. Answer 2 of 4, presses [0-9]+\." "the status"

key ctrl+g
hear "notification Game mode\." "the game mode"

# The help read line by line, a link reached with Tab and followed with
# Enter, and Escape back to the game.
key F1
hear "TAVI Help" "the help window"
hear "read only text" "the help's page"
hear "^SPEECH OUTPUT: 'TAVI" "the help's first line"
key Down
hear "^SPEECH OUTPUT: 'Turn every cell of the board back to blue" "the help's second line"
key Tab
hear "Link: The rules" "the first link"
key Return
hear "notification The rules\." "where the link leads"
key Escape
hear "TAVI for Win32 frame" "the game again"

exit_by_menu
grep -q '^Name_2=Ear' "$ini" || fail "the record was not saved"
echo "orca: a game, a record and an analysis heard through Orca"
