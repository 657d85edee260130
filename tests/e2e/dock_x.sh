#!/usr/bin/env bash
# Installs the build into a temporary prefix, starts the installed game on a
# private X server and checks that an X11 dock can tie its window to the
# installed menu entry: the window's WM_CLASS names the entry's
# StartupWMClass.
# usage: dock_x.sh BUILD_DIR
set -euo pipefail

build=$1
source "$(dirname "$0")/private_x.sh"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
desktop=$work/prefix/share/applications/io.github.tavi.tavi.desktop
[[ -f $desktop ]] || fail "no installed menu entry io.github.tavi.tavi.desktop"
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[[ -n $wanted ]] || fail "the menu entry names no StartupWMClass"

start_x 800x600
env -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
  "$work/prefix/games/tavi" >"$work/game.log" 2>&1 &
game_pid=$!
window=$(await_window 'TAVI for Win32' 200 "$game_pid")
[[ -n $window ]] || fail "the main window did not appear"
# WM_CLASS(STRING) = "instance", "class": docks match the entry on the class.
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[[ $class == "$wanted" ]] || fail "the window's class is \"$class\", the entry's StartupWMClass \"$wanted\""
echo "the window's class \"$class\" matches the menu entry"
