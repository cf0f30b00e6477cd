#!/usr/bin/env bash
# The Debian package as a user gets it: built the Debian way, lintian-clean, installed into a
# temporary root with its programs in /usr/games, its manual pages, desktop entries, icons and
# AppStream metainfo; the game started as its menu entry starts it plays the bundled map and
# finds its stages.
source "$(dirname "$0")/lib.sh"
source_tree=$1
bash "$source_tree/scripts/package.sh" >"$work/package.log" 2>&1 ||
    { tail -40 "$work/package.log"; fail "the package did not build"; }
deb=$(ls "$source_tree"/build/package/mazegame_*_amd64.deb)
ls "$source_tree"/build/package/mazegame-dbgsym_*.deb >/dev/null || fail "no debug-symbol package"

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log"; fail "lintian reports errors or warnings"; }
# The source package too.
dsc=$(ls "$source_tree"/build/package/mazegame_*.dsc) || fail "no source package"
lintian --fail-on error,warning "$dsc" >"$work/lintian-source.log" 2>&1 ||
    { cat "$work/lintian-source.log"; fail "lintian reports errors or warnings on the source"; }

# SDL is loaded at run time, so no library dependency names it: the package must.
dpkg-deb -f "$deb" Depends | grep -qE '(^|, )libsdl2-2\.0-0([ ,]|$)' ||
    fail "the package does not depend on SDL's library: $(dpkg-deb -f "$deb" Depends)"

root="$work/root"
dpkg -x "$deb" "$root"
for file in usr/games/mazegame usr/games/mazeedit usr/share/mazegame/maps/map02.wad \
    usr/share/man/man6/mazegame.6.gz usr/share/man/man6/mazeedit.6.gz \
    usr/share/doc/mazegame/copyright usr/share/metainfo/org.mazegame.mazegame.metainfo.xml \
    usr/share/icons/hicolor/32x32/apps/mazegame.png usr/share/icons/hicolor/16x16/apps/mazeedit.png; do
    [ -f "$root/$file" ] || fail "not installed: $file"
done
for name in apps/mazegame apps/mazeedit mimetypes/application-x-mazegame-map; do
    for size in 16 22 24 32 48 64 128 256; do
        icon="$root/usr/share/icons/hicolor/${size}x$size/$name.png"
        [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x$size" ] ||
            fail "no $size-pixel icon $name"
    done
    xmllint --noout "$root/usr/share/icons/hicolor/scalable/$name.svg" || fail "$name.svg is not valid"
done
for file in usr/libexec/mazegame/mazegame-thumbnailer usr/share/thumbnailers/mazegame.thumbnailer \
    usr/share/mime/packages/mazegame-map.xml; do
    [ -f "$root/$file" ] || fail "not installed: $file"
done
grep -qx 'Exec=/usr/libexec/mazegame/mazegame-thumbnailer %s %i %o' \
    "$root/usr/share/thumbnailers/mazegame.thumbnailer" || fail "the .thumbnailer names no thumbnailer"
"$root/usr/libexec/mazegame/mazegame-thumbnailer" 128 "$root/usr/share/mazegame/maps/map02.wad" \
    "$work/thumbnail.png" || fail "the installed thumbnailer failed"
for map in "$source_tree"/maps/*.wad; do
    [ -f "$root/usr/share/mazegame/maps/${map##*/}" ] || fail "map not installed: ${map##*/}"
done
for entry in mazegame mazeedit; do
    desktop-file-validate "$root/usr/share/applications/$entry.desktop" || fail "$entry.desktop is not valid"
    zcat "$root/usr/share/man/man6/$entry.6.gz" | groff -man -Tutf8 -ww -z 2>"$work/man.log" &&
        [ ! -s "$work/man.log" ] || { cat "$work/man.log"; fail "the manual page of $entry has faults"; }
done
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.xml || fail "the metainfo is not valid"
readelf -d "$root/usr/games/mazegame" | grep -q BIND_NOW || fail "not linked with BIND_NOW"
for program in mazegame mazeedit; do
    ! readelf -d "$root/usr/games/$program" | grep -qE 'RUNPATH|RPATH' ||
        fail "$program carries a run path: $(readelf -d "$root/usr/games/$program" | grep PATH)"
done
! readelf -S "$root/usr/games/mazegame" | grep -q '\.debug_info' || fail "not stripped"

entry="$root/usr/share/applications/mazegame.desktop"
[ "$(sed -n 's/^Exec=//p' "$entry" | head -1)" = 'mazegame %f' ] || fail "the entry passes no file"
grep -q '^Exec=mazegame --arrow-keys$' "$entry" || fail "no action for the arrow keys"
path=$(sed -n 's/^Path=//p' "$entry")
[ "$path" = /usr/share/mazegame/maps ] || fail "the game's entry starts in '$path'"

start_x
start_program "$root/usr/games/mazegame" "$root$path" 'Quorvel！'
open_menu 1
keys Down Down Return
sleep 0.5
no_window 'Quorvel ！' || fail "START from the menu entry's folder brought a message"
[[ "$(title)" =~ ^\[1\]\ -\>\ \[297\]$ ]] || fail "START did not play the bundled map: '$(title)'"
# The stages are the installed maps, found where they were installed beside the program: the
# first one is listed first in the stages menu after About, and plays.
click 205 8
sleep 0.3
keys Down Return
sleep 0.5
floors=$(head -c 609 "$root/usr/share/mazegame/maps/01-first-steps.wad" | tr -cd '\006' | wc -c)
[ "$(title)" = "[1] -> [$floors]" ] ||
    fail "the installed game did not play its first stage, $floors floor cells: '$(title)'"
echo "installed: passed"
