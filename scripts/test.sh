#!/usr/bin/env bash
# Builds everything and runs every test: the full suite (unit, widget, end-to-end) in a
# normal build, then the unit and widget tests again under AddressSanitizer and UBSan, then
# each fuzzer for a bounded time (MAZE_FUZZ_SECONDS each, 45 by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
bash "$root/scripts/install-deps.sh" test
# One compiler cache for every clone of the project, wherever it lies.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$root} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}

# Leaks that third-party libraries keep on purpose are not ours to report.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-suppressions.txt"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d /tmp/maze-runtime-XXXXXX)}
chmod 700 "$XDG_RUNTIME_DIR"

status=0
passed=0
failed=0
# stage NAME: says how long the stage before took, and starts timing NAME.
stage_name= stage_start=$SECONDS
stage() {
    [ -n "$stage_name" ] && echo "stage $stage_name: $((SECONDS - stage_start)) s"
    stage_name=$1 stage_start=$SECONDS
}
count() {  # adds the counts of a ctest summary line in the file given
    local line
    line=$(grep -E 'tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -1) || return 0
    local bad total
    bad=$(sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/' <<<"$line")
    total=$(sed -E 's/.* failed out of ([0-9]+).*/\1/' <<<"$line")
    passed=$((passed + total - bad))
    failed=$((failed + bad))
}

build_and_test() {  # PRESET LABELS
    local dir="$root/build/$1" labels=$2
    (cd "$root" && cmake --preset "$1" >/dev/null)
    cmake --build "$dir" -j "$jobs"
    # pipefail: the pipeline fails when ctest does.
    (cd "$dir" && ctest --output-on-failure -j "$jobs" ${labels:+-L "$labels"}) 2>&1 |
        tee "$dir/ctest.log" || status=1
    count "$dir/ctest.log"
}

stage "debug build and every test"
build_and_test debug ""
stage "sanitized build and the unit and widget tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 build_and_test asan "unit|widget"
stage "fuzzers"
fuzz_dir="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMAZE_FUZZ=ON -DBUILD_TESTING=OFF -DMAZE_BUILD_BENCH=OFF >/dev/null
cmake --build "$fuzz_dir" -j "$jobs" --target fuzz_mapread fuzz_play fuzz_painted_play fuzz_editor \
    fuzz_editor_tools fuzz_demo fuzz_corpus
rm -rf "$fuzz_dir/seeds" && mkdir -p "$fuzz_dir/seeds/map" "$fuzz_dir/seeds/editor" "$fuzz_dir/seeds/demo"
"$fuzz_dir/bin/fuzz_corpus" "$fuzz_dir/seeds/map" "$root/maps" "$fuzz_dir/seeds/editor"
cp "$root"/tests/demos/*.demo "$fuzz_dir/seeds/demo/"
# fuzz TARGET SEEDS: runs one fuzzer for MAZE_FUZZ_SECONDS (45 by default), growing its corpus.
fuzz() {
    local target=$1 seeds=$2 log="$fuzz_dir/$1.log"
    mkdir -p "$fuzz_dir/corpus/$target"
    if (cd "$fuzz_dir" && QT_QPA_PLATFORM=offscreen "bin/$target" \
        -max_total_time="${MAZE_FUZZ_SECONDS:-45}" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 "corpus/$target" "$seeds" 2>"$log"); then
        local runs rate coverage
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
        coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)
        echo "fuzz $target: $runs inputs, $rate a second, $coverage, no findings"
        passed=$((passed + 1))
    else
        tail -40 "$log"
        echo "fuzz $target: FAILED"
        failed=$((failed + 1))
        status=1
    fi
}
fuzz fuzz_mapread "$fuzz_dir/seeds/map"
fuzz fuzz_play "$fuzz_dir/seeds/map"
fuzz fuzz_painted_play "$fuzz_dir/seeds/map"
fuzz fuzz_editor "$fuzz_dir/seeds/editor"
fuzz fuzz_editor_tools "$fuzz_dir/seeds/editor"
fuzz fuzz_demo "$fuzz_dir/seeds/demo"
stage ""
echo "summary: $passed passed, $failed failed"
exit $status
