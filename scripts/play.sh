#!/usr/bin/env bash
# Builds both programs (release) into build/release/bin and starts one of them (the game by
# default) in maps/, where Start finds map02.wad; the editor's F5 finds the game beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" play
(cd "$root" && cmake --preset release >/dev/null)
cmake --build "$root/build/release" --target mazegame mazeedit
cd "$root/maps"
exec "$root/build/release/bin/${1:-mazegame}"
