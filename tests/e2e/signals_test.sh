#!/usr/bin/env bash
# Ends the real program with each signal a system shutdown, a lost terminal
# or Ctrl+C sends, and checks that it closed as after Exit: the window's
# place stored, the records and level left alone, a normal exit status.
# Then the ends that must not hang: a store that cannot be written, locks
# left by a copy that is gone, and a second signal while a live copy's lock
# holds up the save. Then a hostile disk: special files in the store's or
# the lock's place, a lock that stays held, a nearly full disk, and a signal
# sent while the program is still starting. Last, the program with very few
# file descriptors: it refuses to start, saying so, or raises a low soft
# limit and closes in order.
# usage: signals_test.sh TAVI
set -euo pipefail

tavi=$1
game_name=$(basename "$tavi")
game_name=${game_name:0:15}
work=$(mktemp -d)
game_pid=
holder_pid=
tiny=
cleanup() {
  [[ -n $game_pid ]] && kill -KILL "$game_pid" 2>/dev/null || true
  [[ -n $holder_pid ]] && kill -KILL "$holder_pid" 2>/dev/null || true
  [[ -n $tiny ]] && umount -l "$tiny" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# has_signal PID FIELD SIGNAL: true when the signal is in the process's mask
# FIELD of /proc/PID/status (SigCgt: its handler is in place; SigBlk: held back).
has_signal() {
  local key value name
  # Until the shell's child has become the game, its masks are the shell's.
  read -r name <"/proc/$1/comm" 2>/dev/null || return 1
  [[ $name == "$game_name" ]] || return 1
  # Read without a subshell, to see the short moments of start-up.
  while read -r key value; do
    [[ $key == "$2:" ]] && { (((16#$value >> ($3 - 1)) & 1)); return; }
  done <"/proc/$1/status"
  return 1
}
catches() { has_signal "$1" SigCgt "$2"; }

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

# The failure of a save that could not be done, as told on standard error.
told() { grep -qF -- "$2" "$1" || { cat "$1" >&2; fail "$3"; }; }

# A FIFO or a folder where the store or its lock should be: the game starts,
# a signal ends it at once, and the failed save is told.
for kind in fifo-store folder-store fifo-lock folder-lock; do
  config=$work/$kind
  mkdir -p "$config/TAVI"
  case $kind in
    fifo-store) special=$config/TAVI/TAVI.ini; mkfifo "$special" ;;
    folder-store) special=$config/TAVI/TAVI.ini; mkdir "$special" ;;
    fifo-lock) special=$config/TAVI/TAVI.ini.lock; mkfifo "$special" ;;
    folder-lock) special=$config/TAVI/TAVI.ini.lock; mkdir "$special" ;;
  esac
  start_game "$config" "$work/$kind.log"
  kill -TERM "$game_pid"
  ends_within 100 || fail "with a $kind the program did not end within 10 s"
  ((status == 0)) || fail "with a $kind the program ended with status $status"
  told "$work/$kind.log" "$special is not a regular file" "with a $kind the failed save was not told"
done

# A lock that another machine's copy keeps: the exit gives up after a few
# seconds, by itself, and names the lock.
config=$work/remote-lock
mkdir -p "$config/TAVI"
printf '1\ntavi\nother-than-%s\n' "$(hostname)" >"$config/TAVI/TAVI.ini.lock"
start_game "$config" "$work/remote-lock.log"
kill -TERM "$game_pid"
ends_within 100 || fail "a lock held by another machine held up the exit for more than 10 s"
((status == 0)) || fail "with a lock held elsewhere the program ended with status $status"
told "$work/remote-lock.log" "$config/TAVI/TAVI.ini.lock" "the held lock was not named"
echo "hostile files: special files and a held lock all let the program end, telling why"

# A disk with room for the lock but not for a new settings file: the old
# file stays whole and the failure is told.
tiny=$work/tiny
mkdir "$tiny"
if mount -t tmpfs -o size=256k tmpfs "$tiny" 2>/dev/null; then
  mkdir -p "$tiny/TAVI"
  # The main window's left edge is damaged, so the exit has a place to save:
  # the one the window stands at.
  printf '[TAVI%%20Win32]\nAbout_Left=4500\nAbout_Top=4500\nHiscore_Left=4500\nHiscore_Top=4500\nLevel=3\n%s\n' \
    'Main_Left=left' >"$tiny/TAVI/TAVI.ini"
  printf 'Main_Top=4500\nName_2=Earlier\nName_3=Earlier\nName_4=Earlier\nScore_2=20\nScore_3=30\nScore_4=40\n' \
    >>"$tiny/TAVI/TAVI.ini"
  cp "$tiny/TAVI/TAVI.ini" "$work/before.ini"
  for n in $(seq 200); do
    head -c 4096 /dev/zero >"$tiny/filler$n" 2>/dev/null || { rm -f "$tiny/filler$n"; break; }
  done
  rm -f "$tiny/filler1"
  start_game "$tiny" "$work/full.log"
  kill -TERM "$game_pid"
  ends_within 100 || fail "on a full disk the program did not end"
  ((status == 0)) || fail "on a full disk the program ended with status $status"
  cmp -s "$work/before.ini" "$tiny/TAVI/TAVI.ini" || fail "a full disk changed the settings file: $(wc -c <"$tiny/TAVI/TAVI.ini") bytes left"
  told "$work/full.log" "could not save" "the failed save on a full disk was not told"
  [[ $(ls "$tiny/TAVI") == TAVI.ini ]] || fail "a full disk left $(ls "$tiny/TAVI" | tr '\n' ' ')beside the store"
  umount -l "$tiny"
  tiny=
  echo "full disk: the old settings file stayed whole and the loss was told"
else
  tiny=
  echo "full disk: skipped, a tmpfs cannot be mounted here (needs root)"
fi

# A signal while the program is still starting, its handler not yet in
# place: held back until it is, it closes the window and saves as any other.
# The moment is short, so a few starts may be needed to hit it.
early=
for attempt in 1 2 3 4 5; do
  config=$work/early-$attempt
  mkdir -p "$config/TAVI"
  QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$config "$tavi" >"$work/early.log" 2>&1 &
  game_pid=$!
  for _ in $(seq 20000); do
    if has_signal "$game_pid" SigBlk 15 && ! catches "$game_pid" 15; then
      early=yes
      break
    fi
    catches "$game_pid" 15 && break
  done
  kill -TERM "$game_pid"
  ends_within 100 || fail "a signal during start-up did not end the program"
  ((status == 0)) || fail "a signal during start-up ended the program with status $status"
  grep -q '^Main_Left=' "$config/TAVI/TAVI.ini" || fail "a signal during start-up lost the window's place"
  [[ -n $early ]] && break
done
[[ -n $early ]] || fail "SIGTERM is not held back while the program starts"
echo "start-up: a signal sent before the handler was in place closed the program and saved"

# With too few file descriptors for Qt the program does not start at all:
# it says so in one line and ends with status 1 by itself, never hanging
# and never holding a signal back for good. A low soft limit alone is no
# reason: it is raised to the hard one, and the program starts and closes
# in order on the first SIGTERM. (Where a program that started has none
# left for its signal handler, close_on_signals_tests shows the signal
# still ends it.)
# few_descriptors NAME ULIMIT_ARGUMENTS...: the game started under that limit
# with only standard input, output and error, whatever this script was given.
few_descriptors() {
  local name=$1
  shift
  mkdir -p "$work/$name/TAVI"
  (
    for fd in /proc/$BASHPID/fd/*; do
      fd=${fd##*/}
      ((fd > 2)) && eval "exec $fd>&-" 2>/dev/null
    done
    ulimit "$@"
    QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME=$work/$name exec "$tavi" >"$work/$name.log" 2>&1
  ) &
  game_pid=$!
}
needed=
for limit in 6 8 10 12 16 20 32; do
  few_descriptors "fds-$limit" -n "$limit"
  ends_within 100 || fail "with $limit file descriptors the program neither started nor ended"
  ((status == 1)) || { cat "$work/fds-$limit.log" >&2; fail "with $limit file descriptors the program ended with status $status"; }
  [[ $(wc -l <"$work/fds-$limit.log") == 1 ]] && grep -q '^tavi: cannot start: only [0-9]* more files can be opened' "$work/fds-$limit.log" ||
    { cat "$work/fds-$limit.log" >&2; fail "with $limit file descriptors the refusal was not one line"; }
  needed=$(sed -n 's/.*the game needs \([0-9]*\).*/\1/p' "$work/fds-$limit.log")
