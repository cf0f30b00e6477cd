#!/usr/bin/env bash
# A newcomer's one-line build on a machine without GoogleTest and Google Benchmark: the
# configure step says once that tests and benchmarks are left out, and the build it makes holds
# both programs and nothing of the tests. The build itself is walked through without compiling
# (the test command compiles the same sources in its own trees).
set -euo pipefail
source=$1
work=$(mktemp -d /tmp/maze-configure-XXXXXX)
trap 'rm -rf "$work"' EXIT
cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; exit 1; }
for line in 'Google Benchmark not found' 'GoogleTest not found'; do
    [ "$(grep -c "$line" "$work/configure.log")" = 1 ] ||
        { echo "FAIL: configuring did not say '$line' once"; cat "$work/configure.log"; exit 1; }
done
ninja -C "$work/build" -n >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
for program in bin/mazegame bin/mazeedit; do
    grep -q "Linking CXX executable $program\$" "$work/build.log" ||
        { echo "FAIL: $program is not part of the build"; exit 1; }
done
if grep -q 'maze_bench\|mapfile_tests' "$work/build/build.ninja"; then
    echo "FAIL: tests or benchmarks are part of the build"
    exit 1
fi
echo "configure: both programs are built without the test tools"
