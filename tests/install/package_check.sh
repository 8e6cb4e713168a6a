#!/usr/bin/env bash
# The installed files and the Debian package: installs the build into a
# scratch DESTDIR and checks the layout, the desktop entry
# (desktop-file-validate) and the AppStream metadata (appstreamcli validate);
# then builds the .deb with cpack into the scratch folder and runs lintian on
# it, which must report no error or warning.
# Usage: package_check.sh <build folder> [saver present: 0|1]
set -uo pipefail

BUILD=$(readlink -f "$1")
SAVER=${2:-0}
for tool in desktop-file-validate appstreamcli lintian cpack dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

ROOT="$WORK/root"
DESTDIR="$ROOT" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" 2>&1 ||
  { cat "$WORK/install.log"; echo "install failed"; exit 1; }

expected=(usr/games/pekgame usr/share/pekgame/hira.ldt usr/share/pekgame/latin.ldt usr/share/pekgame/man.ldt
          usr/share/pekgame/dlch.ldt
          usr/share/pekgame/pek.html usr/share/pekgame/pek_en.html
          usr/share/applications/pekgame.desktop
          usr/share/metainfo/io.github.pekgame.pekgame.metainfo.xml usr/share/man/man6/pekgame.6.gz
          usr/share/man/ja/man6/pekgame.6.gz
          usr/share/doc/pekgame/copyright usr/share/doc/pekgame/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("usr/share/icons/hicolor/${size}x$size/apps/pekgame.png")
done
if [ "$SAVER" = 1 ]; then
  expected+=(usr/games/peksaver usr/libexec/xscreensaver/peksaver usr/share/xscreensaver/config/peksaver.xml
             usr/share/man/man6/peksaver.6.gz usr/share/man/ja/man6/peksaver.6.gz)
fi
missing=""
for f in "${expected[@]}"; do [ -e "$ROOT/$f" ] || missing="$missing $f"; done
[ -z "$missing" ] && pass "${#expected[@]} files installed" || fail "not installed:$missing"
if [ "$SAVER" = 1 ]; then
  [ "$(readlink -f "$ROOT/usr/libexec/xscreensaver/peksaver")" = "$ROOT/usr/games/peksaver" ] &&
    pass "the daemon's link leads to the saver" || fail "usr/libexec/xscreensaver/peksaver leads elsewhere"
fi
for size in 16 48 256; do
  got=$(identify -format '%wx%h' "$ROOT/usr/share/icons/hicolor/${size}x$size/apps/pekgame.png" 2>/dev/null)
  [ "$got" = "${size}x$size" ] || fail "icon ${size}x$size is $got"
done

desktop-file-validate "$ROOT/usr/share/applications/pekgame.desktop" && pass "desktop-file-validate" ||
  fail "desktop-file-validate"
# English first, Japanese beside it, in the desktop entry and the AppStream text.
for key in Name Comment; do
  grep -q "^$key=[ -~]*\$" "$ROOT/usr/share/applications/pekgame.desktop" &&
    grep -q "^$key\[ja\]=" "$ROOT/usr/share/applications/pekgame.desktop" &&
    pass "desktop entry: $key in English and Japanese" || fail "desktop entry: $key not in both languages"
done
METAINFO="$ROOT/usr/share/metainfo/io.github.pekgame.pekgame.metainfo.xml"
[ "$(grep -c '<p>' "$METAINFO")" -eq "$(grep -c '<p xml:lang="ja">' "$METAINFO")" ] &&
  grep -q '<summary xml:lang="ja">' "$METAINFO" && grep -q '<metadata_license>CC0-1.0<' "$METAINFO" &&
  grep -q '<project_license>MIT<' "$METAINFO" &&
  pass "AppStream: English with Japanese beside every paragraph; CC0-1.0, MIT" || fail "AppStream languages or licences"
# The licence: MIT, the copyright file holding the root LICENSE's terms.
SOURCE=$(readlink -f "$(dirname "$0")/../..")
grep -q '^License: MIT$' "$ROOT/usr/share/doc/pekgame/copyright" &&
  grep -q 'Permission is hereby granted' "$SOURCE/LICENSE" &&
  [ "$(sed -n 's/^ //; /^\.$/d; /^Permission is hereby granted/,/DEALINGS IN THE/p' "$ROOT/usr/share/doc/pekgame/copyright" |
       tr -s ' \n' ' ')" = "$(sed -n '/^Permission is hereby granted/,/SOFTWARE\.$/p' "$SOURCE/LICENSE" | tr -s ' \n' ' ')" ] &&
  pass "copyright: MIT, as LICENSE" || fail "copyright does not match LICENSE"
appstreamcli validate --no-net "$ROOT/usr/share/metainfo/io.github.pekgame.pekgame.metainfo.xml" &&
  pass "appstreamcli validate" || fail "appstreamcli validate"

# The build's CPACK_OUTPUT_FILE_PREFIX would put the package in the build
# folder: it goes to the scratch folder instead.
(cd "$WORK" && cpack -G DEB --config "$BUILD/CPackConfig.cmake" -B "$WORK/package" \
   -D CPACK_OUTPUT_FILE_PREFIX="$WORK/package") >"$WORK/cpack.log" 2>&1 ||
  { cat "$WORK/cpack.log"; fail "cpack"; }
DEB=$(ls "$WORK"/package/pekgame_*.deb 2>/dev/null | head -1)
[ -n "$DEB" ] || { cat "$WORK/cpack.log"; fail "cpack made no package"; }
if [ -n "$DEB" ]; then
  pass "built $(basename "$DEB")"
  dpkg-deb -f "$DEB" Depends | grep -q 'fonts-ipafont-gothic' && pass "depends on the Japanese font" ||
    fail "Depends lacks fonts-ipafont-gothic"
  dpkg-deb -f "$DEB" Depends | grep -q 'libqt6widgets6' && pass "depends on Qt 6 Widgets" ||
    fail "Depends lacks libqt6widgets6"
  lintian --fail-on error,warning --display-level ">=info" "$DEB" 2>&1 | grep -v 'running with root privileges'
  [ "${PIPESTATUS[0]}" -eq 0 ] && pass "lintian: no error or warning" || fail "lintian"
fi
echo "$failures failure(s)"
[ "$failures" -eq 0 ]
