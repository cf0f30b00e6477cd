#!/usr/bin/env bash
# Builds the Debian package (build/package/mazegame_*.deb); install it with
#   sudo apt install ./build/package/mazegame_1.0.0_amd64.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" play
cmake -S "$root" -B "$root/build/package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=OFF -DMAZE_BUILD_BENCH=OFF >/dev/null
cmake --build "$root/build/package"
cd "$root/build/package" && cpack -G DEB
