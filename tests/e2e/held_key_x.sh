#!/usr/bin/env bash
# Space held down on a private X server, which repeats it as a release and a
# press again and again: the cursor cell is pressed once, on an idle machine
# and on one made busy on purpose (a busy loop for every processor and one
# more, started here and ended here), where Qt often misses that a press is
# a repeat.
# usage: held_key_x.sh TAVI
set -euo pipefail

tavi=$1
source "$(dirname "$0")/private_x.sh"

# The server repeats a held key as it starts: after 660 ms, 25 times a second.
start_x 1024x768

open_main_window
read_board_origin

# The move counter's two digits, as a fingerprint of a screenshot.
counter() {
  import -window root "$work/shot.png"
  convert "$work/shot.png" -crop "34x33+$((X + 16))+$((top + 24))" +repage -format '%#' info:
}
# Waits up to five seconds for the counter to show something else than $1.
counter_leaves() {
  local now
  for _ in $(seq 25); do
    now=$(counter)
    [[ $now != "$1" ]] && { echo "$now"; return; }
    sleep 0.2
  done
  echo "$now"
}

# Counter fingerprints for no move and for one, from a click on a cell.
xdotool key F2
sleep 0.3
none=$(counter)
xdotool mousemove $((X + (240 + 247) / 15)) $((top + (960 + 247) / 15)) click 1
one=$(counter_leaves "$none")
[[ $one != "$none" ]] || fail "a click on a cell counted no move"

# Holds Space for two seconds on a new puzzle; prints the moves it made.
hold_space() {
  xdotool key F2
  for _ in $(seq 25); do [[ $(counter) == "$none" ]] && break; sleep 0.2; done
  [[ $(counter) == "$none" ]] || fail "F2 did not start a new puzzle"
  xdotool keydown space
  sleep 2
  xdotool keyup space
  local now
  now=$(counter_leaves "$none")
  case $now in
    "$one") echo 1 ;;
    "$none") echo 0 ;;
    *) echo "more than 1" ;;
  esac
}

idle=$(hold_space)
make_busy
busy=$(hold_space)
stop_busy
echo "Space held two seconds: $idle move(s) idle, $busy with $loops busy loops"
[[ $idle == 1 ]] || fail "Space held on an idle machine made $idle moves, not 1"
[[ $busy == 1 ]] || fail "Space held on a busy machine made $busy moves, not 1"
