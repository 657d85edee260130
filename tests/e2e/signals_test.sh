#!/usr/bin/env bash
# Ends the real program with each signal a system shutdown, a lost terminal
# or Ctrl+C sends, and checks that it closed as after Exit: the window's
# place stored, the records and level left alone, a normal exit status.
# usage: signals_test.sh TAVI
set -euo pipefail

tavi=$1
work=$(mktemp -d)
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# True once the process catches the signal: its handler is in place.
catches() {
  local mask
  mask=$(sed -n 's/^SigCgt:\s*//p' "/proc/$1/status" 2>/dev/null) || return 1
  [[ -n $mask ]] && (((16#$mask >> ($2 - 1)) & 1))
}

for signal in TERM HUP INT; do
  config=$work/$signal
  mkdir -p "$config/TAVI"
  printf '[TAVI%%20Win32]\nLevel=3\nScore_4=hand-edited\n' >"$config/TAVI/TAVI.ini"
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$config "$tavi" >"$work/$signal.log" 2>&1 &
  game_pid=$!
  number=$(kill -l "$signal")
  for _ in $(seq 100); do
    catches "$game_pid" "$number" && break
    sleep 0.1
  done
  catches "$game_pid" "$number" || fail "SIG$signal is not handled"
  kill "-$signal" "$game_pid"
  status=0
  for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && fail "SIG$signal did not end the program"
  wait "$game_pid" || status=$?
  game_pid=
  ((status == 0)) || { cat "$work/$signal.log" >&2; fail "SIG$signal ended the program with status $status"; }
  ini=$config/TAVI/TAVI.ini
  grep -q '^Main_Left=' "$ini" && grep -q '^Main_Top=' "$ini" || fail "SIG$signal: the window's place was not stored"
  grep -q '^Score_4=hand-edited$' "$ini" && grep -q '^Level=3$' "$ini" ||
    fail "SIG$signal: records or level were rewritten though nothing changed"
  ! grep -q '^Name_2=' "$ini" || fail "SIG$signal: records were written though nothing changed"
done
echo "signals: TERM, HUP and INT all closed the window and saved its place"
