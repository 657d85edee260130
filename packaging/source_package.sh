#!/usr/bin/env bash
# Makes the Debian source of a commit: the upstream tarball
# tavi_VERSION.orig.tar.gz (the commit's files but debian/) and beside it the
# folder tavi-VERSION with every file, ready for dpkg-buildpackage.
#   bash packaging/source_package.sh OUT [COMMIT]      (COMMIT: HEAD by default)
#   cd OUT/tavi-VERSION && dpkg-buildpackage -us -uc
# The tarball is made by git archive, so the same commit gives the same bytes.
set -euo pipefail
(($# >= 1 && $# <= 2)) || { echo "usage: source_package.sh OUT [COMMIT]" >&2; exit 2; }
out=$1
commit=${2:-HEAD}
checkout=$(cd "$(dirname "$0")/.." && pwd)
git -C "$checkout" rev-parse --verify --quiet "$commit^{commit}" >/dev/null ||
  { echo "source_package: $commit is not a commit of $checkout" >&2; exit 1; }
# The upstream version: the package's version without its Debian revision.
head=$(git -C "$checkout" show "$commit:debian/changelog" | head -n 1)
[[ $head =~ ^tavi\ \(([^\)]+)-[^-\)]+\)\  ]] ||
  { echo "source_package: debian/changelog begins \"$head\", not tavi (VERSION-REVISION)" >&2; exit 1; }
version=${BASH_REMATCH[1]}
mkdir -p "$out"
[[ ! -e $out/tavi-$version ]] || { echo "source_package: $out/tavi-$version is in the way" >&2; exit 1; }
git -C "$checkout" archive --format=tar.gz --prefix="tavi-$version/" -o "$out/tavi_$version.orig.tar.gz" \
  "$commit" -- . ':(exclude)debian'
git -C "$checkout" archive --prefix="tavi-$version/" "$commit" | tar -x -C "$out"
echo "$out/tavi-$version"
