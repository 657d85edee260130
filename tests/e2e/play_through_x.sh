#!/usr/bin/env bash
# Plays TAVI end to end on a private X server with real X input: a level
# chosen through the menu's access keys, a puzzle read off the screen and
# solved with tavi-analyze, a record named, then the settings file checked.
# A second run is ended by SIGTERM while the record dialog waits for a name;
# a third changes nothing but the window's place; a fourth uninstalls; a fifth
# plays a whole game with the keyboard alone.
# usage: play_through_x.sh TAVI TAVI_ANALYZE
set -euo pipefail

source "$(dirname "$0")/private_x.sh"
tavi=$1
analyze=$2

launch() {
  env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" "$tavi" >"$work/game.log" 2>&1 &
  game_pid=$!
  window=$(await_window 'TAVI for Win32' 100 "$game_pid")
}

start_game() {
  launch
  # Another X server started by someone else on our number can take the
  # display away; the game is then tried once more on a fresh one.
  if [[ -z $window ]] && grep -q 'could not connect to display' "$work/game.log"; then
    wait "$game_pid" 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    start_x "$screen_size"
    launch
  fi
  [[ -n $window ]] || fail "the main window did not appear"
  xdotool windowfocus --sync "$window"
  sleep 0.3
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # The client area below the menu bar is 236 px high at 96 dpi.
  menu_height=$((HEIGHT - 236))
}

wait_for_exit() {
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" || true; game_pid=; return; }
    sleep 0.1
  done
  fail "the game did not end"
}

keys() { xdotool key --delay 120 "$@"; sleep 0.3; }

cell_x() { echo $((X + (240 + 480 * ($1 % 5) + 247) / 15)); }
cell_y() { echo $((Y + menu_height + (960 + 480 * ($1 / 5) + 247) / 15)); }

click_cell() {
  xdotool mousemove "$(cell_x "$1")" "$(cell_y "$1")" click 1
  sleep 0.05
}

# Reads the board off a screenshot: a red key top is red, a blue one cyan.
# One convert reads all 25 cells, a line each.
board_pattern() {
  import -window root "$work/shot.png"
  local pattern= i colour format= colours
  for i in $(seq 0 24); do format+="%[pixel:p{$(cell_x "$i"),$(cell_y "$i")}]\n"; done
  mapfile -t colours < <(convert "$work/shot.png" -format "$format" info:)
  for i in $(seq 0 24); do
    colour=${colours[i]:-}
    case $colour in
      *"255,0,0"*|red) pattern+=1 ;;
      *"0,255,255"*|cyan|aqua) pattern+=0 ;;
      *) pattern+=? ;;  # covered, or not drawn yet
    esac
  done
  echo "$pattern"
}

# Reads the board until it matches the glob, for at most five seconds.
await_board() {
  local glob=$1 pattern=
  for _ in $(seq 25); do
    pattern=$(board_pattern)
    # shellcheck disable=SC2053
    [[ $pattern == $glob ]] && { echo "$pattern"; return; }
    sleep 0.2
  done
  echo "$pattern"
}

