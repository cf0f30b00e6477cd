#!/usr/bin/env bash
# The version is written once, in project(); the programs, the manual pages and the package's
# changelog all say the same.
set -uo pipefail
version=$1 source=$2 build=$3 game=$4 editor=$5
failed=0
check() { [ "$2" = "$version" ] || { echo "FAIL: $1 says '$2', the project $version"; failed=1; }; }
check "mazegame --version" "$(env -u DISPLAY LC_ALL=C.UTF-8 "$game" --version | awk '{print $NF}')"
check "mazeedit --version" "$(env -u DISPLAY LC_ALL=C.UTF-8 "$editor" --version | awk '{print $NF}')"
for page in mazegame.6 mazeedit.6; do
    check "$page" "$(sed -n 's/^\.TH .* "mazegame \([^"]*\)".*/\1/p' "$build/packaging/$page")"
done
check "debian/changelog" "$(sed -n '1s/^mazegame (\([^-)]*\).*/\1/p' "$source/debian/changelog")"
[ $failed = 0 ] && echo "version: $version everywhere"
exit $failed
