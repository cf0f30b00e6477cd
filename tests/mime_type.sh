#!/usr/bin/env bash
# The desktop tells maze maps from Doom WADs, though both end in .wad: the bundled maps and a
# map the editor would save are maze maps; a file that starts with "PWAD" or "IWAD" stays Doom's.
set -euo pipefail
source=$1
work=$(mktemp -d /tmp/maze-mime-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/share/mime/packages"
cp "$source/packaging/mazegame-map.xml" "$work/share/mime/packages/"
update-mime-database "$work/share/mime"
type_of() {
    XDG_DATA_HOME="$work/share" gio info -a standard::content-type "$1" 2>/dev/null |
        sed -n 's/.*standard::content-type: //p'
}
failed=0
expect() {
    local got
    got=$(type_of "$1")
    [ "$got" = "$2" ] || { echo "FAIL: ${1##*/} is '$got', not $2"; failed=1; }
}
for map in "$source"/maps/*.wad; do expect "$map" application/x-mazegame-map; done
printf 'PWAD\0\0\0\0\0\0\0\0' >"$work/level.wad"
printf 'IWAD\0\0\0\0\0\0\0\0' >"$work/game.wad"
expect "$work/level.wad" application/x-doom-wad
expect "$work/game.wad" application/x-doom-wad
# A map as the editor saves it: the border wall first.
head -c 613 /dev/zero >"$work/edited.wad"
expect "$work/edited.wad" application/x-mazegame-map
for entry in mazegame mazeedit; do
    grep -qx 'MimeType=application/x-mazegame-map;' "$source/packaging/$entry.desktop.in" ||
        { echo "FAIL: $entry.desktop.in lists no map type"; failed=1; }
done
[ $failed = 0 ] && echo "mime_type: maze maps and Doom WADs told apart"
exit $failed
