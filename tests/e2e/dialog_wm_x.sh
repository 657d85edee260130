#!/usr/bin/env bash
# The record table under a window manager (openbox) on a private X server:
# a fixed-size dialog held by the main window, and one that openbox, which
# offers a minimise button on every dialog whatever its hints say, cannot
# take off the screen together with the window it blocks.
# usage: dialog_wm_x.sh TAVI
set -euo pipefail

tavi=$1
source "$(dirname "$0")/private_x.sh"
source "$(dirname "$0")/window_manager_x.sh"
start_x 1024x768
start_window_manager

open_main_window
xdotool key alt+g h
dialog=$(await_window 'Hi Score' 100 "$game_pid")
[[ -n $dialog ]] || fail "Alt+G H opened no record table"

hints=$(xprop -id "$dialog" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR WM_NORMAL_HINTS)
grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$hints" || fail "the table is no dialog: $hints"
grep -qi "window id # $(printf '0x%x' "$window")\$" <<<"$hints" || fail "the table is not held by the main window: $hints"
minimum=$(sed -n 's/.*minimum size: //p' <<<"$hints")
maximum=$(sed -n 's/.*maximum size: //p' <<<"$hints")
[[ -n $minimum && $minimum == "$maximum" ]] || fail "the table's size is not fixed: $hints"

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# As the minimise button does: the window manager is asked to iconify it.
xdotool windowminimize "$dialog"
back=
for _ in $(seq 50); do
  viewable "$dialog" && viewable "$window" && { back=1; break; }
  sleep 0.1
done
import -window root "$work/shot.png"
[[ -n $back ]] || fail "minimised, the table and the main window left the screen"
xdotool windowfocus --sync "$dialog" key Return
for _ in $(seq 50); do
  viewable "$dialog" || break
  sleep 0.1
done
viewable "$dialog" && fail "the table, back on the screen, did not close with Return"
echo "record table: a fixed-size dialog of the main window; minimised, it and the main window came back"
