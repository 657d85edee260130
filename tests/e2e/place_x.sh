#!/usr/bin/env bash
# Starts TAVI on a small private X screen with stored places: one left from a
# larger monitor, where the window could not be reached, opens at a third of
# the screen and stays in the file until the player moves the window; one
# partly off the screen but reachable is used as it stands.
# usage: place_x.sh TAVI
set -euo pipefail

source "$(dirname "$0")/private_x.sh"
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
echo "places: an unreachable one opened at the default and stayed stored until the window moved, a reachable one was kept"
