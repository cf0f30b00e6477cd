// One player tick with a step, one enemy tick with 31 enemies, and reading a map file.
#include <benchmark/benchmark.h>

#include "AllocationCount.h"
#include "BenchHost.h"
#include "EnemyTick.h"
#include "MapFile.h"
#include "PlayerTick.h"
#include "StartGame.h"

namespace {

const std::string BundledMap = MAZE_SOURCE_DIR "/maps/map02.wad";

struct BenchGame {
    BenchGame(std::int32_t enemyNumber) {
        FormCreate(state, 7);
        ReadMapFile(BundledMap, state.MapCells, state.EnemyNumber);
        state.EnemyNumber = enemyNumber;
        state.ShownCells = state.MapCells;
        PlaceActors(game);
        host.mapHidden = false;
    }
    BenchHost host;
    GameState state;
    Game game{state, LoadGamePictures(), host};
};

void BM_PlayerTick(benchmark::State& run) {
    BenchGame bench(-1);
    jibun1Timer(bench.game);
    bool forward = true;
    const long before = AllocationCount();
    for (auto _ : run) {
        // Back and forth, turning at walls, so that every tick steps where it can.
        FormKeyDown(bench.state, forward ? KeyPad8 : KeyPad2);
        const int x = bench.state.Player.X, y = bench.state.Player.Y;
        jibun1Timer(bench.game);
        if (x == bench.state.Player.X && y == bench.state.Player.Y) {
            forward = !forward;
            FormKeyDown(bench.state, KeyPad6);
        }
    }
    ReportAllocations(run, before);
}
BENCHMARK(BM_PlayerTick);

void BM_EnemyTick31(benchmark::State& run) {
    BenchGame bench(MaxEnemyNumber);
    const long before = AllocationCount();
    for (auto _ : run) {
        bench.host.lives.position = 5;
        teki1Timer(bench.game);
    }
    ReportAllocations(run, before);
}
BENCHMARK(BM_EnemyTick31);

void BM_ReadMapFile(benchmark::State& run) {
    MazeGrid grid;
    std::int32_t enemyNumber = 0;
    for (auto _ : run) {
        ReadMapFile(BundledMap, grid, enemyNumber);
        benchmark::DoNotOptimize(grid.bytes.data());
    }
}
BENCHMARK(BM_ReadMapFile);

}  // namespace
