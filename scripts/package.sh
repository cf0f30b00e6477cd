#!/usr/bin/env bash
# Builds the Debian package the Debian way, in a clean copy of the source tree:
#   build/package/mazegame_1.0.0_amd64.deb (and its -dbgsym package), and the source package
#   build/package/mazegame_1.0.0.dsc
# Install it with: sudo apt install ./build/package/mazegame_1.0.0_amd64.deb
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" package
out="$root/build/package"
rm -rf "$out"
mkdir -p "$out/src"
# The files git knows, as they are in the work tree; a tree without git is copied whole.
if git -C "$root" rev-parse --git-dir >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        tar --null --ignore-failed-read -T - -cf -) | tar -xf - -C "$out/src"
else
    (cd "$root" && tar --exclude=./build --exclude=./.git -cf - .) | tar -xf - -C "$out/src"
fi
# The source package from the clean copy, then the binary packages.
(cd "$out" && dpkg-source -b src)
cd "$out/src"
# The user's own options stand; a parallel build only where they name none.
options=${DEB_BUILD_OPTIONS:-}
[[ " $options " == *" parallel="* ]] || options="${options:+$options }parallel=$(nproc)"
# debhelper gives the build a home of its own; the compiler cache stays the user's, keyed on
# paths inside the copy, so the next package build of the same sources compiles nothing again.
if command -v ccache >/dev/null; then
    export CCACHE_DIR=${CCACHE_DIR:-$(ccache -k cache_dir)} CCACHE_BASEDIR=$out/src CCACHE_NOHASHDIR=1
fi
DEB_BUILD_OPTIONS=$options dpkg-buildpackage -b -us -uc
ls "$out"/*.deb
