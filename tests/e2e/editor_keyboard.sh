#!/usr/bin/env bash
# The editor from the keyboard: Tab to the grid, the arrows and Space toggle a cell; then the
# zoom keys make the grid three times as large, and a click finds its cell at that size.
source "$(dirname "$0")/lib.sh"
editor=$1
start_x
start_program "$editor" "$work" 'Maze File'
sleep 0.3

# cell X Y [ZOOM]: the middle of a cell's square.
cell() { local z=${3:-1}; echo $((($1 * 8 + 12) * z)) $((($2 * 8 + 12) * z)); }
shot
[ "$(pixel $(cell 3 2))" = 000000 ] || fail "the cleared maze does not show floor at 3,2"

# Clear, Save, Load, the count box, then the grid.
keys Tab Tab Tab Tab
keys Right Right Down space
sleep 0.3
shot
[ "$(pixel $(cell 3 2))" = 808000 ] || fail "Right Right Down Space did not wall 3,2"
[ "$(pixel $(cell 2 2))" = 000000 ] || fail "a cell beside the cursor changed"
# The cursor outlines the cell; its colour shows inside.
[ "$(pixel $((3 * 8 + 8)) $((2 * 8 + 12)))" = FFFFFF ] || fail "no cursor outline at 3,2"

xdotool key ctrl+plus
sleep 0.2
xdotool key ctrl+plus
sleep 0.4
# The window grows to hold the zoomed grid, and stays on the screen.
read_window_geometry
[ "$window_width" -ge $((248 * 3)) ] && [ "$window_height" -ge $((184 * 3)) ] ||
    fail "the window did not grow to the zoomed grid: ${window_width}x$window_height"
[ $((window_x + window_width)) -le 1280 ] || fail "the zoomed window leaves the screen"
click $(cell 5 5 3)
sleep 0.3
shot
[ "$(pixel $(cell 5 5 3))" = 808000 ] || fail "the click at zoom 3 did not wall 5,5"
[ "$(pixel $(cell 3 2 3))" = 808000 ] || fail "3,2 is not wall at zoom 3"
[ "$(pixel $(cell 6 5 3))" = 000000 ] || fail "the click at zoom 3 changed 6,5"
# Crisp: the square of 5,5 is olive edge to edge, 24 pixels wide.
[ "$(pixel $((6 * 24)) $((6 * 24)))" = 808000 ] && [ "$(pixel $((7 * 24 - 1)) $((7 * 24 - 1)))" = 808000 ] ||
    fail "the square of 5,5 is not 24 pixels of olive"
[ "$(pixel $((7 * 24)) $((6 * 24)))" = 000000 ] || fail "the square of 5,5 spills over"

echo "editor_keyboard: passed"
