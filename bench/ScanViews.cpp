// Finds the costliest views a game can show: every position and facing of the bundled maps
// and of seeded random mazes, with the enemies placed as a game places them. Each view is
// weighed by the pixels its frame writes, for the renderer that skips hidden pictures and for
// the one that draws them all; the heaviest are then timed, and the dearest of each printed
// as the scenes that bench/FrameScenes.cpp fixes.
//   maze_scan [RANDOM-MAZES]   (300 by default)
#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/FrameWork.h"
#include "game/core/GameRandom.h"
#include "game/core/StartGame.h"
#include "game/pixels/ViewGeometry.h"
#include "mapfile/MapFile.h"
#include "testing/PaintingGameView.h"

namespace {

struct Candidate {
    std::string where;
    ViewCells cells;
    int bobPhase;
    long pixels;
    double seconds = 0;
};

MazeGrid PerfectMaze(GameRandom& random) {
    MazeGrid grid;  // all wall; carve the odd cells and the walls between them
    std::vector<std::pair<int, int>> stack = {{1, 1}};
    grid.At(1, 1) = CellFloor;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        int options[4], count = 0;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + 2 * StepX[d], ny = y + 2 * StepY[d];
            if (nx > 0 && nx < GridColumns - 1 && ny > 0 && ny < GridRows - 1 &&
                !IsOpen(grid.At(nx, ny)))
                options[count++] = d;
        }
        if (count == 0) {
            stack.pop_back();
            continue;
        }
        const int d = options[random.Next(count)];
        grid.At(x + StepX[d], y + StepY[d]) = CellFloor;
        grid.At(x + 2 * StepX[d], y + 2 * StepY[d]) = CellFloor;
        stack.push_back({x + 2 * StepX[d], y + 2 * StepY[d]});
    }
    return grid;
}

MazeGrid ScatteredWalls(GameRandom& random, int percent) {
    MazeGrid grid;
    for (int x = 1; x < GridColumns - 1; ++x)
        for (int y = 1; y < GridRows - 1; ++y)
            grid.At(x, y) = random.Next(100) < percent ? CellWall : CellFloor;
    return grid;
}

MazeGrid RandomMaze(GameRandom& random, int index) {
    switch (index % 4) {
        case 0:
            return PerfectMaze(random);
        case 1:
            return ScatteredWalls(random, 15);
        case 2:
            return ScatteredWalls(random, 35);
        default:
            return ScatteredWalls(random, 55);
    }
}

// Every open position and facing of the map, with 31 enemies placed (fewer where they fit
// no more), weighed for both renderers.
void Scan(const std::string& name, const MazeGrid& maze, std::uint32_t seed,
          std::vector<Candidate>& skipping, std::vector<Candidate>& everything) {
    GameState state;
    PrepareGame(state, seed);
    state.MapCells = state.ShownCells = maze;
    state.EnemyNumber = MaxEnemyNumber;
    while (state.EnemyNumber >= 0 && WhyMapCannotBePlayed(maze, state.EnemyNumber))
        --state.EnemyNumber;
    if (WhyMapCannotBePlayed(maze, state.EnemyNumber)) return;
    PaintingGameView view;
    PlaceActors(state, view);
    QImage frame(ViewBitmapSize, ViewBitmapSize, QImage::Format_RGB32);
    const GamePictures& pictures = LoadGamePictures();
    for (int x = 0; x < GridColumns; ++x) {
        for (int y = 0; y < GridRows; ++y) {
            if (!IsOpen(state.MapCells.At(x, y))) continue;
            for (int facing = 0; facing < 4; ++facing) {
                ViewCells cells{};
                FillViewWindow(cells, state.ShownCells, x, y, facing);
                for (int phase : {0, 1}) {
                    const std::string where = name + " column " + std::to_string(x) + " row " +
                                              std::to_string(y) + " facing " +
                                              std::to_string(facing);
                    FrameDrawLog log;
                    RenderView(cells, phase, pictures, frame, &log);
                    skipping.push_back({where, cells, phase, WrittenPixels(log)});
                    log.clear();
                    RenderEveryPicture(cells, phase, pictures, frame, &log);
                    everything.push_back({where, cells, phase, WrittenPixels(log)});
                }
            }
        }
    }
    // Keep the heaviest only, so that the lists stay small across hundreds of mazes.
    for (auto* list : {&skipping, &everything}) {
        std::sort(list->begin(), list->end(),
                  [](const Candidate& a, const Candidate& b) { return a.pixels > b.pixels; });
        if (list->size() > 40) list->resize(40);
    }
}

// The fastest of many renders: the least noisy figure of what a frame costs.
void Time(std::vector<Candidate>& list, bool skipHidden) {
    const GamePictures& pictures = LoadGamePictures();
    QImage frame(ViewBitmapSize, ViewBitmapSize, QImage::Format_RGB32);
    for (Candidate& c : list) {
        double best = 1e9;
        for (int round = 0; round < 30; ++round) {
            const auto start = std::chrono::steady_clock::now();
            for (int i = 0; i < 50; ++i) {
                if (skipHidden)
                    RenderView(c.cells, c.bobPhase, pictures, frame);
                else
                    RenderEveryPicture(c.cells, c.bobPhase, pictures, frame);
            }
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            best = std::min(best, took.count() / 50);
        }
        c.seconds = best;
    }
    std::sort(list.begin(), list.end(),
              [](const Candidate& a, const Candidate& b) { return a.seconds > b.seconds; });
}

void Print(const char* renderer, const std::vector<Candidate>& list) {
    for (std::size_t i = 0; i < std::min<std::size_t>(list.size(), 3); ++i) {
        const Candidate& c = list[i];
        std::printf("// %s: %s, bob phase %d: %ld pixels written, %.2f us\n{", renderer,
                    c.where.c_str(), c.bobPhase, c.pixels, c.seconds * 1e6);
        for (std::size_t b = 0; b < c.cells.size(); ++b)
            std::printf("%s%d", b ? ", " : "", c.cells[b]);
        std::printf("}, %d\n", c.bobPhase);
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    const int mazes = argc > 1 ? std::atoi(argv[1]) : 300;
    std::vector<Candidate> skipping, everything;
    for (const char* name : {"map02.wad", "hall.wad"}) {
        MazeGrid grid;
        std::int32_t enemyNumber = 0;
        ReadMapFile(std::string(MAZE_SOURCE_DIR "/maps/") + name, grid, enemyNumber);
        Scan(name, grid, 1, skipping, everything);
    }
    GameRandom random;
    random.Seed(2026);
    for (int i = 0; i < mazes; ++i)
        Scan("random maze " + std::to_string(i), RandomMaze(random, i), i + 7, skipping,
             everything);
    Time(skipping, true);
    Time(everything, false);
    Print("skipping hidden pictures", skipping);
    Print("drawing every picture", everything);
    return 0;
}
