// One random maze of the full size with the editor's loop share, beside its floor: filling the
// grid's 609 bytes, the least that making any maze writes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/AllocationCount.h"
#include "mapfile/RandomMaze.h"

namespace {

void BM_RandomMaze(benchmark::State& run) {
    std::uint64_t seed = 0;
    const long before = AllocationCount();
    for (auto _ : run)
        benchmark::DoNotOptimize(RandomMaze(seed++));
    run.counters["allocations"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RandomMaze);

void BM_RandomMazeFloor_FillGrid(benchmark::State& run) {
    MazeGrid grid;
    std::uint8_t value = 0;
    for (auto _ : run) {
        std::memset(grid.bytes.data(), value++, grid.bytes.size());
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_RandomMazeFloor_FillGrid);

}  // namespace
