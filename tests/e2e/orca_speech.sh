#!/usr/bin/env bash
# What Orca, the screen reader people use, says (read back from its debug log, speech going to
# speech-dispatcher's dummy output): in the editor's grid each arrow key speaks the one cell
# moved to and Space or Return the cell's new kind, then the check line's new counts; the tool
# keys, undo and redo, and a random maze are told as notifications, and Tab reaches the check
# line; in the game the arrow keys play while Orca
# runs, and each new count, the pause, its end, the end of the game and a life lost are spoken.
[ -n "${MAZE_PRIVATE_BUS:-}" ] ||
    MAZE_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
editor=$1 game=$2
command -v orca >/dev/null || fail "orca is missing (scripts/install-deps.sh test)"
start_x
start_accessibility_bus

mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' \
    >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
log="$work/orca.log"
# Orca writes its debug log in 8 KiB blocks, so the last words could wait there for the next
# event; started with that one file line-buffered, each line is in the file once written.
# Orca kills (with --replace) or gives way to every other Orca of this user, a screen reader in
# use among them; this one lives on a bus and a display of its own, so it does neither.
HOME=$work /usr/bin/python3 - --user-prefs "$work/orca" --debug-file="$log" \
    >"$work/orca.out" 2>&1 <<'PYTHON' &
import builtins, runpy, sys
sys.argv[0] = "/usr/bin/orca"
log = next(word.split("=", 1)[1] for word in sys.argv if word.startswith("--debug-file="))
plain_open = builtins.open
def open_log_by_lines(file, mode="r", *rest, **named):
    if file == log and "w" in mode:
        named["buffering"] = 1
    return plain_open(file, mode, *rest, **named)
builtins.open = open_log_by_lines
main = runpy.run_path("/usr/bin/orca", run_name="orca_in_test")["main"]
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
PYTHON
pids+=($!)

# said: every utterance so far, one a line; mark_said and since_mark: those after the mark.
said() {
    [ -f "$log" ] && sed -n "s/^.* - SPEECH OUTPUT: '\\(.*\\)' *{'established.*$/\\1/p" "$log"
    true
}
mark_said() { mark=$(said | wc -l); }
since_mark() { said | tail -n +$((mark + 1)); }
# wait_said TEXT [TRIES]: waits up to ten seconds (or TRIES tenths of one) for TEXT to be said
# since the mark, whole; wait_said_like the same for a whole line matching the extended PATTERN.
wait_said() { wait_for_line -F "$@"; }
wait_said_like() { wait_for_line -E "$@"; }
wait_for_line() {
    for _ in $(seq "${3:-100}"); do
        since_mark | grep -qx "$1" -- "$2" && return 0
        sleep 0.1
    done
    return 1
}
# A failure keeps Orca's log for a look.
orca_fail() {
    cp "$log" "/tmp/maze-orca-failure-$$.log" 2>/dev/null &&
        echo "Orca's log: /tmp/maze-orca-failure-$$.log" >&2
    fail "$@"
}
mark_said
wait_said 'Screen reader on.' 300 || orca_fail "Orca did not start: $(tail -5 "$work/orca.out")"

# Both programs in English, with their accessibility on as under a screen reader.
for program in editor game; do
    printf '#!/bin/sh\nQT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=en_US.UTF-8 exec "%s" "$@"\n' \
        "$(realpath "${!program}")" >"$work/$program"
    chmod +x "$work/$program"
done

# key KEY TEXT: presses KEY and waits until Orca says TEXT, and nothing else of the grid's
# cells: one cell a key, never a row.
key() {
    mark_said
    xdotool key "$1"
    wait_said "$2" || orca_fail "$1: Orca did not say '$2' but: $(since_mark)"
    sleep 0.3
    [ "$(since_mark | grep -c '^Column')" = 1 ] || orca_fail "$1: more than one cell said: $(since_mark)"
    echo "$1: $(since_mark | tr '\n' ' ')"
}

start_program "$work/editor" "$work" 'Maze Editor'
# Tab from control to control, each spoken before the next Tab, until the grid is.
for _ in $(seq 8); do
    mark_said
    xdotool key Tab
    for _ in $(seq 100); do
        since_mark | grep -qE '^(.* button\.|Maze grid\.)$' && break
        sleep 0.1
    done
    wait_said 'Maze grid.' 1 && break
done
wait_said 'Maze grid.' 1 || orca_fail "Tab never reached the grid: $(since_mark)"
key Right 'Column 2, row 1: floor.'
key Right 'Column 3, row 1: floor.'
key Down 'Column 3, row 2: floor.'
key Up 'Column 3, row 1: floor.'
key Left 'Column 2, row 1: floor.'
key Down 'Column 2, row 2: floor.'
key space 'Column 2, row 2: wall.'
# The check line's counts changed: told after the cell, once.
wait_said 'notification Maze check: 512 floor cells, none cut off, room for the enemies.' ||
    orca_fail "the check line was not told: $(since_mark)"
