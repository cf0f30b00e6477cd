#!/usr/bin/env bash
# Builds both programs into build/debug/bin, the tree scripts/test.sh builds and tests, so that
# the README's commands in any order build them once, and starts one of them (the game by
# default) in maps/, where Start finds map02.wad; the editor's F5 finds the game beside it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" play
# One compiler cache for every clone of the project, as the test command uses.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
(cd "$root" && cmake --preset debug >/dev/null)
cmake --build "$root/build/debug" --target mazegame mazeedit
cd "$root/maps"
exec "$root/build/debug/bin/${1:-mazegame}"
