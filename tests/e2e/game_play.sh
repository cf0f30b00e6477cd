#!/usr/bin/env bash
# Playing as a user does: number-pad keys, the visit counter in the title, the map with the
# player's arrow, the end of the game, and death by fast enemies.
source "$(dirname "$0")/lib.sh"
game=$1
start_x
mkdir "$work/play"
# One corridor of 8 floor cells and no enemies.
write_map "$work/play/map02.wad" -1 '##########' '#........#'
start_program "$game" "$work/play" 'Quorvel！'
top=$(client_top)

open_menu 1
keys Down Down Return
sleep 0.5
[[ "$(title)" =~ ^\[1\]\ -\>\ \[8\]$ ]] || fail "after START the title is '$(title)'"

# Show the map: the player's red arrow is on it.
open_menu 2
keys Down Return
sleep 0.5
shot
[ "$(red_pixels 332 $((top + 5)) 232 168)" -gt 10 ] || fail "no arrow on the shown map"

# Walk both ways along the corridor, whatever the facing: every floor cell gets visited.
pad 8 8 8 8 8 8 8 2 2 2 2 2 2 2 2 2 2 2 2 2 2 8 8 8 8 8 8 8
pad 1 1 1 1 1 1 1 3 3 3 3 3 3 3 3 3 3 3 3 3 3 1 1 1 1 1 1 1
[ "$(title)" = '[8] -> [8]' ] || fail "not every cell visited: '$(title)'"
box=$(wait_for_window 'Quorvel ！') || fail "no end message"
close_box "$box"
no_window 'Quorvel ！' || fail "the end message came twice"

# A small ring full of fast enemies: they run round it, over the player's cell, until the
# last life goes and the death message comes. (In an open room they would end up circling
# its edge and could miss a player standing inside.)
write_map "$work/play/map02.wad" 30 '###########' '#.........#' '#.#######.#' '#.#######.#' '#.........#'
open_menu 2
keys Down Down Right Up Return
sleep 0.3
open_menu 1
keys Down Down Return
box=$(wait_for_window 'Quorvel ！' 600) || fail "no death message"
close_box "$box"
sleep 1
no_window 'Quorvel ！' || fail "a second message after death"
[ "$(pixel 334 $((top + 204)))" = "$(pixel 540 $((top + 204)))" ] || fail "lives left after death"
program_running || fail "the game ended"
echo "game_play: passed"
