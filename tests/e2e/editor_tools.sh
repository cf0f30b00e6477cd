#!/usr/bin/env bash
# The editor's tools with a real pointer: a stroke painted and undone in one step, a line, a
# room whose inside is then cut off and tinted, a fill, a copy and a paste, and a wall stroke
# that cuts a column off; after each, every cell of the screenshot is checked.
source "$(dirname "$0")/lib.sh"
editor=$1
start_x
start_program "$editor" "$work" 'Maze File'
sleep 0.3

# at X Y: the middle of a cell's square, on the screen.
at() { echo $((window_x + $1 * 8 + 12)) $((window_y + $2 * 8 + 12)); }
# drag X1 Y1 X2 Y2 [STEPS]: press, move there in a few samples (gaps between them), release.
drag() {
    local steps=${5:-3} i
    xdotool mousemove $(at "$1" "$2") mousedown 1
    for i in $(seq "$steps"); do
        xdotool mousemove $(at $(($1 + ($3 - $1) * i / steps)) $(($2 + ($4 - $2) * i / steps)))
        sleep 0.05
    done
    xdotool mouseup 1
    sleep 0.3
}
# The cells as the screenshot shows them, a row a line: '#' wall, '.' floor, '!' floor tinted
# as cut off, '?' anything else.
shown_cells() {
    shot
    convert "$work/shot.png" -depth 8 rgb:- | /usr/bin/python3 -c '
import sys
width = int(sys.argv[1]); data = sys.stdin.buffer.read()
kinds = {(0x80, 0x80, 0): "#", (0, 0, 0): ".", (0xE8, 0x40, 0x2C): "!"}
for y in range(21):
    row = ""
    for x in range(29):
        i = ((y * 8 + 12) * width + x * 8 + 12) * 3
        row += kinds.get(tuple(data[i:i + 3]), "?")
    print(row)' "$(identify -format %w "$work/shot.png")"
}
# expected OP...: the open field with each OP applied: "wall X Y", "tint X Y", "floor X Y".
expected() {
    /usr/bin/python3 -c '
import sys
grid = [["#" if x in (0, 28) or y in (0, 20) else "." for x in range(29)] for y in range(21)]
for op in sys.argv[1:]:
    kind, x, y = op.split()
    grid[int(y)][int(x)] = {"wall": "#", "tint": "!", "floor": "."}[kind]
print("\n".join("".join(row) for row in grid))' "$@"
}
check() {
    local name=$1
    shift
    local want got
    # The pointer off the grid: a fill's preview under it would cover the cells.
    xdotool mousemove $((window_x + 300)) $((window_y + 236))
    sleep 0.2
    want=$(expected "$@")
    got=$(shown_cells)
    [ "$got" = "$want" ] || fail "$name: the grid shows
$got
instead of
$want"
}
check "the open field"
drag 3 5 20 5 4
stroke=()
for x in $(seq 3 20); do stroke+=("wall $x 5"); done
check "a stroke along row 5" "${stroke[@]}"
xdotool key ctrl+z
sleep 0.3
check "one Ctrl+Z after the stroke"

xdotool key l
drag 3 3 9 9
line=()
for i in $(seq 3 9); do line+=("wall $i $i"); done
check "a line" "${line[@]}"

xdotool key r
drag 12 2 16 6
room=()
for x in $(seq 12 16); do room+=("wall $x 2" "wall $x 6"); done
for y in 3 4 5; do room+=("wall 12 $y" "wall 16 $y"); done
pocket=()
for x in 13 14 15; do for y in 3 4 5; do pocket+=("tint $x $y"); done; done
check "a room, its inside tinted as cut off" "${line[@]}" "${room[@]}" "${pocket[@]}"

xdotool key f
xdotool mousemove $(at 14 4) click 1
sleep 0.3
block=()
for x in $(seq 12 16); do for y in $(seq 2 6); do block+=("wall $x $y"); done; done
check "the room filled" "${line[@]}" "${block[@]}"

xdotool key s
drag 12 2 16 6
xdotool key ctrl+c
xdotool mousemove $(at 20 12)
xdotool key ctrl+v
sleep 0.2
xdotool click 1
sleep 0.3
pasted=()
for x in $(seq 20 24); do for y in $(seq 12 16); do pasted+=("wall $x $y"); done; done
check "the block copied and pasted" "${line[@]}" "${block[@]}" "${pasted[@]}"

# A wall stroke down column 26 cuts column 27 off.
xdotool key p
drag 26 1 26 19 2
cut=()
for y in $(seq 1 19); do cut+=("wall 26 $y" "tint 27 $y"); done
check "column 27 cut off by a stroke" "${line[@]}" "${block[@]}" "${pasted[@]}" "${cut[@]}"
echo "editor_tools: passed"
