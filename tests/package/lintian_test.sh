#!/usr/bin/env bash
# Builds the Debian package from the build tree with cpack and checks it with
# lintian: no error and no warning may come back (notes for information are
# shown but allowed).
# usage: lintian_test.sh BUILD_DIR
set -euo pipefail

build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

command -v lintian >/dev/null || { echo "FAIL: lintian is not installed (scripts/setup installs it)" >&2; exit 1; }
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
package=("$work"/*.deb)
[[ -f ${package[0]} ]] || { echo "FAIL: cpack made no .deb" >&2; exit 1; }

status=0
lintian --info --display-info --fail-on error,warning "${package[0]}" >"$work/lintian.txt" 2>"$work/lintian.err" || status=$?
cat "$work/lintian.txt"
if ((status != 0)) || grep -q '^[EW]: ' "$work/lintian.txt"; then
  grep -v 'root privileges' "$work/lintian.err" >&2 || true
  echo "FAIL: lintian found errors or warnings in $(basename "${package[0]}")" >&2
  exit 1
fi
echo "lintian: $(basename "${package[0]}") has no error and no warning"
