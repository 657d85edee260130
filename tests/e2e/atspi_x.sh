#!/usr/bin/env bash
# TAVI as a screen reader sees it: on a private X server and a private D-Bus
# session, with the desktop's accessibility bus and registry started on
# demand, a small AT-SPI client walks the game's accessible tree, finds the
# 25 cells, starts a game with the face, presses a cell through its action
# and reads the move counter.
# usage: atspi_x.sh TAVI CLIENT_PY
set -euo pipefail

source "$(dirname "$0")/private_x.sh"
tavi=$1
client=$2

# The system's Python, which the python3-pyatspi package serves.
python=/usr/bin/python3
[[ -x $python ]] || python=python3
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/setup installs it)"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (scripts/setup installs it)"

start_x 1024x768

# Run inside the private session: the client, which listens first; the game
# once it does; the game is ended whatever the client found, and the session
# bus with it takes the accessibility bus and the registry down.
export tavi client python work
inside() {
  bash -c '
    timeout 60 "$python" "$client" 40 "$work/listening" &
    client_pid=$!
    for _ in $(seq 100); do
      [[ -e $work/listening ]] && break
      kill -0 $client_pid 2>/dev/null || break
      sleep 0.1
    done
    env -u QT_QPA_PLATFORM -u AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
      XDG_CONFIG_HOME="$work/config" "$tavi" >"$work/game.log" 2>&1 &
    game=$!
    trap "kill \$game 2>/dev/null; wait \$game 2>/dev/null" EXIT
    wait $client_pid
  '
}
if ! dbus-run-session -- bash -c "$(declare -f inside); inside" >"$work/client.log" 2>"$work/session.log"; then
  cat "$work/client.log" >&2
  grep -v 'fd limit' "$work/session.log" >&2 || true
  fail "the accessibility client did not get through"
fi
cat "$work/client.log"
grep -q '^atspi: ' "$work/client.log" || fail "the client ended without its last word"
