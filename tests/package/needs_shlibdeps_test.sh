#!/usr/bin/env bash
# Without dpkg-shlibdeps (or the file program it needs) the package must not
# be built: cpack would leave out the dependencies on the Qt libraries. Each
# program is hidden in turn from cpack's search, which must then fail and
# name the Debian package to install.
# usage: needs_shlibdeps_test.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# The system's program folders are ignored by cpack's search; a folder of
# links to everything in them but the hidden program stands in for them.
system_folders=(/usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin)
ignored=$(IFS=';'; echo "${system_folders[*]}")
while IFS='|' read -r hidden named; do
  bin=$work/bin-$hidden
  mkdir "$bin"
  for folder in "${system_folders[@]}"; do
    for program in "$folder"/*; do
      name=${program##*/}
      [[ -f $program && $name != "$hidden" && ! -L $bin/$name ]] && ln -s "$program" "$bin/$name"
    done
  done
  status=0
  PATH=$bin cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out-$hidden" \
    -D "CMAKE_IGNORE_PATH=$ignored" >"$work/$hidden.log" 2>&1 || status=$?
  if ((status == 0)); then
    echo "FAIL: without $hidden cpack built $(ls "$work/out-$hidden"/*.deb 2>/dev/null)" \
      "with Depends: $(dpkg-deb --field "$work/out-$hidden"/*.deb Depends 2>/dev/null)" >&2
    failed=1
  elif ! tr -s ' \n' ' ' <"$work/$hidden.log" | grep -q "$named"; then
    cat "$work/$hidden.log" >&2
    echo "FAIL: without $hidden cpack stopped without naming $named" >&2
    failed=1
  else
    echo "without $hidden: cpack stops and names $named"
  fi
done <<'CASES'
dpkg-shlibdeps|dpkg-dev
file|apt-get install dpkg-dev file
CASES
exit $failed
