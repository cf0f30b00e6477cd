#!/usr/bin/env bash
# --record onto a place that goes away during the game: the folder removed, or its disk full.
# Closing the window says "PATH: cannot be written (REASON)" in a box over it and in one line
# on standard error, and the game ends with exit status 1.
source "$(dirname "$0")/lib.sh"
game=$1
small="$work/small"
trap 'mountpoint -q "$small" && umount "$small"; cleanup' EXIT
start_x
mkdir "$work/play"
write_map "$work/play/map.wad" -1 '#######' '#.....#' '#.....#' '#######'

# lost DEMO REASON ACTION: records into DEMO, does ACTION during the game, closes the window.
lost() {
    start_program "$game" "$work/play" '\[.*' --record "$1" map.wad
    pad 8 6 8
    "$3"
    open_menu 1
    keys Down Down Down Return
    local box
    box=$(wait_for_window 'Quorvel ！') || fail "no box over the window for $1"
    close_box "$box"
    local status=0
    for _ in $(seq 100); do program_running || break; sleep 0.1; done
    wait "$program_pid" || status=$?
    [ "$status" = 1 ] || fail "--record $1 lost its demo and exited $status"
    grep -qxF "$1: cannot be written ($2)" "$work/program.log" ||
        fail "--record $1 did not say why: $(cat "$work/program.log")"
    [ -e "$1" ] && fail "$1 is there"
    return 0
}

mkdir "$work/gone"
remove_folder() { rm -rf "$work/gone"; }
lost "$work/gone/x.demo" "No such file or directory" remove_folder

if [ "$(id -u)" != 0 ]; then
    echo "game_demo_lost: a full disk not tried: mounting a small file system needs root"
elif ! mkdir "$small" || ! mount -t tmpfs -o size=64k tmpfs "$small" 2>/dev/null; then
    echo "game_demo_lost: a full disk not tried: this machine mounts no tmpfs"
else
    fill_disk() { dd if=/dev/zero of="$small/fill" bs=4k 2>/dev/null || true; }
    lost "$small/x.demo" "No space left on device" fill_disk
fi

# Written as asked: exit status 0.
start_program "$game" "$work/play" '\[.*' --record "$work/play/kept.demo" map.wad
pad 8 6
open_menu 1
keys Down Down Down Return
status=0
for _ in $(seq 100); do program_running || break; sleep 0.1; done
wait "$program_pid" || status=$?
[ "$status" = 0 ] || fail "a demo written exited $status"
[ -s "$work/play/kept.demo" ] || fail "no demo written"
echo "game_demo_lost: passed"
