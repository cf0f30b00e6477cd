#!/usr/bin/env bash
# A maze made in the real editor, saved through its Save dialog, played in the real game.
source "$(dirname "$0")/lib.sh"
editor=$1 game=$2
start_x
mkdir "$work/maps"
start_program "$editor" "$work/maps" 'Maze File'

# Edit: a few presses, Clear, then a wall segment and a single block.
click 100 100
click 300 19
walls=("2 2" "3 2" "4 2" "5 2" "6 2" "10 7" "20 15")
for cell in "${walls[@]}"; do
    read -r cx cy <<<"$cell"
    click $((cx * 8 + 12)) $((cy * 8 + 12))
done
click 4 4  # on the frame: nothing
# Saved through a symbolic link that names a file not yet made: the link stays a link.
ln -s target.wad "$work/maps/edited.wad"
click 300 51
box=$(wait_for_window '名前を付けて保存') || fail "no Save dialog"
xdotool windowfocus --sync "$box"
xdotool type --delay 20 "$work/maps/edited.wad"
keys Return
sleep 0.5
no_window '名前を付けて保存' || fail "the Save dialog stayed open"

file="$work/maps/edited.wad"
[ -L "$file" ] || fail "the save replaced the symbolic link"
[ -f "$work/maps/target.wad" ] || fail "nothing saved at the link's target"
[ "$(stat -L -c %s "$file")" = 613 ] || fail "the map file is not 613 bytes"
byte() { od -An -tu1 -j "$1" -N1 "$file" | tr -d ' '; }
for cell in "${walls[@]}"; do
    read -r cx cy <<<"$cell"
    [ "$(byte $((cx * 21 + cy)))" = 0 ] || fail "cell $cx,$cy is not wall"
done
[ "$(byte $((11 * 21 + 11)))" = 6 ] || fail "cell 11,11 is not floor"
[ "$(byte 0)" = 0 ] && [ "$(byte 608)" = 0 ] || fail "the border is not wall"
[ "$(od -An -tx1 -j 609 -N4 "$file" | tr -d ' ')" = 07000000 ] || fail "enemy number is not 7"
kill "$program_pid"

# Play it: LOAD_FILE, then show the map and read the tiles.
start_program "$game" "$work/maps" 'Quorvel！'
top=$(client_top)
open_menu 1
keys Down Return
box=$(wait_for_window '開く') || fail "no Open dialog"
xdotool windowfocus --sync "$box"
xdotool type --delay 20 "$file"
keys Return
sleep 0.5
open_menu 2
keys Down Return
sleep 0.5
shot
convert "$work/shot.png" -crop "232x168+332+$((top + 5))" +repage -depth 8 txt:- >"$work/map.txt"
tile() {  # the colour of the top-left pixel of a cell's tile
    awk -v x=$(($1 * 8)) -v y=$(($2 * 8)) -F'[,: ]+' '$1 == x && $2 == y { print $0 }' "$work/map.txt" |
        grep -o '#[0-9A-F]\{6\}'
}
for cell in "${walls[@]}"; do
    read -r cx cy <<<"$cell"
    [ "$(tile "$cx" "$cy")" = '#F8FCF8' ] || fail "cell $cx,$cy is not a wall on the game's map"
done
floor=0
for cx in 8 9 11 12 14 16 18; do
    for cy in 4 5 9 11 13; do
        [ "$(tile $cx $cy)" = '#C0C0C0' ] && floor=$((floor + 1))
    done
done
# A floor cell under an enemy keeps the wall tile until the enemy moves; eight enemies at most.
[ "$floor" -ge 27 ] || fail "only $floor of 35 floor cells show floor on the game's map"
echo "editor_to_game: passed"
