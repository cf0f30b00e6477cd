#!/usr/bin/env bash
# The editor started on a file, as a file manager starts it: a click, Ctrl+Z back to the
# picture before it, and the question that closing with unsaved work brings.
source "$(dirname "$0")/lib.sh"
editor=$1
start_x
mkdir "$work/maps"
write_map "$work/maps/start.wad" 2 '#####' '#...#' '#.#.#' '#...#' '#####'
start_program "$editor" "$work/maps" 'Maze File' "$work/maps/start.wad"
sleep 0.3

# The file's maze shows: cell (2, 2) is wall (olive), cell (1, 1) floor (black).
cell() { echo $(($1 * 8 + 12)) $(($2 * 8 + 12)); }
shot
[ "$(pixel $(cell 2 2))" = 808000 ] || fail "the file's wall at 2,2 is not shown"
[ "$(pixel $(cell 1 1))" = 000000 ] || fail "the file's floor at 1,1 is not shown"
[ "$(pixel $(cell 10 10))" = 808000 ] || fail "the file's wall at 10,10 is not shown"

# Opened, 10,10 is floor cut off from the rest: tinted.
click $(cell 10 10)
sleep 0.2
shot
[ "$(pixel $(cell 10 10))" = E8402C ] || fail "the click did not open 10,10"
xdotool key ctrl+z
sleep 0.3
shot
[ "$(pixel $(cell 10 10))" = 808000 ] || fail "Ctrl+Z did not bring 10,10 back"
xdotool key ctrl+shift+z
sleep 0.3
shot
[ "$(pixel $(cell 10 10))" = E8402C ] || fail "Ctrl+Shift+Z did not redo the click"

# Closing with unsaved work asks; Escape (Cancel) keeps the window and the work.
xdotool key ctrl+w
box=$(wait_for_window 'zer  idiva  zorivez') || fail "no question on closing unsaved work"
xdotool windowfocus --sync "$box"
keys Escape
sleep 0.3
no_window 'zer  idiva  zorivez' || fail "the question did not close"
program_running || fail "Cancel closed the editor"
xdotool windowfocus --sync "$window"
shot
[ "$(pixel $(cell 10 10))" = E8402C ] || fail "Cancel lost the work"
echo "editor_undo: passed"
