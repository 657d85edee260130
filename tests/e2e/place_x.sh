#!/usr/bin/env bash
# Starts TAVI on a small private X screen with stored places: one left from a
# larger monitor, where the window could not be reached, opens at a third of
# the screen and stays in the file until the player moves the window; one
# partly off the screen but reachable is used as it stands. The window is
# judged at its own width (196 px), not at the 640 px Qt gives a window
# before it is shown. Without a window manager and with one (which may pull
# a window at an edge onto the screen), a place at every edge stays in the
# file byte for byte through runs in which nobody moves the window.
# usage: place_x.sh TAVI
set -euo pipefail

source "$(dirname "$0")/private_x.sh"
source "$(dirname "$0")/window_manager_x.sh"
tavi=$1

start_x 640x480
ini=$work/config/TAVI/TAVI.ini
mkdir -p "$(dirname "$ini")"

# run LEFT TOP: the game on the stored place in twips, its window's place in
# pixels printed once it is shown.
open_at() {
  printf '[TAVI%%20Win32]\nLevel=2\nMain_Left=%s\nMain_Top=%s\n' "$1" "$2" >"$ini"
  cp "$ini" "$work/stored.ini"
  env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
    "$tavi" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(await_window 'TAVI for Win32' 200)
  [[ -n $window ]] || fail "the main window did not appear"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$window")"
}

close_game() {
  kill -TERM "$game_pid"
  wait "$game_pid" || fail "the game ended with status $?"
  game_pid=
}

# 600 px off the left edge: none of the window's 196 px is on the screen.
open_at -9000 3000
((X == 213 && Y == 160)) || fail "a place 600 px off the left edge opened at $X,$Y, not at a third of the screen"
close_game
cmp -s "$ini" "$work/stored.ini" || fail "a window left where it opened overwrote the place 600 px off the screen"

# Stored on a 4000 x 2000 px place: opens a third into the 640 x 480 screen.
open_at 60000 30000
((X == 213 && Y == 160)) || fail "a place off every screen opened at $X,$Y, not at a third of the screen"
cmp -s "$ini" "$work/stored.ini" || fail "reading an unreachable place rewrote the file"
close_game
cmp -s "$ini" "$work/stored.ini" || fail "a window left where it opened overwrote the place out of reach"
# Moved by the player, the window's new place is saved.
open_at 60000 30000
xdotool windowmove --sync "$window" 150 120
sleep 0.3
close_game
grep -qx 'Main_Left=2250' "$ini" && grep -qx 'Main_Top=1800' "$ini" || fail "the moved window's place was not saved"

# 100 px off the left edge and low on the screen: still reachable, so kept.
open_at -1500 5250
((X == -100 && Y == 350)) || fail "a reachable place partly off the screen opened at $X,$Y, not at -100,350"
close_game
grep -qx 'Main_Left=-1500' "$ini" && grep -qx 'Main_Top=5250' "$ini" || fail "the reachable place did not come back"

# One pixel above the screen, and with only its left 24 px on it: both can
# still be taken by the top edge, so both are kept.
open_at 1500 -15
((X == 100 && Y == -1)) || fail "a place one pixel above the screen opened at $X,$Y, not at 100,-1"
close_game
open_at 9240 1500
((X == 616 && Y == 100)) || fail "a place 24 px from the right edge opened at $X,$Y, not at 616,100"
close_game

# The frame's corner, once the window manager has framed the window (the
# window manager's window that holds the game's), or the window's own.
corner() {
  local frame
  frame=$(xwininfo -children -id "$window" | sed -n 's/^\s*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  xwininfo -id "$frame" | sed -n 's/^\s*Absolute upper-left [XY]:\s*//p' | paste -sd' '
}

# Three runs on each stored place in which nobody moves the window: the file
# stays as it was, byte for byte. Under a window manager each run waits up
# to three seconds for the frame to come to the place (one at an edge may
# be pulled onto the screen instead) before the game is closed.
# usage: unmoved_runs LEFT TOP X Y (X Y: the place in pixels)
unmoved_runs() {
  local run frame_at=
  printf '[TAVI%%20Win32]\nLevel=2\nMain_Left=%s\nMain_Top=%s\n' "$1" "$2" >"$ini"
  cp "$ini" "$work/stored.ini"
  for run in 1 2 3; do
    env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" "$tavi" >"$work/game.log" 2>&1 &
    game_pid=$!
    window=$(await_window 'TAVI for Win32' 200 "$game_pid")
    [[ -n $window ]] || fail "the main window did not appear"
    if [[ -n $wm_pid ]]; then
      for _ in $(seq 30); do
        frame_at=$(corner)
        [[ $frame_at == "$3 $4" ]] && break
        sleep 0.1
      done
    fi
    sleep 0.3
    close_game
    cmp -s "$ini" "$work/stored.ini" ||
      fail "run $run on $1,$2 ${wm_pid:+under a window manager, the frame at $frame_at, }rewrote the place: $(grep '^Main_' "$ini" | paste -sd' ')"
  done
}

# 100 px off the left edge, 1 px above the top, 24 px on at the right, 24 px
# of the top strip on at the bottom, and a place in a form of its own (101.2
# and 16.7 px, which the window is put at rounded).
edges=("-1500 5250 -100 350" "1500 -15 100 -1" "9240 1500 616 100" "1500 6840 100 456" "1518 2.5e2 101 17")
for edge in "${edges[@]}"; do unmoved_runs $edge; done
start_window_manager
for edge in "${edges[@]}"; do unmoved_runs $edge; done
echo "places: an unreachable one opened at the default and stayed stored until the window moved, a reachable one was kept, and ${#edges[@]} at the edges stayed byte for byte through unmoved runs with and without a window manager"
