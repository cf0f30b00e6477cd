#!/usr/bin/env bash
# Work restored after kill -9 still knows what its file held: another program's save made
# while the editor was down is not replaced unasked, and the restored work is kept in a copy
# of its own before the old copy goes.
source "$(dirname "$0")/lib.sh"
editor=$1
start_x
state="$XDG_STATE_HOME/mazeedit"
mkdir "$work/maps"
file="$work/maps/x.wad"
write_map "$file" 0 '#######' '#.....#' '#.###.#' '#.###.#' '#.###.#' '#.....#' '#######'
cell() { echo $(($1 * 8 + 12)) $(($2 * 8 + 12)); }

start_program "$editor" "$work/maps" 'Maze File' "$file"
sleep 0.3
click $(cell 3 3)
sleep 1.5  # a copy is written a second after a change
before=("$state"/*.recovery)
[ -f "${before[0]}" ] || fail "no recovery copy a second after the change"
kill -9 "$program_pid"
wait "$program_pid" 2>/dev/null || true

# Another program saves the file while the editor is down.
write_map "$file" 0 '#########' '#.......#' '#########'
cp "$file" "$work/theirs.wad"

start_program "$editor" "$work/maps" 'Maze File'
box=$(wait_for_window 'zer  idiva  zorivez') || fail "no offer to restore the work"
xdotool windowfocus --sync "$box"
keys Return
sleep 0.5
after=("$state"/*.recovery)
[ ${#after[@]} = 1 ] && [ -f "${after[0]}" ] && [ "${after[0]}" != "${before[0]}" ] ||
    fail "the restored work is not kept in a copy of its own: ${after[*]}"

# Save, through the button and the name it offers: the editor asks before replacing the other
# program's save, and No (the default) keeps it.
xdotool windowfocus --sync "$window"
click 300 51
box=$(wait_for_window '名前を付けて保存') || fail "no Save dialog"
xdotool windowfocus --sync "$box"
keys Return
sleep 0.3
keys alt+y  # Qt's dialog asks before replacing an existing file: Yes
box=$(wait_for_window 'zer  idiva  zorivez') || fail "the save replaced another program's save unasked"
xdotool windowfocus --sync "$box"
keys Return
sleep 0.3
cmp -s "$file" "$work/theirs.wad" || fail "cancelling the save changed the file"
echo "editor_restore: passed"
