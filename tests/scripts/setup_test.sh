#!/usr/bin/env bash
# Runs scripts/setup and scripts/fresh_root as a user who is not root, with
# stand-ins for sudo, apt-get, dpkg-query, locale and id on a PATH that holds
# nothing else but the plain tools the scripts use: what is installed, how
# and with which environment, and what the user is told when sudo is missing
# or refuses. Nothing is installed and no root is needed.
# usage: setup_test.sh SOURCE-DIR
set -uo pipefail

source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

mkdir "$work/tools" "$work/bin"
for tool in bash dirname sed grep cat tee env; do
  ln -s "$(command -v "$tool")" "$work/tools/$tool"
done
path=$work/bin:$work/tools

# stub NAME BODY: a stand-in command that logs to $work/calls.
stub() {
  printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$work/bin/$1"
  chmod +x "$work/bin/$1"
}
stub id '[[ $1 == -u ]] && { echo "${STUB_UID:-1000}"; exit; }; exec /usr/bin/id "$@"'
# A package is installed unless the case names it in $work/missing.
stub dpkg-query "grep -qx \"\${@: -1}\" $work/missing && exit 1; echo 'install ok installed'"
# No locale is made: every one the tests play in is missing.
stub locale 'exit 0'
stub apt-get "echo \"apt-get DEBIAN_FRONTEND=\${DEBIAN_FRONTEND:-} \$*\" >>$work/calls"
stub locale-gen "echo \"locale-gen \$*\" >>$work/calls"
# Like the real one, sudo runs the command with an environment of its own.
sudo_allows="echo \"sudo \$*\" >>$work/calls
while [[ \$1 == -* ]]; do [[ \$1 == -v ]] && exit 0; shift; done
exec /usr/bin/env -i PATH=$path STUB_UID=0 \"\$@\""
sudo_refuses="echo \"sudo \$*\" >>$work/calls; echo \"\$(id -un) is not in the sudoers file.\" >&2; exit 1"

# run NAME SUDO MISSING COMMAND...: SUDO is allows, refuses or none.
run() {
  local name=$1 sudo=$2
  printf '%s\n' $3 >"$work/missing"
  shift 3
  rm -f "$work/bin/sudo" "$work/calls"
  touch "$work/calls"
  case $sudo in
    allows) stub sudo "$sudo_allows" ;;
    refuses) stub sudo "$sudo_refuses" ;;
  esac
  (cd "$source_dir" && /usr/bin/env -i PATH="$path" HOME="$work" "$(command -v bash)" "$@") \
    >"$work/$name.out" 2>"$work/$name.err"
  echo $? >"$work/$name.status"
  cp "$work/calls" "$work/$name.calls"
}
expect_status() {
  [[ $(cat "$work/$1.status") == "$2" ]] ||
    fail "$1: exit status $(cat "$work/$1.status"), expected $2; stderr: $(cat "$work/$1.err")"
}

# Through sudo, apt-get still sees the non-interactive front end, so debconf
# does not try a dialog for every package it configures.
run through_sudo allows "cmake ninja-build" scripts/setup --game
expect_status through_sudo 0
grep -qx 'apt-get DEBIAN_FRONTEND=noninteractive install .* cmake ninja-build' "$work/through_sudo.calls" ||
  fail "through sudo, apt-get install did not get DEBIAN_FRONTEND=noninteractive: $(cat "$work/through_sudo.calls")"

# Nothing missing: nothing is asked of sudo (no password prompt on every build).
run nothing_missing refuses "" scripts/setup --game
expect_status nothing_missing 0
[[ -s $work/nothing_missing.calls ]] && fail "with nothing missing: $(cat "$work/nothing_missing.calls")"

# Without sudo, and with a sudo that refuses the user, every missing package
# and locale is named with the command that makes it as root, and nothing
# is half done.
for sudo in none refuses; do
  run "$sudo" "$sudo" "cmake" scripts/setup
  expect_status "$sudo" 1
  grep -qx 'setup:   install them as root with: apt-get install cmake' "$work/$sudo.err" ||
    fail "sudo $sudo: the package's root command is not named: $(cat "$work/$sudo.err")"
  grep -qx "setup:   make de_DE.UTF-8 as root with: echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen && locale-gen --keep-existing" \
    "$work/$sudo.err" || fail "sudo $sudo: the locale's root command is not named: $(cat "$work/$sudo.err")"
  grep -q 'apt-get\|locale-gen' "$work/$sudo.calls" && fail "sudo $sudo: ran $(cat "$work/$sudo.calls")"
done

# A fresh root installs debootstrap itself; where it cannot be had, it says
# what is missing and stops before making anything.
run fresh_root allows "debootstrap" scripts/fresh_root trixie
expect_status fresh_root 1
grep -qx 'apt-get DEBIAN_FRONTEND=noninteractive install .* debootstrap' "$work/fresh_root.calls" ||
  fail "fresh_root did not install debootstrap: $(cat "$work/fresh_root.calls")"
grep -qx 'fresh_root: debootstrap is missing (apt-get install debootstrap git)' "$work/fresh_root.err" ||
  fail "fresh_root without debootstrap: $(cat "$work/fresh_root.err")"
run fresh_root_no_sudo none "debootstrap" scripts/fresh_root trixie
expect_status fresh_root_no_sudo 1
grep -qx 'setup:   install them as root with: apt-get install debootstrap' "$work/fresh_root_no_sudo.err" ||
  fail "fresh_root without sudo does not name debootstrap's root command: $(cat "$work/fresh_root_no_sudo.err")"

((failed == 0)) && echo "setup: sudo, no sudo, a refusing sudo and a fresh root's tools each handled"
exit $failed