# Reads the puzzle off the screen and plays tavi-analyze's answer.
solve_on_screen() {
  local pattern solution cell
  pattern=$(await_board '*1*')
  [[ $pattern != *'?'* ]] || fail "the board could not be read off the screen: $pattern"
  [[ $pattern == *1* ]] || fail "Start left the board blue"
  solution=$("$analyze" "$pattern" | cut -d'|' -f1 | tr -d ' ')
  [[ $solution != none ]] || fail "the puzzle on the screen has no solution: $pattern"
  for cell in ${solution//,/ }; do click_cell "$cell"; done
}

# The same with the keyboard alone: the cursor walks to each cell of the
# answer with the arrow keys, starting where it stands ($cursor), and Space
# presses it.
solve_with_keys() {
  local pattern solution cell moves step
  pattern=$(await_board '*1*')
  [[ $pattern != *'?'* ]] || fail "the board could not be read off the screen: $pattern"
  solution=$("$analyze" "$pattern" | cut -d'|' -f1 | tr -d ' ')
  [[ $solution != none ]] || fail "the puzzle on the screen has no solution: $pattern"
  for cell in ${solution//,/ }; do
    moves=()
    for ((step = cursor / 5; step < cell / 5; step++)); do moves+=(Down); done
    for ((step = cursor / 5; step > cell / 5; step--)); do moves+=(Up); done
    for ((step = cursor % 5; step < cell % 5; step++)); do moves+=(Right); done
    for ((step = cursor % 5; step > cell % 5; step--)); do moves+=(Left); done
    ((${#moves[@]} == 0)) || xdotool key --delay 40 "${moves[@]}"
    xdotool key space
    sleep 0.05
    cursor=$cell
  done
}

# Waits for the record dialog that a fast clear at level $1 opens.
await_record_dialog() {
  local hiscore
  hiscore=$(await_window 'Hi Score' 50)
  [[ -n $hiscore ]] || fail "a fast clear at level $1 offered no record"
  sleep 0.3
}

entry() { sed -n "s/^$1=//p" "$ini"; }

# A stored edge in twips names the given pixel, give or take its rounding.
near_twips() { awk -v t="$1" -v p="$2" 'BEGIN { exit !(t >= p * 15 - 15 && t <= p * 15 + 15) }'; }

screen_size=1280x1024
start_x "$screen_size"
ini="$work/config/TAVI/TAVI.ini"

# Run 1: level 2 through the menu, a solved puzzle, a named record.
start_game
keys alt+g b
keys F2
solve_on_screen
await_record_dialog 2
# The dialog has no cancel: Escape leaves it up.
keys Escape
xdotool search --onlyvisible --name '^Hi Score$' >/dev/null 2>&1 || fail "Escape closed the record dialog"
xdotool type --delay 80 "E2E"
keys Return
# The board is read once the record dialog is gone.
cleared=0000000000000000000000000
[[ $(await_board $cleared) == "$cleared" ]] || fail "the board is not cleared after the solution"
keys alt+g x
wait_for_exit
[[ -f $ini ]] || fail "no settings file was written"
[[ $(entry Level) == 2 ]] || fail "the level was not stored"
[[ $(entry Name_2) == E2E ]] || fail "the record's name was not stored"
(($(entry Score_2) < 999)) || fail "the record's time was not stored"
[[ $(entry Name_3) == 名前無し && $(entry Score_3) == 999 ]] || fail "an empty record was not written as empty"
# Nothing moved the window from its first place, a third into the screen.
near_twips "$(entry Main_Left)" $((1280 / 3)) && near_twips "$(entry Main_Top)" $((1024 / 3)) ||
  fail "the window's first place was not stored"
# The record dialog was loaded, so the closing unloaded it and saved its place.
[[ -n $(entry Hiscore_Left) && -n $(entry Hiscore_Top) ]] || fail "the record dialog's place was not stored"
[[ -z $(entry About_Left) ]] || fail "the About box was never shown but its place was stored"

# Run 2: a record at level 3, the program ended by SIGTERM (a system shutting
# down) while the dialog waits: the name typed so far is kept.
start_game
keys alt+g i
keys F2
solve_on_screen
await_record_dialog 3
xdotool type --delay 80 "Sig"
sleep 0.3
kill -TERM "$game_pid"
wait_for_exit
[[ $(entry Name_3) == Sig ]] || fail "the record waiting for its name was lost at SIGTERM"
(($(entry Score_3) < 999)) || fail "the record's time was lost at SIGTERM"
[[ $(entry Level) == 3 && $(entry Name_2) == E2E ]] || fail "SIGTERM lost the level or the older record"

# Run 3: only the window moves, so only the positions are written.
sed -i 's/^Score_4=.*/Score_4=hand-edited/' "$ini"
start_game
xdotool windowmove --sync "$window" 200 150
sleep 0.3
keys alt+g x
wait_for_exit
[[ $(entry Score_4) == hand-edited ]] || fail "a run that changed nothing rewrote the records"
[[ $(entry Main_Left) == 3000 && $(entry Main_Top) == 2250 ]] ||
  fail "the moved window's place was not stored in twips"

# Run 4: UnInstall, the last item of the Game menu, leaves nothing behind.
start_game
keys alt+g Up Return
wait_for_exit
[[ ! -e $ini && ! -e $work/config/TAVI ]] || fail "UnInstall left settings behind"

# Run 5: a whole game with the keyboard alone, from the level menu to the
# record's name; the cursor starts on the centre cell.
start_game
keys alt+g b
keys F2
cursor=12
solve_with_keys
await_record_dialog 2
xdotool type --delay 80 "Keys"
keys Return
[[ $(await_board $cleared) == "$cleared" ]] || fail "the keyboard's answer did not clear the board"
keys alt+g x
wait_for_exit
[[ $(entry Name_2) == Keys ]] || fail "the record played with the keyboard was not stored"

echo "end-to-end: played, stored, restored and uninstalled, with the mouse and with the keys"
