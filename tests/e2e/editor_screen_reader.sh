#!/usr/bin/env bash
# The grid as a screen reader hears it, through a real AT-SPI client on a private session bus:
# Tab to the grid, Right, Right, Down focus the cell at column 3, row 2 and say what it is;
# Space changes its name to the new kind. The program is announced by the editor's name, and
# its window is a frame.
[ -n "${MAZE_PRIVATE_BUS:-}" ] ||
    MAZE_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
editor=$1
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is missing"
start_x
start_accessibility_bus
heard="$work/heard.txt"
/usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$heard" 2>"$work/reader.log" &
pids+=($!)
for _ in $(seq 100); do grep -q listening "$heard" 2>/dev/null && break; sleep 0.05; done
grep -q listening "$heard" 2>/dev/null || fail "the reader did not start: $(cat "$work/reader.log")"

# since_mark: what the reader heard since mark_heard.
mark_heard() { mark=$(wc -l <"$heard"); }
since_mark() { tail -n +$((mark + 1)) "$heard"; }
# wait_heard PATTERN [TRIES]: waits up to five seconds (or TRIES twentieths of one) for a line
# heard since the mark to match.
wait_heard() {
    for _ in $(seq "${2:-100}"); do
        since_mark | grep -qE "$1" && return 0
        sleep 0.05
    done
    return 1
}

# The editor in English, with its accessibility on as under a screen reader.
printf '#!/bin/sh\nQT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=en_US.UTF-8 exec "%s" "$@"\n' \
    "$(realpath "$editor")" >"$work/mazeedit"
chmod +x "$work/mazeedit"
mark_heard
start_program "$work/mazeedit" "$work" 'Maze Editor'
sleep 0.5
for _ in $(seq 8); do
    xdotool key Tab
    wait_heard $'^focus:\t0\ttable\tMaze grid\t' 10 && break
done
wait_heard $'^focus:\t0\ttable\tMaze grid\tMaze Editor\tframe$' ||
    fail "Tab never reached the grid, or the program is not announced as Maze Editor in a frame: $(since_mark)"
mark_heard
keys Right Right Down
wait_heard $'^focus:\t0\ttable cell\tColumn 3, row 2: floor\t' ||
    fail "Right Right Down: no focus on column 3, row 2: $(since_mark)"
# Each move is heard once, on its own cell.
[ "$(since_mark | grep -c '^focus:')" = 3 ] || fail "not one focus event a move: $(since_mark)"
mark_heard
keys space
wait_heard $'^object:property-change:accessible-name\t0\ttable cell\tColumn 3, row 2: wall\t' ||
    fail "Space: the reader did not hear the cell turn to wall: $(since_mark)"
mark_heard
keys space
wait_heard $'accessible-name\t0\ttable cell\tColumn 3, row 2: floor\t' ||
    fail "Space again: the reader did not hear the cell turn back to floor: $(since_mark)"
# A tool's action is heard on the cursor's cell, what it did first: Shift held over three
# arrows paints one stroke of four cells; the fill tool's Return tells how many it filled.
mark_heard
xdotool keydown shift key --delay 150 Right Right Right keyup shift
wait_heard $'^focus:\t0\ttable cell\t4 cells painted. Column 6, row 2: wall\t' ||
    fail "Shift+Right three times: the stroke was not told: $(since_mark)"
mark_heard
keys f Left Return
wait_heard $'^focus:\t0\ttable cell\t4 cells filled. Column 5, row 2: floor\t' ||
    fail "the fill was not told: $(since_mark)"
grep -q 'ValueChanged event' "$work/program.log" && fail "Qt dropped an event: $(cat "$work/program.log")"
echo "editor_screen_reader: passed"
