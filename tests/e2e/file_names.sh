#!/usr/bin/env bash
# A map whose name is no valid UTF-8 plays and opens from the command line, and the editor's
# Ctrl+S writes that very file with no window opened; two editor processes on one file: the
# second save asks first, through Save As and through Ctrl+S alike.
source "$(dirname "$0")/lib.sh"
game=$1 editor=$2
start_x
mkdir "$work/maps"
name=$'caf\xe9.wad'
file="$work/maps/$name"
write_map "$file" 0 '#######' '#.....#' '#.###.#' '#.###.#' '#.###.#' '#.....#' '#######'
cell() { echo $(($1 * 8 + 12)) $(($2 * 8 + 12)); }
byte() { od -An -tu1 -j "$2" -N1 "$1" | tr -d ' '; }
# save_over WHO: Ctrl+Shift+S, Return on the name the Save dialog offers, Yes to replacing it.
save_over() {
    xdotool key ctrl+shift+s
    box=$(wait_for_window '名前を付けて保存') || fail "no Save dialog in the $1 editor"
    xdotool windowfocus --sync "$box"
    keys Return
    sleep 0.3
    keys alt+y  # Qt's dialog asks before replacing an existing file: Yes
    sleep 0.5
}

start_program "$game" "$work/maps" '\[1\] -> \[16\]' "$file"
kill "$program_pid"

start_program "$editor" "$work/maps" 'Maze File' "$name"
sleep 0.3
shot
[ "$(pixel $(cell 2 2))" = 808000 ] && [ "$(pixel $(cell 1 1))" = 000000 ] ||
    fail "the editor did not open $name"
click $(cell 2 2)
windows=$(xdotool search --onlyvisible --name '.' | wc -l)
xdotool key ctrl+s
for _ in $(seq 40); do
    [ "$(byte "$file" $((2 * 21 + 2)))" = 6 ] && break
    sleep 0.05
done
[ "$(byte "$file" $((2 * 21 + 2)))" = 6 ] || fail "Ctrl+S did not write $name"
sleep 0.3
[ "$(xdotool search --onlyvisible --name '.' | wc -l)" = "$windows" ] ||
    fail "Ctrl+S on an opened file opened a window"
[ "$(ls "$work/maps" | wc -l)" = 1 ] || fail "the save made another file: $(ls "$work/maps")"
kill "$program_pid"

# Two editors on one file: B saves, then A's save asks before replacing B's.
plain="$work/maps/shared.wad"
write_map "$plain" 0 '#######' '#.....#' '#.###.#' '#.###.#' '#.###.#' '#.....#' '#######'
start_program "$editor" "$work/maps" 'Maze File' "$plain"
first=$window first_pid=$program_pid first_x=$window_x first_y=$window_y
start_program "$editor" "$work/maps" 'Maze File' "$plain"
click $(cell 3 1)
save_over second
[ "$(byte "$plain" $((3 * 21 + 1)))" = 0 ] || fail "the second editor's save did not land"
kill "$program_pid"
window=$first program_pid=$first_pid window_x=$first_x window_y=$first_y
xdotool windowfocus --sync "$window"
# With no unsaved work, the first editor offers to read the file again; No keeps its maze.
box=$(wait_for_window 'zer  idiva  zorivez') || fail "no offer to reload the changed file"
xdotool windowfocus --sync "$box"
keys Tab Return  # No
sleep 0.3
xdotool windowfocus --sync "$window"
click $(cell 2 2)
xdotool key ctrl+s  # its own file: no dialog, but the question
box=$(wait_for_window 'zer  idiva  zorivez') || fail "the first editor replaced the other's save unasked"
xdotool windowfocus --sync "$box"
keys Return  # No, the default
sleep 0.3
[ "$(byte "$plain" $((3 * 21 + 1)))" = 0 ] && [ "$(byte "$plain" $((2 * 21 + 2)))" = 0 ] ||
    fail "cancelling the save changed the file"
echo "file_names: passed"
