#!/usr/bin/env bash
# A press whose button is let go inside a menu opened from the keyboard, on a
# private X server with a window manager and real X input: the game face held
# across Alt+G still starts a puzzle, and the last cell of the answer held
# across Alt+G still comes up and clears the board, stopping the clock. Let
# go over "High Score" at a level with a record, the table that item opens
# comes first and the clear's own record dialog after it, and the record is
# stored.
# usage: menu_release_x.sh TAVI TAVI_ANALYZE
set -euo pipefail

tavi=$1
analyze=$2
source "$(dirname "$0")/private_x.sh"
source "$(dirname "$0")/window_manager_x.sh"

start_x 1024x768
start_window_manager
ini=$work/config/TAVI/TAVI.ini

open_main_window
read_board_origin

cell_x() { echo $((X + (240 + 480 * ($1 % 5) + 247) / 15)); }
cell_y() { echo $((top + (960 + 480 * ($1 / 5) + 247) / 15)); }
face_x=$((X + (1200 + 247) / 15))
face_y=$((top + (360 + 247) / 15))

shoot() { import -window root "$work/shot.png"; }
# A fingerprint of a W x H piece of the last screenshot at client X,Y.
piece() { convert "$work/shot.png" -crop "$3x$4+$((X + $1))+$((top + $2))" +repage -format '%#' info:; }
cell_piece() { piece $(((240 + 480 * ($1 % 5)) / 15)) $(((960 + 480 * ($1 / 5)) / 15)) 33 33; }
face_piece() { piece 80 24 33 33; }
clock_piece() { piece 128 24 49 33; }

# Each cell as 1 for red and 0 for cyan, read off a screenshot.
board_pattern() {
  shoot
  local pattern= i format= colours
  for i in $(seq 0 24); do format+="%[pixel:p{$(cell_x "$i"),$(cell_y "$i")}]\n"; done
  mapfile -t colours < <(convert "$work/shot.png" -format "$format" info:)
  for i in $(seq 0 24); do
    case ${colours[i]:-} in
      *"255,0,0"*|red) pattern+=1 ;;
      *"0,255,255"*|cyan|aqua) pattern+=0 ;;
      *) pattern+=? ;;
    esac
  done
  echo "$pattern"
}

shown_windows() { xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | wc -l; }

# Presses the left button at X,Y and, holding it, opens the Game menu by
# its keys; fails with WHY when no menu comes.
# usage: hold_into_the_menu X Y WHY
hold_into_the_menu() {
  local before
  before=$(shown_windows)
  xdotool mousemove "$1" "$2" mousedown 1
  sleep 0.3
  xdotool key alt+g
  for _ in $(seq 50); do
    (($(shown_windows) > before)) && break
    sleep 0.1
  done
  (($(shown_windows) > before)) || fail "$3"
}

# Holds the left button down at x,y, opens the Game menu with Alt+G, lets
# the button go once the menu is up and closes the menu and the menu bar's
# keyboard mode with Escape twice.
release_in_the_menu() {
  hold_into_the_menu "$1" "$2" "Alt+G opened no menu"
  xdotool mouseup 1
  sleep 0.3
  xdotool key Escape
  sleep 0.2
  xdotool key Escape
}

# Waits up to five seconds for a check to hold, taking a screenshot before
# each try; its status is the last try's.
await() {
  for _ in $(seq 25); do
    shoot
    "$@" && return
    sleep 0.2
  done
  return 1
}
face_up() { [[ $(face_piece) == "$neutral" ]]; }
face_changed() { [[ $(face_piece) != "$neutral" ]]; }
cell_up() { [[ $(cell_piece "$last") == "$(cell_piece "$other")" ]]; }
board_is() { local now; now=$(board_pattern); [[ $now == $1 ]]; }

# The face, before anything has been pressed: the neutral face.
shoot
neutral=$(face_piece)
blue=$(board_pattern)
[[ $blue == 0000000000000000000000000 ]] || fail "the board did not open blue: $blue"

# The game face held across Alt+G: its release still runs Start.
release_in_the_menu "$face_x" "$face_y"
await board_is '*1*' || true
puzzle=$(board_pattern)
face=$(await face_up && echo up || echo down)
echo "face released in the menu: board $puzzle, face $face"
[[ $puzzle == *1* && $puzzle != *'?'* ]] || fail "the face's release in the menu did not start a puzzle: $puzzle"
[[ $face == up ]] || fail "the face stayed pressed after its release in the menu"

# The answer but its last press, then the last cell held across Alt+G.
solution=$("$analyze" "$puzzle" | cut -d'|' -f1 | tr -d ' ')
[[ $solution != none ]] || fail "the puzzle on the screen has no solution: $puzzle"
read -r -a presses <<<"${solution//,/ }"
last=${presses[-1]}
for cell in "${presses[@]:0:${#presses[@]}-1}"; do
  xdotool mousemove "$(cell_x "$cell")" "$(cell_y "$cell")" click 1
  sleep 0.1
