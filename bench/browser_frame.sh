#!/usr/bin/env bash
# The renderer's time per frame in the browser page against the native build, in one run on
# this machine (browser_frame.py). Builds the page with its test module into build/web-frames;
# maze_bench comes from the bench tree:
#   cmake --preset bench && cmake --build build/bench --target maze_bench
#   bash bench/browser_frame.sh [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=$root/build/bench/bin/maze_bench
[ -x "$bench" ] || { echo "$bench not found: cmake --build build/bench --target maze_bench" >&2; exit 1; }
site=$root/build/web-frames
bash "$root/web/build.sh" "$site" --tests >/dev/null
cp "$root"/bench/web/frames.html "$root"/bench/web/frames.js "$site/"
exec python3 "$root/bench/browser_frame.py" "$bench" "${1:-5}" "$site"