key Return 'Column 2, row 2: floor.'
wait_said 'notification Maze check: 513 floor cells, none cut off, room for the enemies.' ||
    orca_fail "the check line was not told again: $(since_mark)"

# said_after KEY TEXT: presses KEY and waits until Orca says TEXT (a line of its own).
said_after() {
    mark_said
    xdotool key "$1"
    wait_said "$2" || orca_fail "$1: Orca did not say '$2' but: $(since_mark)"
    echo "$1: $(since_mark | tr '\n' ' ')"
}
said_after l 'notification Line tool.'
said_after r 'notification Rectangle tool.'
said_after f 'notification Fill tool.'
said_after s 'notification Select tool.'
said_after p 'notification Pen tool.'
said_after ctrl+z 'notification Undone: 1 cell.'
said_after ctrl+shift+z 'notification Redone: 1 cell.'
said_after ctrl+z 'notification Undone: 1 cell.'
said_after ctrl+z 'notification Undone: 1 cell.'
said_after ctrl+z 'notification Nothing to undo.'
# A random maze with its seed, then the check line with its new counts.
mark_said
xdotool key ctrl+g
for _ in $(seq 100); do
    since_mark | grep -qE '^notification Random maze made, seed [0-9]+\.?$' &&
        since_mark | grep -qE '^notification Maze check: [0-9]+ floor cells, ' && break
    sleep 0.1
done
since_mark | grep -qE '^notification Random maze made, seed [0-9]+\.?$' ||
    orca_fail "the random maze was not said: $(since_mark)"
since_mark | grep -qE '^notification Maze check: [0-9]+ floor cells, ' ||
    orca_fail "the random maze's check was not said: $(since_mark)"
echo "ctrl+g: $(since_mark | tr '\n' ' ')"
# Tab from the grid through the play, random and tool buttons reaches the check line, read with
# its words.
for _ in $(seq 8); do
    mark_said
    xdotool key Tab
    for _ in $(seq 100); do
        since_mark | grep -qE '(button|Maze check)' && break
        sleep 0.1
    done
    since_mark | grep -q 'Maze check' && break
done
since_mark | grep -qE 'Maze check.*[0-9]+ floor cells' ||
    orca_fail "Tab did not reach the check line with its words: $(since_mark)"
echo "Tab to the check line: $(since_mark | tr '\n' ' ')"
kill "$program_pid"

# The game on a corridor of two cells and no enemy: START plays map02.wad from the folder it
# was started in. A step into the other cell finishes it, whatever the player faces.
write_map "$work/map02.wad" -1 '####' '#..#'
start_program "$work/game" "$work" 'Quorvel!'
mark_said
xdotool key ctrl+n
wait_said 'notification [1] -> [2]' || orca_fail "the start was not said: $(since_mark)"
mark_said
xdotool key p
wait_said 'notification [1] -> [2] [paused]' || orca_fail "the pause was not said: $(since_mark)"
mark_said
xdotool key p
wait_said 'notification [1] -> [2]' || orca_fail "the resume was not said: $(since_mark)"
mark_said
for arrow in Up Down comma period; do
    xdotool key "$arrow"
    wait_said 'notification [2] -> [2]' 5 && break
done
wait_said 'notification [2] -> [2]' || orca_fail "the arrow keys did not walk under Orca: $(since_mark)"
wait_said 'Finished!' || orca_fail "the end of the game was not said: $(since_mark)"
echo "Orca said in the game: $(since_mark | tr '\n' ' ')"
kill "$program_pid"

# A life lost, in a game of its own (Orca ends the words with a full stop): a ring of sixteen
# cells round a block of wall, where four enemies walk the only corridor the player stands in,
# so one reaches the player within seconds of START.
write_map "$work/map02.wad" 3 '#######' '#.....#' '#.###.#' '#.###.#' '#.###.#' '#.....#' \
    '#######'
start_program "$work/game" "$work" 'Quorvel!'
mark_said
xdotool key ctrl+n
wait_said 'notification [1] -> [16]' || orca_fail "the second game did not start: $(since_mark)"
# Every life lost is heard, in order, though two enemies can take two lives in one tick.
wait_said 'notification A life lost: 0 lives left.' 900 ||
    orca_fail "the last life lost was not said: $(since_mark)"
heard=$(since_mark | sed -n 's/^notification A life lost: \([0-9]\) li[fv]es\? left\.$/\1/p' | tr -d '\n')
[ "$heard" = 43210 ] || orca_fail "the lives lost were heard as $heard, not 43210: $(since_mark)"
echo "Orca said of the lives lost: $(since_mark | grep -F 'life lost' | tr '\n' ' ')"
echo "orca_speech: passed"
