#!/usr/bin/env bash
# Builds the Debian package twice from the same commit and checks that the
# two are the same bytes: once from this build tree, once from a fresh copy
# of the sources (the commit with the tree's changes to its files) built
# again in another folder, with this tree's options, a little later. Every
# member of the archive and every file inside must carry the last commit's
# time (or SOURCE_DATE_EPOCH when it is set), never the time of a build, and
# the package must depend on the Qt libraries it links to.
# usage: reproducible_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
skip() { echo "reproducible: $*; nothing to compare"; exit 77; }

if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  epoch=$SOURCE_DATE_EPOCH
else
  command -v git >/dev/null || skip "git is not installed (scripts/setup installs it) and SOURCE_DATE_EPOCH is unset"
  epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null) || skip "the sources are not a git checkout and SOURCE_DATE_EPOCH is unset"
fi
# File names in the programs' debug information, and so their build ids,
# are relative to the source folder: the copy is built at the same place
# beside its sources.
place=$(realpath --relative-to="$source" "$build")
[[ $place != ..* ]] || skip "the build folder is outside the source folder, so the copy cannot be built at the same place"

package() {  # BUILD_TREE OUT: the package of a build tree, built by cpack into OUT
  if ! cpack -G DEB --config "$1/CPackConfig.cmake" -B "$2" >"$2.log" 2>&1; then
    cat "$2.log" >&2
    fail "cpack could not build the package of $1"
  fi
}

package "$build" "$work/first"
first=("$work"/first/*.deb)
[[ -f ${first[0]} ]] || fail "cpack made no .deb"

# The times inside the package: they say what differs when the bytes do.
python3 - "${first[0]}" "$epoch" <<'PY' || exit 1
import io, sys, tarfile
package, epoch = sys.argv[1], int(sys.argv[2])
data = open(package, 'rb').read()
assert data[:8] == b'!<arch>\n', 'not an ar archive'
wrong, at = [], 8
while at < len(data):
    header = data[at:at + 60]
    name, mtime, size = header[:16].decode().strip(), int(header[16:28]), int(header[48:58])
    body = data[at + 60:at + 60 + size]
    at += 60 + size + (size & 1)
    if mtime != epoch:
        wrong.append(f'{name} ({mtime})')
    if name.startswith(('control.tar', 'data.tar')):
        with tarfile.open(fileobj=io.BytesIO(body)) as tar:
            wrong += [f'{name}:{m.name} ({int(m.mtime)})' for m in tar.getmembers() if int(m.mtime) != epoch]
if wrong:
    more = f' and {len(wrong) - 8} more' if len(wrong) > 8 else ''
    print(f'FAIL: these do not carry the time {epoch}: ' + ', '.join(wrong[:8]) + more, file=sys.stderr)
    sys.exit(1)
PY
depends=$(dpkg-deb --field "${first[0]}" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
  fail "the package does not depend on the Qt libraries it links to: Depends: $depends"

# The copy: what git would check out, with the tree's changes to its files.
# Files not yet added to git are not in it, though this tree's build may
# have used them: a difference then is theirs, and is told as theirs.
snapshot=$(git -C "$source" stash create 2>/dev/null) || true
untracked=$(git -C "$source" ls-files --others --exclude-standard 2>/dev/null | head -20) || true
untracked_note() {
  [[ -n $untracked ]] || return 0
  echo "the checkout has files not yet added to git, which the copy of the sources leaves out:" >&2
  echo "$untracked" | sed 's/^/  /' >&2
}
mkdir "$work/copy"
git -C "$source" archive "${snapshot:-HEAD}" | tar -x -C "$work/copy" || fail "could not copy the sources"
options=(-DBUILD_TESTING=OFF)
for name in CMAKE_GENERATOR CMAKE_BUILD_TYPE CMAKE_CXX_COMPILER CMAKE_CXX_FLAGS CMAKE_EXE_LINKER_FLAGS \
            TAVI_HARDENING TAVI_INSTALL_GAMESDIR TAVI_MAINTAINER; do
  value=$(sed -n "s/^$name:[A-Z]*=//p" "$build/CMakeCache.txt")
  if [[ $name == CMAKE_GENERATOR ]]; then
    options+=(-G "$value")
  elif [[ -n $value ]]; then
    options+=("-D$name=$value")
  fi
done
if ! { cmake -S "$work/copy" -B "$work/copy/$place" "${options[@]}" &&
       cmake --build "$work/copy/$place"; } >"$work/copy.log" 2>&1; then
  tail -30 "$work/copy.log" >&2
  untracked_note
  [[ -z $untracked ]] || fail "the copy of the sources did not build without the files not yet added to git"
  fail "the copy of the sources did not build (it has only the files git tracks)"
fi
# The copy is no git checkout: it is given the time the first package took.
SOURCE_DATE_EPOCH=$epoch package "$work/copy/$place" "$work/second"
second=("$work"/second/*.deb)
[[ -f ${second[0]} ]] || fail "cpack made no .deb of the copy"

sha256sum "${first[0]}" "${second[0]}" | sed "s|$work/||"
if ! cmp "${first[0]}" "${second[0]}"; then
  # What differs: the files' modes, owners and sizes, then their contents.
  diff <(dpkg-deb --contents "${first[0]}") <(dpkg-deb --contents "${second[0]}") >&2 || true
  for deb in first second; do
    mkdir "$work/$deb-files"
    dpkg-deb -R "$work/$deb"/*.deb "$work/$deb-files"
  done
  diff -r "$work/first-files" "$work/second-files" >&2 || true
  untracked_note
  [[ -z $untracked ]] || fail "the two builds differ, and the checkout has files not yet added to git: add them (or remove them) and build again"
  fail "two builds of the same commit differ"
fi
echo "reproducible: two builds are the same bytes, every file at $(date -u -d "@$epoch" '+%F %T') UTC"
