#!/usr/bin/env bash
# The committed pictures and maps are what their generators make today.
set -uo pipefail
makepictures=$1 makemaps=$2 source=$3
work=$(mktemp -d /tmp/maze-generated-XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir "$work/art" "$work/maps"
"$makepictures" "$work/art" && "$makemaps" "$work/maps" || { echo "FAIL: a generator failed"; exit 1; }
failed=0
for made in "$work"/art/* "$work"/maps/*; do
    kind=$(basename "$(dirname "$made")")
    committed="$source/$([ "$kind" = art ] && echo game/picture/art || echo maps)/${made##*/}"
    cmp -s "$made" "$committed" || { echo "FAIL: ${made##*/} differs from what its generator makes"; failed=1; }
done
[ $failed = 0 ] && echo "generated_files: every picture and map is as generated"
exit $failed
