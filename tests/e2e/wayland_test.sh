#!/usr/bin/env bash
# Runs TAVI on a headless Weston compositor with no X display: the game
# starts on Wayland, ends on SIGTERM as after Exit, and leaves the stored
# window places as they were, since Wayland neither reports nor sets them.
# Its window's app id names its menu entry, through which the compositor
# finds its icon.
# usage: wayland_test.sh TAVI DESKTOP_ID
set -euo pipefail

tavi=$1
desktop_id=$2
work=$(mktemp -d)
chmod 700 "$work"
weston_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null || true
  [[ -n $weston_pid ]] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  for log in weston game; do
    [[ -f $work/$log.log ]] && { echo "--- $log:" >&2; tail -20 "$work/$log.log" >&2; }
  done
  exit 1
}

# True once the process catches the signal: its handler is in place.
catches() {
  local mask
  mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [[ -n $mask ]] && (((16#$mask >> ($2 - 1)) & 1))
}

export XDG_RUNTIME_DIR=$work
# In a sanitizer build the window system's own libraries (D-Bus, Wayland,
# the graphics drivers) leave allocations behind at exit that are not the
# game's; its own leaks are looked for in the offscreen tests.
asan_options=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
socket=tavi-test
env -u DISPLAY -u WAYLAND_DISPLAY weston --no-config --backend=headless-backend.so --socket=$socket \
  --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
# Generous bounds: a busy machine slows every start, and each wait ends as
# soon as what it waits for is there.
for _ in $(seq 600); do
  [[ -S $work/$socket ]] && break
  kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start"
  sleep 0.1
done
[[ -S $work/$socket ]] || fail "weston made no socket"

ini=$work/config/TAVI/TAVI.ini
mkdir -p "$(dirname "$ini")"
printf '[TAVI%%20Win32]\nAbout_Left=300\nAbout_Top=-45\nHiscore_Left=60000\nHiscore_Top=15\nLevel=3\nMain_Left=6000\nMain_Top=4500\n' >"$ini"
cp "$ini" "$work/stored.ini"

# The client's side of the protocol is written to the log, to read the app id.
env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$socket XDG_CONFIG_HOME="$work/config" \
  ASAN_OPTIONS="$asan_options" WAYLAND_DEBUG=client "$tavi" >"$work/game.log" 2>&1 &
game_pid=$!
for _ in $(seq 600); do
  catches "$game_pid" 15 && grep -q libqwayland "/proc/$game_pid/maps" 2>/dev/null && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid" || true; game_pid=; fail "the game did not start on Wayland"; }
grep -q libqwayland "/proc/$game_pid/maps" || fail "the game did not load the Wayland platform"
catches "$game_pid" 15 || fail "the game did not come up"
# The app id comes with the window's first surface.
for _ in $(seq 600); do
  grep -q 'set_app_id(' "$work/game.log" && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
# The compositor finds the window's icon in the menu entry named by the
# window's app id.
app_ids=$(sed -n 's/.*xdg_toplevel[@#][0-9]*\.set_app_id("\([^"]*\)").*/\1/p' "$work/game.log" | sort -u)
[[ $app_ids == "$desktop_id" ]] || fail "the window's app id is '${app_ids//$'\n'/, }', not $desktop_id"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "SIGTERM ended the game on Wayland with status $status"
cmp -s "$ini" "$work/stored.ini" || fail "the stored places changed: $(diff "$work/stored.ini" "$ini")"
echo "wayland: the game started on Weston as $desktop_id, ended on SIGTERM and left the places alone"
