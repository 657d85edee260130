#!/usr/bin/env bash
# The Debian package as a distribution builds it: the source of this
# checkout's commit (with the tree's changes to its files) made by
# packaging/source_package.sh and built by dpkg-buildpackage, twice, in two
# folders, under umask 0002 as a normal user's on Debian 13 has.
#   package_test.sh build SOURCE_DIR OUT    both builds, into OUT/first and OUT/second
#   package_test.sh lintian OUT             lintian --pedantic: no error, no warning
#   package_test.sh reproducible OUT        the same bytes twice, with the Qt libraries in Depends
#   package_test.sh modes OUT               directories 0755, files 0644 or 0755, all root's
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }
mode=$1
shift

built() {  # OUT NAME: the first build's file NAME (a glob), which must exist
  if [[ -f $1/skipped ]]; then
    echo "package: $(cat "$1/skipped")" >&2
    exit 77
  fi
  local found=("$1"/first/$2)
  [[ -f ${found[0]} ]] || fail "no $2 in $1/first: did package_build pass?"
  echo "${found[0]}"
}

# Names the files of the checkout that git does not track, which the source
# package leaves out; false when there are none.
untracked_note() {
  [[ -s $1/untracked ]] || return 1
  echo "the checkout has files not yet added to git, which the source package leaves out:" >&2
  sed 's/^/  /' "$1/untracked" >&2
}

case $mode in
build)
  source=$(realpath "$1") out=$2
  rm -rf "$out"
  mkdir -p "$out"
  if ! command -v git >/dev/null || ! git -C "$source" rev-parse --git-dir >/dev/null 2>&1; then
    # The checks of the package skip with it.
    echo "the sources are not a git checkout; no package to build from them" | tee "$out/skipped"
    exit 77
  fi
  for tool in dpkg-buildpackage dh; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup installs it)"
  done
  snapshot=$(git -C "$source" stash create 2>/dev/null) || true
  # Files not yet added to git are not in the source package, though this
  # tree's own build may use them: a failure or a difference is then told
  # as theirs.
  git -C "$source" ls-files --others --exclude-standard 2>/dev/null | head -20 >"$out/untracked" || true
  umask 0002
  # The two builds run at once, each on half the processors unless the
  # caller chose: the suite waits for the pair as for one, and its other
  # tests keep their share of the machine.
  export DEB_BUILD_OPTIONS=${DEB_BUILD_OPTIONS:-parallel=$((($(nproc) + 1) / 2))}
  pids=()
  for build in first second; do
    tree=$(bash "$source/packaging/source_package.sh" "$out/$build" "${snapshot:-HEAD}") ||
      fail "could not make the source package"
    (cd "$tree" && dpkg-buildpackage -us -uc) >"$out/$build.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for i in 0 1; do
    build=$([[ $i == 0 ]] && echo first || echo second)
    if ! wait "${pids[$i]}"; then
      tail -40 "$out/$build.log" >&2
      echo "FAIL: dpkg-buildpackage failed in $out/$build (log: $out/$build.log)" >&2
      failed=1
    fi
  done
  if ((failed != 0)); then
    untracked_note "$out"
    exit 1
  fi
  echo "package: built twice from ${snapshot:-HEAD} under umask 0002: $(cd "$out/first" && echo *.deb)"
  ;;
lintian)
  out=$1
  command -v lintian >/dev/null || fail "lintian is not installed (scripts/setup installs it)"
  changes=$(built "$out" '*.changes')
  status=0
  lintian --pedantic --info --fail-on error,warning "$changes" >"$out/lintian.txt" 2>"$out/lintian.err" || status=$?
  cat "$out/lintian.txt"
  if ((status != 0)) || grep -q '^[EW]: ' "$out/lintian.txt"; then
    grep -v 'root privileges' "$out/lintian.err" >&2 || true
    fail "lintian found errors or warnings in $(basename "$changes")"
  fi
  echo "lintian --pedantic: $(basename "$changes") has no error and no warning"
  ;;
reproducible)
  out=$1
  built "$out" '*.changes' >/dev/null
  failed=0
  for first in "$out"/first/*.deb; do
    second=$out/second/${first##*/}
    sha256sum "$first" "$second" | sed "s|$out/||"
    if ! cmp "$first" "$second"; then
      diff <(dpkg-deb --contents "$first") <(dpkg-deb --contents "$second") >&2 || true
      for build in first second; do
        rm -rf "$out/$build-files"
        dpkg-deb -R "$out/$build/${first##*/}" "$out/$build-files"
      done
      diff -r "$out/first-files" "$out/second-files" >&2 || true
      echo "FAIL: two builds of ${first##*/} differ" >&2
      failed=1
    fi
  done
  if ((failed != 0)); then
    untracked_note "$out" &&
      fail "the two builds differ, and the checkout has files not yet added to git: add them (or remove them) and build again"
    exit 1
  fi
  # The dependencies dpkg-shlibdeps found in the programs, beside those written by hand.
  package=$(built "$out" 'tavi_*.deb')
  depends=$(dpkg-deb --field "$package" Depends)
  [[ $depends == *libqt6widgets6* && $depends == *libc6* ]] ||
    fail "the package does not depend on the Qt libraries it links to: Depends: $depends"
  echo "reproducible: two builds in two folders are the same bytes; Depends: $depends"
  ;;
modes)
  out=$1
  failed=0
  built "$out" '*.changes' >/dev/null
  for package in "$out"/first/*.deb; do
    # Each line: mode owner/group size date time path.
    wrong=$(dpkg-deb --contents "$package" | awk '
      { path = $6; sub(/^\.\//, "/", path) }
      $2 != "root/root" { print "owner " $2 ": " path; next }
      /^d/ { if ($1 != "drwxr-xr-x") print $1 ": " path; next }
      /^l/ { next }
      path ~ /^\/usr\/games\// { if ($1 != "-rwxr-xr-x") print $1 ": " path; next }
      $1 != "-rw-r--r--" { print $1 ": " path }')
    if [[ -n $wrong ]]; then
      echo "FAIL: $(basename "$package") has files of the wrong mode or owner:" >&2
      echo "$wrong" >&2
      failed=1
    else
      echo "modes: every folder of $(basename "$package") 0755, every file 0644 (programs 0755), all root's"
    fi
  done
  exit $failed
  ;;
*) fail "unknown check $mode" ;;
esac
