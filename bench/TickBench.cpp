// One player tick with a step and one enemy tick with 31 enemies: through the rules and the
// picture layer alone, and through the real window, repaint of what the tick changed into its
// backing store included (offscreen platform). Beside them, reading a map file.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/BenchGame.h"
#include "game/core/EnemyTick.h"
#include "game/core/PlayerTick.h"
#include "game/window/GameWindow.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MemoryFile.h"
#include "testing/NamedChild.h"

namespace {

const std::string BundledMap = MAZE_SOURCE_DIR "/maps/map02.wad";

// Back and forth, turning at walls, so that every tick steps where it can.
class Walker {
  public:
    void Before(GameState& state) {
        QueueAction(state, forward_ ? PlayerAction::StepForward : PlayerAction::StepBack);
        x_ = state.Player.X, y_ = state.Player.Y;
    }
    void After(GameState& state) {
        if (x_ != state.Player.X || y_ != state.Player.Y) return;
        forward_ = !forward_;
        QueueAction(state, PlayerAction::TurnRight);
    }

  private:
    bool forward_ = true;
    int x_ = 0, y_ = 0;
};

void BM_PlayerTick(benchmark::State& run) {
    BenchGame bench(7, -1);
    PlayerTick(bench.state, bench.view);
    Walker walker;
    const long before = AllocationCount();
    for (auto _ : run) {
        walker.Before(bench.state);
        PlayerTick(bench.state, bench.view);
        walker.After(bench.state);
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
        bench.view.messages.clear();  // deaths are recorded; keep the record from growing
    }
    ReportAllocations(run, before);
}
BENCHMARK(BM_EnemyTick31);

// The game in its window, the map shown, 31 enemies, the timers stopped so that only the
// bench ticks. At the start size (300 x 300) or the full window, where the map lies beyond
// the client area and an enemy tick repaints nothing.
struct WindowGame {
    explicit WindowGame(bool fullWindow) : window(MakeDialogs()) {
        MazeGrid grid;
        std::int32_t enemyNumber = 0;
        ReadMapFile(BundledMap, grid, enemyNumber);
        std::vector<std::uint8_t> bytes(grid.bytes.begin(), grid.bytes.end());
        bytes.insert(bytes.end(), {MaxEnemyNumber, 0, 0, 0});
        const MemoryFile map(bytes.data(), bytes.size());
        window.show();
        if (fullWindow) Named<QAction>(window, "viewSizeAction6")->trigger();
        Named<QAction>(window, "hideMapAction")->trigger();
        window.StartMap(QString::fromStdString(map.Path()));
        Named<QTimer>(window, "playerTimer")->stop();
        Named<QTimer>(window, "enemyTimer")->stop();
        Named<QTimer>(window, "finishTimer")->stop();
        window.TickPlayer();
        QApplication::processEvents();
    }
    std::unique_ptr<FakeDialogs> MakeDialogs() {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        return fake;
    }
    // The game must be on: a box means it did not start.
    bool Started() const {
        return dialogs->boxes.empty() && window.State().EnemyNumber == MaxEnemyNumber;
    }
    FakeDialogs* dialogs = nullptr;
    GameWindow window;
};

void BM_PlayerTickWithRepaint(benchmark::State& run) {
    WindowGame game(run.range(0) != 0);
    if (!game.Started()) return run.SkipWithError("the game did not start");
    Walker walker;
    for (auto _ : run) {
        walker.Before(game.window.State());
        game.window.TickPlayer();
        QApplication::processEvents();
        walker.After(game.window.State());
    }
}
BENCHMARK(BM_PlayerTickWithRepaint)->ArgName("full_window")->Arg(0)->Arg(1);

void BM_EnemyTick31WithRepaint(benchmark::State& run) {
    WindowGame game(run.range(0) != 0);
    if (!game.Started()) return run.SkipWithError("the game did not start");
    for (auto _ : run) {
        game.window.State().Lives = MaxLives;
        game.window.TickEnemies();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_EnemyTick31WithRepaint)->ArgName("full_window")->Arg(0)->Arg(1);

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
