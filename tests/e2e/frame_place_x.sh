#!/usr/bin/env bash
# The window's place under a window manager: a stored place puts the outer
# frame's top-left corner there, a window dragged by its title bar and closed
# by its close box stores its frame's new corner, and places do not creep
# from run to run. On a machine made busy on purpose (a busy loop for every
# processor and one more, started and ended here) the frame, not the client
# area, comes to the stored place at every start, and the file stays.
# usage: frame_place_x.sh TAVI
set -euo pipefail

source "$(dirname "$0")/private_x.sh"
source "$(dirname "$0")/window_manager_x.sh"
tavi=$1
start_x 1024x768
start_window_manager

ini=$work/config/TAVI/TAVI.ini
mkdir -p "$(dirname "$ini")"
printf '[TAVI%%20Win32]\nMain_Left=3000\nMain_Top=2250\n' >"$ini"

# The frame is the window manager's window that holds the game's window.
frame_corner() {
  local frame
  frame=$(xwininfo -children -id "$window" | sed -n 's/^\s*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  xwininfo -id "$frame" | sed -n 's/^\s*Absolute upper-left [XY]:\s*//p' | paste -sd' '
}

start_game() {
  XDG_CONFIG_HOME="$work/config" "$tavi" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(await_window 'TAVI for Win32' 100)
  [[ -n $window ]] || fail "the main window did not appear"
  sleep 0.5
}

close_by_box() {
  # The close box is the frame's top-right button.
  read -r fx fy < <(frame_corner)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + WIDTH - 10)) $((fy + 9)) click 1
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" || true; game_pid=; return; }
    sleep 0.1
  done
  fail "the close box did not end the game"
}

entry() { sed -n "s/^$1=//p" "$ini"; }

# The frame's corner once it is there, or where it stayed after ten seconds:
# the window manager frames the window some time after it is shown.
settled_corner() {
  local corner=
  for _ in $(seq 100); do
    corner=$(frame_corner)
    [[ $corner == "$1" ]] && break
    sleep 0.1
  done
  echo "$corner"
}

start_game
corner=$(settled_corner "200 150")
[[ $corner == "200 150" ]] || fail "the frame is at $corner, not at the stored 200 150"
# Drag by the title bar, 60 px right and 40 px down.
xdotool mousemove 260 158 mousedown 1
sleep 0.2
xdotool mousemove 280 170
sleep 0.1
xdotool mousemove 320 198
sleep 0.2
xdotool mouseup 1
sleep 0.3
corner=$(settled_corner "260 190")
[[ $corner == "260 190" ]] || fail "the drag left the frame at $corner"
close_by_box
[[ $(entry Main_Left) == 3900 && $(entry Main_Top) == 2850 ]] || fail "the dragged frame's corner was not stored"

start_game
corner=$(settled_corner "260 190")
[[ $corner == "260 190" ]] || fail "the next run put the frame at $corner"
close_by_box
[[ $(entry Main_Left) == 3900 && $(entry Main_Top) == 2850 ]] || fail "an unmoved window's place crept"
echo "frame place: restored, dragged, closed and restored again"

make_busy
cp "$ini" "$work/stored.ini"
for run in 1 2 3 4 5; do
  start_game
  corner=$(settled_corner "260 190")
  [[ $corner == "260 190" ]] || fail "start $run on a busy machine put the frame at $corner, not at 260 190"
  kill -TERM "$game_pid"
  wait "$game_pid" || fail "the game ended with status $?"
  game_pid=
  cmp -s "$ini" "$work/stored.ini" || fail "start $run on a busy machine rewrote the place: $(entry Main_Left) $(entry Main_Top)"
done
stop_busy
echo "frame place on a busy machine ($loops busy loops): the frame at the stored place at each of 5 starts, the file unchanged"
