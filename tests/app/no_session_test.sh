#!/usr/bin/env bash
# Runs the built game as it runs without a login session (su, cron, a bare
# root): no XDG_RUNTIME_DIR. Qt falls back to a runtime folder of its own,
# and the game says nothing about it; it still starts and closes normally.
# Exits 77 (skipped) where Qt does not look for the folder at start.
# usage: no_session_test.sh TAVI
set -uo pipefail

tavi=$1
game_name=$(basename "$tavi")
game_name=${game_name:0:15}
work=$(mktemp -d)
game_pid=
trap '[[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# Qt's fallback folder goes under TMPDIR, here the test's own.
env -u XDG_RUNTIME_DIR -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET TMPDIR="$work" \
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$work/config" "$tavi" 2>"$work/err" &
game_pid=$!
# The game is past the application's start-up, where Qt chooses the runtime
# folder, once it handles SIGTERM (bit 15 of its caught signals).
started=no
for _ in $(seq 600); do
  if [[ $(cat "/proc/$game_pid/comm" 2>/dev/null) == "$game_name" ]] &&
     caught=$(sed -n 's/^SigCgt:\s*//p' "/proc/$game_pid/status" 2>/dev/null) &&
     (((16#$caught >> 14) & 1)); then
    started=yes
    break
  fi
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.1
done
[[ $started == yes ]] || fail "the game did not start: $(cat "$work/err")"
kill -TERM "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "the game ended with status $status: $(cat "$work/err")"
grep -q XDG_RUNTIME_DIR "$work/err" && fail "the game told of the runtime folder: $(cat "$work/err")"
# Qt 6.4 looks for its runtime folder while the application starts; later
# versions only once something asks for it.
if ! compgen -G "$work/runtime-*" >/dev/null; then
  echo "this Qt chose no runtime folder at start, so it had nothing to say about one"
  exit 77
fi
echo "no session: the game started and closed without a word about XDG_RUNTIME_DIR"
