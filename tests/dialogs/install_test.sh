#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop needs:
# the game and its tool in games/, the help file beside them, a valid menu
# entry that starts the installed game, the icon at every theme size, valid
# AppStream data, the manual pages and the package's documents.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

failed=0
fail() { echo "install: $*" >&2; failed=1; }

for program in tavi tavi-analyze; do
  [[ -x $prefix/games/$program ]] || fail "no executable games/$program"
done
[[ -f $prefix/share/tavi/TAVI.HLP ]] || fail "no share/tavi/TAVI.HLP"
[[ -f $prefix/share/tavi/ja/TAVI.HLP ]] || fail "no Japanese help share/tavi/ja/TAVI.HLP"
grep -q '<title>' "$prefix/share/tavi/TAVI.HLP" 2>/dev/null || fail "the help file is not HTML"

# The menu entry is named after the AppStream id, which the metainfo
# launches and the window gives as its desktop file name.
id=io.github.tavi.tavi
desktop=$prefix/share/applications/$id.desktop
if [[ -f $desktop ]]; then
  desktop-file-validate "$desktop" || fail "$id.desktop does not validate"
  grep -qx 'Name=TAVI' "$desktop" || fail "$id.desktop: Name is not TAVI"
  grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "$id.desktop: wrong Categories"
  grep -qx 'StartupNotify=true' "$desktop" || fail "$id.desktop: no StartupNotify=true"
  grep -qx 'Keywords=puzzle;flip;board;cells;logic;' "$desktop" ||
    fail "$id.desktop: wrong Keywords: $(grep '^Keywords=' "$desktop")"
  [[ $(sed -n 's/^Exec=//p' "$desktop") == "$prefix/games/tavi" ]] ||
    fail "$id.desktop does not start $prefix/games/tavi: $(grep '^Exec=' "$desktop")"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
else
  fail "no share/applications/$id.desktop: $(ls "$prefix/share/applications" 2>&1)"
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
  [[ $(basename "${metainfo[0]}") == $id.metainfo.xml ]] || fail "$(basename "${metainfo[0]}") is not named $id"
  grep -q "<id>$id</id>" "${metainfo[0]}" || fail "the metainfo's id is not $id"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "${metainfo[0]}" ||
    fail "the metainfo does not launch $id.desktop"
else
  fail "no AppStream metainfo in share/metainfo"
fi
for page in man6/tavi.6.gz man1/tavi-analyze.1.gz; do
  if [[ ! -f $prefix/share/man/$page ]]; then
    fail "no manual page share/man/$page"
  elif ! LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$prefix/share/man/$page" >/dev/null 2>"$prefix/man.err" ||
       [[ -s $prefix/man.err ]]; then
    fail "share/man/$page does not format cleanly: $(cat "$prefix/man.err")"
  fi
done
# What whatis and apropos show of each page: its NAME line, in plain text.
while IFS='|' read -r page expected; do
  [[ -f $prefix/share/man/$page ]] || continue
  got=$(lexgrog "$prefix/share/man/$page" 2>&1 | sed 's/^[^:]*: "\(.*\)"$/\1/')
  [[ $got == "$expected" ]] || fail "whatis shows $page as \"$got\", not \"$expected\""
done <<'PAGES'
man6/tavi.6.gz|tavi - flip the cells of a 5 x 5 board back to blue
man1/tavi-analyze.1.gz|tavi-analyze - every way to clear a pattern of the tavi board
PAGES
[[ -f $prefix/share/doc/tavi/copyright ]] || fail "no share/doc/tavi/copyright"
zcat "$prefix/share/doc/tavi/changelog.gz" 2>/dev/null | head -1 | grep -q '^tavi (' ||
  fail "no Debian changelog in share/doc/tavi/changelog.gz"
exit $failed
