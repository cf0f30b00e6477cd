#!/usr/bin/env bash
# Installs the Debian packages that are missing for the given purposes: play (always, but for
# the page alone), test, package, web (the browser page: built with emscripten, served by python3).
set -euo pipefail

build=(g++ cmake ninja-build ccache qt6-base-dev qt6-tools-dev qt6-l10n-tools libsdl2-dev)
# SDL is loaded while the game runs, not linked: its library is named here, not found by the linker.
run=(fonts-ipafont-gothic libsdl2-2.0-0 qt6-translations-l10n)
test=(libgtest-dev libgmock-dev libbenchmark-dev qt6-base-private-dev xvfb xdotool x11-utils x11-xserver-utils
      imagemagick numlockx desktop-file-utils groff-base clang libclang-rt-14-dev openbox
      shared-mime-info libglib2.0-bin libxml2-utils at-spi2-core python3-pyatspi dbus-daemon
      orca speech-dispatcher xclip)
package=(debhelper dpkg-dev lintian appstream fakeroot)
# The page needs none of Qt; its tests run it in a headless chromium, driven by chromedriver.
web=(emscripten python3)
web_test=(chromium chromium-driver)

wanted=()
[ "$*" = web ] || wanted=("${build[@]}" "${run[@]}")
for purpose in "$@"; do
    [ "$purpose" = test ] && wanted+=("${test[@]}" "${package[@]}" "${web[@]}" "${web_test[@]}")
    [ "$purpose" = package ] && wanted+=("${package[@]}")
    [ "$purpose" = web ] && wanted+=("${web[@]}")
done

missing=()
for package in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
        echo "missing packages; as root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