done
[[ -n $needed ]] || fail "the refusal did not say how many the game needs"
# Enough (its three standard ones, the few Qt keeps from reading the command
# line, and what it needs), and a soft limit
# far too low with room under the hard one.
hard=$(ulimit -H -n)
for case in "enough -n $((needed + 8))" "soft -S -n 8"; do
  read -r name arguments <<<"$case"
  if [[ $hard != unlimited ]] && ((hard < needed + 8)); then
    echo "few file descriptors: fds-$name skipped, the hard limit here ($hard) is below what the game needs"
    continue
  fi
  # shellcheck disable=SC2086
  few_descriptors "fds-$name" $arguments
  for _ in $(seq 100); do
    catches "$game_pid" 15 && break
    kill -0 "$game_pid" 2>/dev/null || { cat "$work/fds-$name.log" >&2; fail "fds-$name: the program did not start"; }
    sleep 0.1
  done
  catches "$game_pid" 15 || fail "fds-$name: SIGTERM is not handled"
  kill -TERM "$game_pid"
  ends_within 100 || fail "fds-$name: SIGTERM did not end the program"
  ((status == 0)) || { cat "$work/fds-$name.log" >&2; fail "fds-$name: the program ended with status $status"; }
  grep -q '^Main_Left=' "$work/fds-$name/TAVI/TAVI.ini" || fail "fds-$name: the window's place was not saved"
done
echo "few file descriptors: below $needed the program said so and ended at once; with $needed, or a low soft limit, it started and closed in order"
