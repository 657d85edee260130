#!/usr/bin/env bash
# Stored places under a window manager on a private X server: a game closed
# by SIGTERM while its window is still being framed leaves the stored place
# as it was, however soon the signal comes; a place out of reach on a small
# screen opens at a third of it and stays stored, and comes back on a screen
# that reaches it.
# usage: early_close_x.sh TAVI
set -euo pipefail

tavi=$1
source "$(dirname "$0")/private_x.sh"
source "$(dirname "$0")/window_manager_x.sh"
ini=$work/config/TAVI/TAVI.ini
mkdir -p "$(dirname "$ini")"

stop_x() {
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wait "$wm_pid" "$xvfb_pid" 2>/dev/null || true
  wm_pid=
  xvfb_pid=
}

# Starts the game and ends it with SIGTERM after SECONDS. On a busy machine
# the signal may come before the game takes signals at all (status 143),
# which saves nothing either.
run_for() {
  local status=0
  env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" "$tavi" >"$work/game.log" 2>&1 &
  game_pid=$!
  sleep "$1"
  kill -TERM "$game_pid"
  wait "$game_pid" || status=$?
  game_pid=
  ((status == 0 || status == 143)) || fail "the game ended with status $status after $1 s"
}

places() { grep -E '^(Main_Left|Main_Top)=' "$ini" | paste -sd' '; }

corner_of() { xwininfo -id "$1" | sed -n 's/^\s*Absolute upper-left [XY]:\s*//p' | paste -sd' '; }

# Starts the game, waits up to five seconds for its window to be at X Y and
# ends the game; corner is where it was. The frame's corner (the window
# manager's window that holds the game's) is put there; on a busy display Qt
# may never learn of the frame, and then the client area is put there
# instead, and also saved, so the stored place stands either way.
open_and_close() {
  local window frame
  env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" "$tavi" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(await_window 'TAVI for Win32' 100 "$game_pid")
  [[ -n $window ]] || fail "the main window did not appear"
  for _ in $(seq 50); do
    frame=$(xwininfo -children -id "$window" | sed -n 's/^\s*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
    corner=$(corner_of "$frame")
    [[ $corner == "$1" ]] && break
    sleep 0.1
  done
  [[ $corner == "$1" ]] || corner=$(corner_of "$window")
  sleep 0.3
  kill -TERM "$game_pid"
  wait "$game_pid" || fail "the game ended with status $?"
  game_pid=
}

start_x 1024x768
start_window_manager

# Five closes 50 ms after the start, then a close at every 20 ms up to 300:
# the window manager frames the window somewhere in there.
printf '[TAVI%%20Win32]\nMain_Left=6405\nMain_Top=5115\n' >"$ini"
closes=0
for delay in 0.05 0.05 0.05 0.05 0.05 $(seq 0.02 0.02 0.3); do
  run_for "$delay"
  [[ $(places) == 'Main_Left=6405 Main_Top=5115' ]] || fail "a close after $delay s moved the stored place to $(places)"
  closes=$((closes + 1))
done
echo "early closes: the stored place stayed at 6405/5115 through $closes closes from 20 to 300 ms"

# Out of reach on this screen: 2000 x 1000 px. The window opens at a third
# of the screen, and a close once it has settled keeps the stored place.
printf '[TAVI%%20Win32]\nMain_Left=30000\nMain_Top=15000\n' >"$ini"
open_and_close "341 256"
[[ $corner == "341 256" ]] || fail "a place out of reach opened at $corner, not at a third of the screen"
[[ $(places) == 'Main_Left=30000 Main_Top=15000' ]] || fail "the place out of reach was overwritten: $(places)"
echo "out of reach: opened at $corner, the file kept $(places)"

# On a screen that reaches it the window is back where it was.
stop_x
start_x 2400x1400
start_window_manager
open_and_close "2000 1000"
[[ $corner == "2000 1000" ]] || fail "on the larger screen the window opened at $corner, not at 2000 1000"
[[ $(places) == 'Main_Left=30000 Main_Top=15000' ]] || fail "the place came back as $(places)"
echo "a screen that reaches it: the frame is back at $corner"
