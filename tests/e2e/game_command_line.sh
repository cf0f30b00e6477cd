#!/usr/bin/env bash
# The game as a file manager or a laptop user starts it: `mazegame MAP` plays the map at once,
# the arrow keys move the player (by default, and with --arrow-keys as before), and a map that
# cannot be read shows its box.
source "$(dirname "$0")/lib.sh"
game=$1
start_x
mkdir "$work/play"
# One corridor of 8 floor cells and no enemies: whatever the facing, Up and Down walk it.
write_map "$work/play/corridor.wad" -1 '##########' '#........#'
for option in '' --arrow-keys; do
    start_program "$game" "$work/play" 'Quorvel！' $option "$work/play/corridor.wad"
    for _ in $(seq 40); do [[ "$(title)" =~ ^\[ ]] && break; sleep 0.05; done
    [[ "$(title)" =~ ^\[1\]\ -\>\ \[8\]$ ]] || fail "the map did not start at once: '$(title)'"
    for key in Up Up Up Up Up Up Up Down Down Down Down Down Down Down Down Down Down Down Down \
        Down Down Up Up Up Up Up Up Up comma comma comma comma comma comma comma period period \
        period period period period period period period period period period period period; do
        xdotool key "$key"
        sleep 0.22
    done
    [[ "$(title)" =~ ^\[[2-8]\]\ -\>\ \[8\]$ ]] ||
        fail "the arrow keys did not move (${option:-no option}): '$(title)'"
    kill "$program_pid"
done

# A map that cannot be read: its box over the blue window, the game still running.
start_program "$game" "$work/play" 'Quorvel！' "$work/play/missing.wad"
box=$(wait_for_window 'Quorvel ！') || fail "no box for a missing map"
close_box "$box"
program_running || fail "the game ended after the box"
echo "game_command_line: passed"
