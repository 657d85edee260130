#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the program, the help file beside it, a valid menu entry, the icon at every
# theme size and valid AppStream data.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() { echo "install: $*" >&2; failed=1; }

[[ -x $prefix/bin/tavi ]] || fail "no executable bin/tavi"
[[ -f $prefix/share/tavi/TAVI.HLP ]] || fail "no share/tavi/TAVI.HLP"
grep -q '<title>' "$prefix/share/tavi/TAVI.HLP" 2>/dev/null || fail "the help file is not HTML"

desktop=$prefix/share/applications/tavi.desktop
if [[ -f $desktop ]]; then
  desktop-file-validate "$desktop" || fail "tavi.desktop does not validate"
  grep -qx 'Name=TAVI' "$desktop" || fail "tavi.desktop: Name is not TAVI"
  grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "tavi.desktop: wrong Categories"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
else
  fail "no share/applications/tavi.desktop"
  icon=tavi
fi

for size in 16 32 48 64 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  if [[ ! -f $png ]]; then
    fail "no icon $png"
  elif [[ $(identify -format '%wx%h' "$png") != "${size}x${size}" ]]; then
    fail "$png is $(identify -format '%wx%h' "$png"), not ${size}x${size}"
  fi
done

metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
if [[ -f ${metainfo[0]} ]]; then
  appstreamcli validate --no-net "${metainfo[0]}" >/dev/null || fail "$(basename "${metainfo[0]}") does not validate"
  grep -q '<launchable type="desktop-id">tavi.desktop</launchable>' "${metainfo[0]}" ||
    fail "the metainfo does not launch tavi.desktop"
else
  fail "no AppStream metainfo in share/metainfo"
fi
exit $failed
