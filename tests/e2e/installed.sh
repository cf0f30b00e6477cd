#!/usr/bin/env bash
# The installed layout: programs, maps, icons and desktop entries; the game started as its
# menu entry starts it finds map02.wad with START.
source "$(dirname "$0")/lib.sh"
build=$1
prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in bin/mazegame bin/mazeedit share/mazegame/maps/map02.wad \
    share/icons/hicolor/32x32/apps/mazegame.png share/icons/hicolor/16x16/apps/mazeedit.png; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for entry in mazegame mazeedit; do
    desktop-file-validate "$prefix/share/applications/$entry.desktop" || fail "$entry.desktop is not valid"
done
entry="$prefix/share/applications/mazegame.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
path=$(sed -n 's/^Path=//p' "$entry")
[ "$path" = "$prefix/share/mazegame/maps" ] || fail "the game's entry starts in '$path'"

start_x
PATH="$prefix/bin:$PATH" start_program "$(PATH="$prefix/bin:$PATH" command -v "$exec_line")" "$path" 'Quorvel！'
open_menu 1
keys Down Down Return
sleep 0.5
no_window 'Quorvel ！' || fail "START from the menu entry's folder brought a message"
[[ "$(title)" =~ ^\[1\]\ -\>\ \[297\]$ ]] || fail "START did not play the bundled map: '$(title)'"
echo "installed: passed"
