#!/usr/bin/env bash
# Each translation file is complete: lupdate, run over the sources into a
# copy of it, finds no message missing (it would come in unfinished), none
# unfinished and none that the sources no longer have (vanished or obsolete).
# usage: translations_complete_test.sh LUPDATE OPTIONS SOURCES_LIST INCLUDE_ROOT TS...
# OPTIONS are the build's own for reading the sources (a CMake list: ;
# between the words).
set -euo pipefail

lupdate=$1
IFS=';' read -r -a options <<<"$2"
sources=$3
includes=$4
shift 4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The include roots of the folders, so each class is known by its namespace,
# as the update_translations target reads them.
list=$work/sources.lst
cp "$sources" "$list"
for folder in "$includes"/*; do
  [[ $folder == */tests ]] || echo "-I$folder" >>"$list"
done

failed=0
for ts in "$@"; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  "$lupdate" -locations none "${options[@]}" "@$list" -ts "$work/$name" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log" >&2; echo "FAIL: lupdate could not read the sources" >&2; exit 1; }
  problems=$(grep -n -E 'type="(unfinished|vanished|obsolete)"' "$work/$name" || true)
  if [[ -n $problems ]]; then
    echo "FAIL: $name is not complete (run the update_translations target and translate):" >&2
    # Each problem with the source text above it.
    grep -B2 -E 'type="(unfinished|vanished|obsolete)"' "$work/$name" | grep -E '<source>|type=' >&2
    failed=1
  else
    echo "$name: $(grep -c '<translation>' "$work/$name") messages, every one translated"
  fi
done
exit $failed
