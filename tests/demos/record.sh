#!/usr/bin/env bash
# Records the demo corpus by playing real games through the window under Xvfb, with number-pad
# keys and the menus, as a player would. Run it to make the corpus anew after a change that is
# meant to change the rules, then check the new demos in:
#   bash tests/demos/record.sh build/debug/bin/mazegame tests/demos maps
source "$(dirname "$0")/../e2e/lib.sh"
game=$(realpath "$1") out=$(realpath "$2") maps=$(realpath "$3")
start_x
mkdir "$work/play"

# speed N: the N-th speed of the menu, 0 slowest .. 5 fastest.
speed() {
    open_menu 2
    keys Down Down Right
    for _ in $(seq "$1"); do keys Down; done
    keys Return
}
# view_size N: the N-th view size, 0 (100 x 100) .. 6 (the full window).
view_size() {
    open_menu 2
    keys Down Down Down Right
    for _ in $(seq "$1"); do keys Down; done
    keys Return
}
toggle_map() { open_menu 2; keys Down Return; }
leave() {
    open_menu 1
    keys Down Down Down Return
    for _ in $(seq 100); do program_running || return 0; sleep 0.1; done
    fail "the game did not close"
}
# record NAME MAP: starts the game recording into NAME.demo, playing MAP.
record() {
    start_program "$game" "$work/play" 'Quorvel！|\[.*' --record "$out/$1.demo" "$2"
    sleep 0.5
}

# The bundled map at the first speed, with a pause in the middle.
record map02-pause "$maps/map02.wad"
pad 8 8 6 8 8 8 4 8 8 2 1 3 8 8
keys p
sleep 2
keys Pause
pad 6 8 8 8 4 8 8 8 8 6 6 8 8
leave

# The speed changed twice mid-game, the map shown.
record first-steps-speeds "$maps/01-first-steps.wad"
toggle_map
pad 8 8 8 4 8 8
speed 2
pad 8 8 6 8 8 8 8 1 1 3
speed 5
pad 8 6 8 8 4 4 8 8 8 8 2
speed 0
pad 8 8 8 6 8
leave

# A death: a small ring full of the fastest enemies, running over a player who stands still.
write_map "$work/play/ring.wad" 30 '###########' '#.........#' '#.#######.#' '#.#######.#' '#.........#'
record ring-death "$work/play/ring.wad"
speed 5
box=$(wait_for_window 'Quorvel ！' 600) || fail "no death message"
close_box "$box"
pad 8 4
leave

# A finish: a corridor walked end to end both ways, and a few steps after the message.
write_map "$work/play/corridor.wad" -1 '##########' '#........#'
record corridor-finish "$work/play/corridor.wad"
pad 8 8 8 8 8 8 8 2 2 2 2 2 2 2 2 2 2 2 2 2 2 8 8 8 8 8 8 8
pad 1 1 1 1 1 1 1 3 3 3 3 3 3 3 3 3 3 3 3 3 3 1 1 1 1 1 1 1
box=$(wait_for_window 'Quorvel ！' 100) || fail "no end message"
close_box "$box"
pad 8 8 2
leave

# View sizes and the map shown and hidden while fast enemies run.
record crossroads-views "$maps/04-crossroads.wad"
speed 4
pad 8 8 6 8 8
view_size 5
pad 8 8 4 8 8 8
toggle_map
view_size 6
pad 8 8 8 6 8 8 3 3
view_size 0
toggle_map
pad 8 8 2 2 8
view_size 2
leave

# The bundled swarm at a fast speed, with keys held as long as the player lives.
record swarm-fast "$maps/12-the-swarm.wad"
speed 3
for _ in 1 2 3; do pad 8 8 6 8 8 4 8 8 2 8 1 8 3 8; done
leave

ls -l "$out"/*.demo
