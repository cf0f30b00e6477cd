#!/usr/bin/env bash
# The maze maker's loop in the real programs: a corridor drawn in the editor is played at once
# with F5 (the user's file untouched, the handed-out map gone with the game); unsaved work
# survives kill -9; a random maze saved with Ctrl+Shift+S is one the game plays; a maze the
# game refuses, played anyway, is named in the game's box by the user's file, not the copy
# (read as a screen reader reads the box, on a private session bus).
[ -n "${MAZE_PRIVATE_BUS:-}" ] ||
    MAZE_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
source "$(dirname "$0")/lib.sh"
editor=$1 game=$2
start_x
# The game is found beside the editor, as in every build tree and when installed: not on PATH.
[ "$(dirname "$(realpath "$game")")" = "$(dirname "$(realpath "$editor")")" ] ||
    fail "the game is not built beside the editor"
export PATH=/usr/bin:/bin
state="$XDG_STATE_HOME/mazeedit"
mkdir "$work/maps"
write_map "$work/maps/walls.wad" 0  # wall everywhere
cp "$work/maps/walls.wad" "$work/walls.before"
start_program "$editor" "$work/maps" 'Maze File' "$work/maps/walls.wad"
sleep 0.3

# A ring of 16 cells: every cell has another far enough away for the enemy.
cell() { echo $(($1 * 8 + 12)) $(($2 * 8 + 12)); }
ring=()
for x in 1 2 3 4 5; do ring+=("$x 1" "$x 5"); done
for y in 2 3 4; do ring+=("1 $y" "5 $y"); done
for c in "${ring[@]}"; do click $(cell $c); done
sleep 0.2
xdotool key F5
played=$(wait_for_window '\[1\] -> \[16\]' 200) || fail "F5 brought no game playing the 16-cell ring"
maps=("$state"/*.play-*.wad)
[ ${#maps[@]} = 1 ] && [ -f "${maps[0]}" ] || fail "no handed-out map in $state"
cmp -s "$work/maps/walls.wad" "$work/walls.before" || fail "playing wrote the user's file"
# EXIT in the game's FILE menu: the handed-out map goes with the game.
read -r gx gy < <(xdotool getwindowgeometry --shell "$played" |
    awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
xdotool mousemove $((gx + 20)) $((gy + 8)) sleep 0.1 click 1
sleep 0.4
keys Up Return
for _ in $(seq 40); do
    [ -e "${maps[0]}" ] || break
    sleep 0.1
done
no_window '\[1\] -> \[16\]' || fail "the game did not close"
[ -e "${maps[0]}" ] && fail "the handed-out map stayed after the game ended"

# An unsaved edit, then kill -9: the next start offers it, and Return restores it.
xdotool windowfocus --sync "$window"
click $(cell 3 3)
sleep 1.5  # a copy is written a second after a change
ls "$state"/*.recovery >/dev/null 2>&1 || fail "no recovery copy a second after the change"
kill -9 "$program_pid"
wait "$program_pid" 2>/dev/null || true
start_program "$editor" "$work/maps" 'Maze File'
box=$(wait_for_window 'zer  idiva  zorivez') || fail "no offer to restore the work"
xdotool windowfocus --sync "$box"
keys Return
sleep 0.5
no_window 'zer  idiva  zorivez' || fail "the offer did not close"
xdotool windowfocus --sync "$window"
shot
for c in "${ring[@]}"; do
    [ "$(pixel $(cell $c))" = 000000 ] || fail "restored work lacks the floor at $c"
done
# 3 3 is floor inside the ring, cut off from it: tinted.
[ "$(pixel $(cell 3 3))" = E8402C ] || fail "restored work lacks the cut-off floor at 3 3"
[ "$(pixel $(cell 2 2))" = 808000 ] || fail "restored work has floor at 2 2"
# Unsaved: closing asks.
xdotool key ctrl+w
box=$(wait_for_window 'zer  idiva  zorivez') || fail "the restored work is not marked unsaved"
xdotool windowfocus --sync "$box"
keys Escape
sleep 0.3
xdotool windowfocus --sync "$window"

# Ctrl+G, then Save As (Ctrl+Shift+S): the game plays the saved random maze.
xdotool key ctrl+g
sleep 0.4
xdotool key ctrl+shift+s
box=$(wait_for_window '名前を付けて保存') || fail "no Save dialog"
xdotool windowfocus --sync "$box"
xdotool type --delay 20 "$work/maps/random.wad"
keys Return
sleep 0.5
no_window 'zer  idiva  zorivez' || fail "the random maze raised a warning before saving"
[ "$(stat -c %s "$work/maps/random.wad")" = 613 ] || fail "the random maze was not saved"
kill "$program_pid"
start_program "$game" "$work/maps" '\[1\] -> \[[0-9]*\]' "$work/maps/random.wad"
no_window 'Quorvel ！' || fail "the game refused the random maze"
kill "$program_pid"

# F5 on a maze of wall, "play it anyway": the game refuses it in a box that names the user's
# file. The game inherits the editor's accessibility, so the box's words can be read back.
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is missing"
start_accessibility_bus
export XDG_STATE_HOME="$work/state-refused"
printf '#!/bin/sh\nQT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec "%s" "$@"\n' "$(realpath "$editor")" \
    >"$work/mazeedit"
chmod +x "$work/mazeedit"
start_program "$work/mazeedit" "$work/maps" 'Maze File' "$work/maps/walls.wad"
xdotool key F5
box=$(wait_for_window 'zer  idiva  zorivez') || fail "F5 did not ask about a maze of wall"
xdotool windowfocus --sync "$box"
keys alt+y
refusal=$(wait_for_window 'Quorvel ！' 200) || fail "the game did not refuse the maze of wall"
pids+=("$(xdotool getwindowpid "$refusal")")
said=$(/usr/bin/python3 "$(dirname "$0")/window_text.py" 'Quorvel ！') ||
    fail "no words in the game's box"
[[ "$said" == *$'\n'"$work/maps/walls.wad"$'\n'* && "$said" != *.play-* ]] ||
    fail "the game's box does not name the maze being edited: $said"
echo "editor_play: passed"
