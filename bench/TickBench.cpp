// One player tick with a step, one enemy tick with 31 enemies, and reading a map file.
#include <benchmark/benchmark.h>

#include "bench/AllocationCount.h"
#include "bench/BenchGame.h"
#include "game/core/EnemyTick.h"
#include "game/core/PlayerTick.h"
#include "mapfile/MapFile.h"

namespace {

void BM_PlayerTick(benchmark::State& run) {
    BenchGame bench(7, -1);
    PlayerTick(bench.state, bench.view);
    bool forward = true;
    const long before = AllocationCount();
    for (auto _ : run) {
        // Back and forth, turning at walls, so that every tick steps where it can.
        QueueAction(bench.state, forward ? PlayerAction::StepForward : PlayerAction::StepBack);
        const int x = bench.state.Player.X, y = bench.state.Player.Y;
        PlayerTick(bench.state, bench.view);
        if (x == bench.state.Player.X && y == bench.state.Player.Y) {
            forward = !forward;
            QueueAction(bench.state, PlayerAction::TurnRight);
        }
    }
    ReportAllocations(run, before);
}
BENCHMARK(BM_PlayerTick);

void BM_EnemyTick31(benchmark::State& run) {
    BenchGame bench(7, MaxEnemyNumber);
    const long before = AllocationCount();
    for (auto _ : run) {
        bench.state.Lives = MaxLives;
        EnemyTick(bench.state, bench.view);
    }
    ReportAllocations(run, before);
}
BENCHMARK(BM_EnemyTick31);

void BM_ReadMapFile(benchmark::State& run) {
    MazeGrid grid;
    std::int32_t enemyNumber = 0;
    for (auto _ : run) {
        ReadMapFile(MAZE_SOURCE_DIR "/maps/map02.wad", grid, enemyNumber);
        benchmark::DoNotOptimize(grid.bytes.data());
    }
}
BENCHMARK(BM_ReadMapFile);

}  // namespace
