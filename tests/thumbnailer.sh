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
    cell=$((size / 29 >= 8 ? size / 29 / 8 * 8 : size / 29))
    [ "$got" = "$((29 * cell))x$((21 * cell))" ] || fail "size $size gave '$got'"
done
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
