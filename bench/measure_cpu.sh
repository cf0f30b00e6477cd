#!/usr/bin/env bash
# Measures what the programs cost on a desktop, under Xvfb, as the README reports it:
#   game moving    CPU of the game at the full-window size with 31 enemies at the fastest
#                  speed, the player stepping and turning five times a second, restarted
#                  whenever the player dies (user + system time over the run)
#   game standing  the same with the player standing still
#   editor idle    the editor at rest: CPU and voluntary context switches (wake-ups)
#   bash bench/measure_cpu.sh GAME EDITOR [SECONDS]   (60 by default; a release build)
source "$(dirname "$0")/../tests/e2e/lib.sh"
game=$1 editor=$2 seconds=${3:-60}
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
wakeups() { awk '/^voluntary_ctxt_switches/{print $2}' "/proc/$1/status"; }

mkdir "$work/play"
cp "$(dirname "$0")/../maps/map02.wad" "$work/play/map02.wad"
printf '\x1e\x00\x00\x00' | dd of="$work/play/map02.wad" bs=1 seek=609 conv=notrunc 2>/dev/null
start_x
start_program "$game" "$work/play" 'Quorvel！'
open_menu 2
keys Down Down Right Up Return  # the fastest enemies
open_menu 2
keys Up Right Up Return  # the full window
start_game() {
    open_menu 1
    keys Down Down Return
}
start_game
play() {  # moving: yes or no
    local end=$((SECONDS + seconds)) i=0
    local steps=(8 8 8 6 8 8 4 8 2 8 8 6 6 8 8 4)
    while [ $SECONDS -lt $end ]; do
        if box=$(wait_for_window 'Quorvel ！' 1); then  # died: start again
            close_box "$box"
            start_game
        fi
        [ "$1" = yes ] && pad "${steps[$((i++ % ${#steps[@]}))]}" || sleep 0.25
    done
}
for moving in yes no; do
    before=$(cpu_ticks "$program_pid")
    play $moving
    after=$(cpu_ticks "$program_pid")
    echo "game $([ $moving = yes ] && echo moving || echo standing): $((after - before)) ticks in ${seconds} s = $(awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" 'BEGIN{printf "%.2f", 100 * t / hz / s}') % of one core"
done
kill "$program_pid"

start_program "$editor" "$work/play" 'Maze File'
sleep 2
before=$(cpu_ticks "$program_pid") woken=$(wakeups "$program_pid")
sleep 20
echo "editor idle: $(($(cpu_ticks "$program_pid") - before)) ticks of CPU and $(($(wakeups "$program_pid") - woken)) wake-ups in 20 s"
