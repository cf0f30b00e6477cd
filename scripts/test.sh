#!/usr/bin/env bash
# Builds everything and runs every test: the full suite (unit, widget, end-to-end) in a
# normal build, then the unit and widget tests again under AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/install-deps.sh" test

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/maze-runtime-XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"

status=0
build_and_test() {
    local dir=$1 type=$2 sanitize=$3 labels=$4
    cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DMAZE_SANITIZE="$sanitize" \
        -DMAZE_BUILD_BENCH=$([ "$sanitize" = ON ] && echo OFF || echo ON) >/dev/null
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs" ${labels:+-L "$labels"}) || status=1
}

build_and_test "$root/build/debug" RelWithDebInfo OFF ""
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    build_and_test "$root/build/asan" Debug ON "unit|widget"
exit $status