done
other=$(((last + 1) % 25))
release_in_the_menu "$(cell_x "$last")" "$(cell_y "$last")"
cleared=0000000000000000000000000
await board_is $cleared || true
after=$(board_pattern)
cell=$(await cell_up && echo up || echo down)
face=$(await face_changed && echo changed || echo neutral)
shoot
clock=$(clock_piece)
sleep 2.2
shoot
clock_state=$([[ $(clock_piece) == "$clock" ]] && echo stopped || echo running)
echo "cell $last released in the menu: board $after, cell $cell, face $face, clock $clock_state"
[[ $after == "$cleared" ]] || fail "the answer did not clear the board: $after"
[[ $cell == up ]] || fail "cell $last stayed pressed after its release in the menu"
[[ $face == changed ]] || fail "the clear test did not run: the face is still neutral"
[[ $clock_state == stopped ]] || fail "the clock still runs on a cleared board"

exit_game() {
  xdotool key alt+g x
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" || true; game_pid=; break; }
    sleep 0.1
  done
  [[ -z $game_pid ]] || fail "the game did not end"
}
exit_game
echo "menu release: the face started a puzzle and the last cell cleared it, each released in the menu"

# Level 2 with no record yet: the clear beats the empty record.
mkdir -p "$(dirname "$ini")"
printf '[TAVI%%20Win32]\nLevel=2\n' >"$ini"
open_main_window "the main window did not appear at level 2"
read_board_origin
xdotool key F2
await board_is '*1*' || fail "F2 started no puzzle at level 2"
puzzle=$(board_pattern)
solution=$("$analyze" "$puzzle" | cut -d'|' -f1 | tr -d ' ')
read -r -a presses <<<"${solution//,/ }"
last=${presses[-1]}
for cell in "${presses[@]:0:${#presses[@]}-1}"; do
  xdotool mousemove "$(cell_x "$cell")" "$(cell_y "$cell")" click 1
  sleep 0.1
done

# The middle of the "High Score" item of the open Game menu: the item after
# its third separator, each a line one pixel high down the menu's left side.
high_score_item() {
  local menu mx my mh row colours background separators=()
  menu=$(xdotool search --onlyvisible --pid "$game_pid" 2>/dev/null | while read -r w; do
    [[ $w == "$window" ]] || echo "$w"; done | head -1)
  [[ -n $menu ]] || fail "no menu window is shown"
  read -r mx my < <(xwininfo -id "$menu" | sed -n 's/^\s*Absolute upper-left [XY]:\s*//p' | paste -sd' ')
  mh=$(xwininfo -id "$menu" | sed -n 's/^\s*Height:\s*//p')
  shoot
  mapfile -t colours < <(convert "$work/shot.png" -crop "1x$mh+$((mx + 6))+$my" +repage txt:- |
    sed -n 's/^0,\([0-9]*\):.*\(#[0-9A-F]\{6\}\).*/\2/p')
  background=$(printf '%s\n' "${colours[@]}" | sort | uniq -c | sort -rn | awk 'NR==1{print $2}')
  for ((row = 1; row < mh - 1; row++)); do
    [[ ${colours[row]} != "$background" && ${colours[row - 1]} == "$background" &&
       ${colours[row + 1]} == "$background" ]] && separators+=("$row")
  done
  ((${#separators[@]} >= 4)) || fail "the Game menu shows ${#separators[@]} separators, not the 4 above and below High Score"
  echo "$((mx + 60)) $((my + (separators[2] + separators[3]) / 2))"
}

hold_into_the_menu "$(cell_x "$last")" "$(cell_y "$last")" "Alt+G opened no menu at level 2"
read -r hx hy < <(high_score_item)
xdotool mousemove "$hx" "$hy"
sleep 0.3
xdotool mouseup 1
table=$(await_window 'Hi Score' 100 "$game_pid")
[[ -n $table ]] || fail "the release over High Score opened no table"
# The shown dialog's fingerprint, or "hidden": the table and the record
# dialog share a title and are told apart by what they show (the new time in
# the row of level 2, and its name box).
dialog_print() {
  local shown geometry
  shown=$(await_window 'Hi Score' 1)
  [[ -n $shown ]] || { echo hidden; return; }
  geometry=$(xwininfo -id "$shown" 2>/dev/null | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} /Map State: IsViewable/{v=1} END{if (v) print w "x" h "+" x "+" y}')
  [[ -n $geometry ]] || { echo hidden; return; }
  shoot
  convert "$work/shot.png" -crop "$geometry" +repage -format '%#' info:
}
xdotool mousemove 5 5
sleep 0.3
viewed=$(dialog_print)
xdotool windowfocus --sync "$table" key Return
record=
for _ in $(seq 50); do
  now=$(dialog_print)
  [[ $now != hidden && $now != "$viewed" ]] && { record=1; break; }
  sleep 0.2
done
[[ -n $record ]] || fail "after the table no record dialog came for the clear"
xdotool windowfocus --sync "$(await_window 'Hi Score' 10)" type Ann
xdotool key Return
for _ in $(seq 50); do
  [[ $(dialog_print) == hidden ]] && break
  sleep 0.2
done
exit_game
grep -qx 'Name_2=Ann' "$ini" || fail "the record of the clear made over High Score was not stored"
echo "menu release over High Score: the table, then the record dialog, and the record stored as $(grep '^Score_2=' "$ini")"
