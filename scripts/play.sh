#!/usr/bin/env bash
# Builds the game (release) and starts it in maps/, where START finds map02.wad.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" play
(cd "$root" && cmake --preset release >/dev/null)
cmake --build "$root/build/release" --target "${1:-mazegame}"
cd "$root/maps"
exec "$root/build/release/${2:-game/window}/${1:-mazegame}"
