#!/usr/bin/env bash
# Both programs as a newcomer first sees them: the game on the bundled map with the map shown,
# and the editor with a few walls drawn. Set MAZE_SCREENSHOTS to a folder to keep the pictures.
source "$(dirname "$0")/lib.sh"
game=$1 editor=$2 maps=$3
out=${MAZE_SCREENSHOTS:-$work}
start_x
cp "$maps/map02.wad" "$work/"
start_program "$game" "$work" 'Quorvel！'
open_menu 1
keys Down Down Return
sleep 0.5
open_menu 2
keys Down Return
xdotool mousemove $((window_x + 600)) $((window_y + 500))
pad 8 6 8 8 4 8 8 8
# Face the way with the most to see: the view with the most colours.
top=$(client_top)
best=0 turns=0
for turn in 0 1 2 3; do
    sleep 0.3
    shot
    colours=$(convert "$work/shot.png" -crop "300x300+16+$((top + 16))" -format '%k' info:)
    [ "$colours" -gt "$best" ] && best=$colours turns=$turn
    pad 6
done
for _ in $(seq "$turns"); do pad 6; done
sleep 0.3
[[ "$(title)" =~ ^\[[0-9]+\]\ -\>\ \[297\]$ ]] || fail "the bundled map does not play: '$(title)'"
import -window "$window" -depth 8 "$out/mazegame.png"
kill "$program_pid"

start_program "$editor" "$work" 'Maze File'
for cell in "5 4" "6 4" "7 4" "8 4" "8 5" "8 6" "12 9" "13 9" "14 9" "14 10" "20 12" "21 12"; do
    read -r cx cy <<<"$cell"
    click $((cx * 8 + 12)) $((cy * 8 + 12))
done
xdotool mousemove $((window_x + 340)) $((window_y + 180))
sleep 0.3
import -window "$window" -depth 8 "$out/mazeedit.png"
# The tools: a room drawn with the rectangle tool, its inside cut off and tinted; a line being
# dragged, shown as a preview.
at() { echo $((window_x + $1 * 8 + 12)) $((window_y + $2 * 8 + 12)); }
xdotool key r mousemove $(at 16 12) mousedown 1 mousemove $(at 19 15) sleep 0.1 \
    mousemove $(at 21 17) sleep 0.1 mouseup 1
sleep 0.3
xdotool key l mousemove $(at 3 17) mousedown 1 mousemove $(at 8 14) sleep 0.1 \
    mousemove $(at 11 12) sleep 0.3
import -window "$window" -depth 8 "$out/mazeedit-tools.png"
xdotool mouseup 1
[ "$(convert "$out/mazeedit-tools.png" -crop 1x1+$((18 * 8 + 12))+$((14 * 8 + 12)) -depth 8 txt:- |
    grep -o '#[0-9A-F]\{6\}')" = '#E8402C' ] || fail "the room's inside is not tinted"
for picture in mazegame mazeedit mazeedit-tools; do
    [ "$(identify -format '%k' "$out/$picture.png")" -gt 8 ] || fail "$picture.png is nearly blank"
done
echo "screenshots: passed"
