#!/usr/bin/env bash
# Runs the built game with the options a new user tries first and without a
# display: each answers at once with the right text and exit status, and
# none of them needs a window system.
# usage: command_line_test.sh TAVI VERSION
set -uo pipefail

tavi=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# run NAME [env settings --] ARGS...: the game with no display at all.
run() {
  local name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
    XDG_CONFIG_HOME="$work/config" timeout 20 "$@" >"$work/$name.out" 2>"$work/$name.err"
  echo $? >"$work/$name.status"
}

expect() {
  local name=$1 status=$2
  [[ $(cat "$work/$name.status") == "$status" ]] ||
    fail "$name: exit status $(cat "$work/$name.status"), expected $status; stderr: $(cat "$work/$name.err")"
}

for option in --help -h; do
  run "help$option" "$tavi" "$option"
  expect "help$option" 0
  grep -q '^Usage: .*tavi \[options\]$' "$work/help$option.out" || fail "$option: no usage line on stdout"
  grep -q -- '--version' "$work/help$option.out" || fail "$option: --version is not listed"
  [[ -s $work/help$option.err ]] && fail "$option: wrote to stderr: $(cat "$work/help$option.err")"
done

for option in --version -v; do
  run "version$option" "$tavi" "$option"
  expect "version$option" 0
  [[ $(cat "$work/version$option.out") == "tavi $version" ]] ||
    fail "$option printed '$(cat "$work/version$option.out")', expected 'tavi $version'"
done

# Help or a version that cannot be written (a full disk) is no answer: a
# message and status 1, as from every tool of the program.
for option in --help -h --version -v; do
  run "full$option" sh -c 'exec "$0" "$1" >/dev/full' "$tavi" "$option"
  expect "full$option" 1
  grep -q '^tavi: cannot write standard output: No space left on device$' "$work/full$option.err" ||
    fail "$option to a full disk: $(cat "$work/full$option.err")"
done

# Too few file descriptors for Qt, even with the soft limit raised to the
# hard one: one line in the player's language and status 1, before any
# display is looked for.
for locale in C de_DE.UTF-8; do
  run "descriptors_$locale" env LC_ALL="$locale" LANGUAGE= bash -c 'ulimit -n 12 && exec "$0"' "$tavi"
  expect "descriptors_$locale" 1
  [[ $(wc -l <"$work/descriptors_$locale.err") == 1 ]] || fail "$locale, 12 descriptors: $(cat "$work/descriptors_$locale.err")"
done
grep -q '^tavi: cannot start: only [0-9]* more files can be opened, and the game needs [0-9]* (raise the limit with ulimit -n)$' \
  "$work/descriptors_C.err" || fail "12 descriptors: $(cat "$work/descriptors_C.err")"
grep -q '^tavi: Start nicht möglich: nur noch [0-9]* Dateien' "$work/descriptors_de_DE.UTF-8.err" ||
  fail "12 descriptors, in German: $(cat "$work/descriptors_de_DE.UTF-8.err")"

# A C or POSIX locale starts as quietly as any other: Qt, which wants
# UTF-8, finds it already chosen and has nothing to warn of.
for locale in "LC_ALL=C" "LC_ALL=POSIX" "LANG=C" "LC_ALL="; do
  run "quiet_$locale" env -u LANG -u LC_CTYPE "$locale" "$tavi" --version
  expect "quiet_$locale" 0
  [[ -s $work/quiet_$locale.err ]] && fail "$locale: wrote to stderr: $(cat "$work/quiet_$locale.err")"
done

# Qt's own options are still accepted beside ours.
run qt_options "$tavi" -platform offscreen -style=fusion --version
expect qt_options 0

run unknown "$tavi" --colour=red
expect unknown 2
grep -q "colour" "$work/unknown.err" || fail "the unknown option is not named: $(cat "$work/unknown.err")"
grep -q '^Usage: ' "$work/unknown.err" || fail "no usage after the unknown option"
[[ -s $work/unknown.out ]] && fail "the unknown option wrote to stdout"

run stray "$tavi" puzzle.txt
expect stray 2
grep -q "puzzle.txt" "$work/stray.err" || fail "the stray argument is not named"

# No display: one line that says so, and no abort.
no_display="tavi: cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is usable"
run no_display "$tavi"
expect no_display 1
[[ $(cat "$work/no_display.err") == "$no_display" ]] || fail "without a display: $(cat "$work/no_display.err")"

# A display that is named but whose server is gone.
run gone env DISPLAY=:9876 WAYLAND_DISPLAY=wayland-9 "$tavi"
expect gone 1
[[ $(cat "$work/gone.err") == "$no_display" ]] || fail "with a dead display: $(cat "$work/gone.err")"

run gone_x env DISPLAY=:9876 "$tavi" -platform xcb
expect gone_x 1
[[ $(cat "$work/gone_x.err") == "tavi: cannot open a display: DISPLAY is not usable" ]] ||
  fail "-platform xcb with a dead display: $(cat "$work/gone_x.err")"

[[ -e $work/config ]] && fail "a run that never started wrote settings"
((failed == 0)) && echo "command line: help, version, unknown options and no display answered without a window"
exit $failed
