#!/usr/bin/env bash
# Builds the Debian package twice from the same build tree, a moment apart,
# and checks that both are the same bytes: every member of the archive and
# every file inside carries the last commit's time (SOURCE_DATE_EPOCH when
# it is set), never the time of the build. Also checks that the
# dependencies on the Qt libraries were found.
# usage: reproducible_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$1
source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if [[ -n ${SOURCE_DATE_EPOCH:-} ]]; then
  epoch=$SOURCE_DATE_EPOCH
else
  epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null) ||
    { echo "reproducible: the source is not a git checkout and SOURCE_DATE_EPOCH is unset; nothing to compare against"; exit 77; }
fi

for run in first second; do
  # A second apart, so that any time of the build would differ between the two.
  [[ $run == second ]] && sleep 1.1
  mkdir "$work/$run"
  if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/$run" >"$work/$run.log" 2>&1; then
    cat "$work/$run.log" >&2
    fail "cpack could not build the package"
  fi
done
first=("$work"/first/*.deb)
second=("$work"/second/*.deb)
[[ -f ${first[0]} && -f ${second[0]} ]] || fail "cpack made no .deb"
sha256sum "${first[0]}" "${second[0]}" | sed "s|$work/||"

# The times inside first: they say what differs when the bytes do.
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
cmp "${first[0]}" "${second[0]}" || fail "two builds of the same commit differ"

depends=$(dpkg-deb --field "${first[0]}" Depends)
[[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
  fail "the package does not depend on the Qt libraries it links to: Depends: $depends"
echo "reproducible: two builds are the same bytes, every file at $(date -u -d "@$epoch" '+%F %T') UTC"
