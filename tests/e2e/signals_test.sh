#!/usr/bin/env bash
# Ends the real program with each signal a system shutdown, a lost terminal
# or Ctrl+C sends, and checks that it closed as after Exit: the window's
# place stored, the records and level left alone, a normal exit status.
# Then the ends that must not hang: a store that cannot be written, locks
# left by a copy that is gone, and a second signal while a live copy's lock
# holds up the save.
# usage: signals_test.sh TAVI
set -euo pipefail

tavi=$1
work=$(mktemp -d)
game_pid=
holder_pid=
cleanup() {
  [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null || true
  [[ -n $holder_pid ]] && kill -KILL "$holder_pid" 2>/dev/null || true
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

# start_game CONFIG_HOME LOG: the game in the background, once it handles SIGTERM.
start_game() {
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$1 "$tavi" >"$2" 2>&1 &
  game_pid=$!
  for _ in $(seq 100); do
    catches "$game_pid" 15 && return
    sleep 0.1
  done
  fail "SIGTERM is not handled"
}

# ends_within TENTHS: true once the game has ended, false if it still runs
# after that many tenths of a second. Sets status to its exit status.
ends_within() {
  for _ in $(seq "$1"); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$game_pid" 2>/dev/null && return 1
  status=0
  wait "$game_pid" || status=$?
  game_pid=
}

for signal in TERM HUP INT; do
  config=$work/$signal
  mkdir -p "$config/TAVI"
  printf '[TAVI%%20Win32]\nLevel=3\nScore_4=hand-edited\n' >"$config/TAVI/TAVI.ini"
  start_game "$config" "$work/$signal.log"
  number=$(kill -l "$signal")
  catches "$game_pid" "$number" || fail "SIG$signal is not handled"
  kill "-$signal" "$game_pid"
  # A closing terminal sends SIGHUP twice at once (the kernel and the shell):
  # one request, not the second signal that ends the program unsaved.
  [[ $signal == HUP ]] && { kill -HUP "$game_pid" 2>/dev/null || true; }
  ends_within 100 || fail "SIG$signal did not end the program"
  ((status == 0)) || { cat "$work/$signal.log" >&2; fail "SIG$signal ended the program with status $status"; }
  ini=$config/TAVI/TAVI.ini
  grep -q '^Main_Left=' "$ini" && grep -q '^Main_Top=' "$ini" || fail "SIG$signal: the window's place was not stored"
  grep -q '^Score_4=hand-edited$' "$ini" && grep -q '^Level=3$' "$ini" ||
    fail "SIG$signal: records or level were rewritten though nothing changed"
  ! grep -q '^Name_2=' "$ini" || fail "SIG$signal: records were written though nothing changed"
done
echo "signals: TERM, HUP and INT all closed the window and saved its place"

# A store that cannot be written: no message box waits for an answer, the
# loss is told on standard error, naming the file.
touch "$work/plain"
start_game "$work/plain/config" "$work/unwritable.log"
kill -TERM "$game_pid"
ends_within 30 || fail "with an unwritable store SIGTERM did not end the program within 3 s"
grep -qF "$work/plain/config/TAVI/TAVI.ini" "$work/unwritable.log" ||
  { cat "$work/unwritable.log" >&2; fail "the failed save was not told on standard error"; }
((status == 0)) || fail "with an unwritable store the program ended with status $status"

# Locks left by a copy killed at the wrong moment: empty, garbled, or naming
# a process that has ended. Waiting for them to age would take half a minute.
sh -c 'exit 0' &
gone_pid=$!
wait "$gone_pid"
for kind in empty garbled gone; do
  config=$work/lock-$kind
  mkdir -p "$config/TAVI"
  case $kind in
    empty) : >"$config/TAVI/TAVI.ini.lock" ;;
    garbled) printf '\x01\x02 not a lock\n\n' >"$config/TAVI/TAVI.ini.lock" ;;
    gone) printf '%s\ntavi\n%s\n' "$gone_pid" "$(hostname)" >"$config/TAVI/TAVI.ini.lock" ;;
  esac
  start_game "$config" "$work/lock-$kind.log"
  kill -TERM "$game_pid"
  ends_within 100 || fail "a $kind lock held up the exit for more than 10 s"
  grep -q '^Main_Left=' "$config/TAVI/TAVI.ini" || fail "with a $kind lock the window's place was not stored"
  [[ ! -e $config/TAVI/TAVI.ini.lock ]] || fail "the $kind lock was left behind"
done

# A live copy's lock is waited for; a second signal ends the program anyway.
sleep 300 &
holder_pid=$!
config=$work/live-lock
mkdir -p "$config/TAVI"
start_game "$config" "$work/live-lock.log"
printf '%s\nsleep\n%s\n' "$holder_pid" "$(hostname)" >"$config/TAVI/TAVI.ini.lock"
kill -TERM "$game_pid"
ends_within 20 && fail "the save did not wait for a live copy's lock"
kill -TERM "$game_pid"
ends_within 30 || fail "a second SIGTERM did not end the program within 3 s"
[[ -e $config/TAVI/TAVI.ini.lock ]] || fail "the live copy's lock was taken away"
{ kill "$holder_pid" && wait "$holder_pid"; } 2>/dev/null || true
holder_pid=
echo "store faults: an unwritable store, dead locks and a stuck save all let the program end"
