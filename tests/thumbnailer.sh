#!/usr/bin/env bash
# The thumbnailer as the desktop runs it: a PNG of the fitting size for a map; nothing, and a
# non-zero exit, for anything that is not a readable 613-byte map (without waiting on a FIFO).
set -uo pipefail
thumbnailer=$1 source=$2
work=$(mktemp -d /tmp/maze-thumbnailer-XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
for size in 64 128 256 512; do
    "$thumbnailer" "$size" "$source/maps/map02.wad" "$work/$size.png" || fail "size $size failed"
    got=$(identify -format '%wx%h' "$work/$size.png" 2>/dev/null)
    cell=$((size / 29))
    [ "$got" = "$((29 * cell))x$((21 * cell))" ] || fail "size $size gave '$got'"
done
# Below one pixel a cell: the smallest whole picture.
for size in 1 16 28; do
    "$thumbnailer" "$size" "$source/maps/map02.wad" "$work/small.png" || fail "size $size failed"
    got=$(identify -format '%wx%h' "$work/small.png" 2>/dev/null)
    [ "$got" = 29x21 ] || fail "size $size gave '$got'"
done
# The output name byte for byte, and a link there replaced rather than written through.
name=$'caf\xe9.png'
"$thumbnailer" 64 "$source/maps/map02.wad" "$work/$name" || fail "a name that is no UTF-8 failed"
[ -f "$work/$name" ] && [ "$(ls "$work" | grep -c '^caf')" = 1 ] || fail "no file named in those bytes: $(ls "$work")"
echo keep >"$work/target"
ln -s "$work/target" "$work/linked.png"
"$thumbnailer" 64 "$source/maps/map02.wad" "$work/linked.png" || fail "writing over a link failed"
[ "$(cat "$work/target")" = keep ] || fail "the thumbnail was written through a link"
[ ! -L "$work/linked.png" ] && identify "$work/linked.png" >/dev/null 2>&1 || fail "the link was not replaced"
ls -a "$work" | grep -q mazegame-thumbnail && fail "a temporary file was left"
head -c 612 "$source/maps/map02.wad" >"$work/short.wad"
mkdir "$work/folder.wad"
mkfifo "$work/pipe.wad"
for input in short.wad folder.wad pipe.wad missing.wad; do
    out="$work/out-$input.png"
    timeout 10 "$thumbnailer" 128 "$work/$input" "$out" 2>/dev/null
    status=$?
    [ "$status" != 0 ] && [ "$status" != 124 ] || fail "$input: exit $status"
    [ ! -e "$out" ] || fail "$input: a thumbnail was written"
done
[ $failed = 0 ] && echo "thumbnailer: every check passed"
exit $failed
