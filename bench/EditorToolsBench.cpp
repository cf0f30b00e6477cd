// The editor's live check and its tools on the full grid, beside their floor: a memset of the
// grid's 609 cells, the least that any change of the whole grid writes. Peers do the same work
// the plain way: the placement check as a scan of every cell for every player cell, a flood
// through a queue of cells.
#include <benchmark/benchmark.h>

#include <cstring>
#include <queue>

#include "editor/core/MazeCheck.h"
#include "editor/core/tools/EditingTools.h"
#include "mapfile/RandomMaze.h"

namespace {

MazeGrid BenchMaze() {
    return RandomMaze(7, {14, 10, 15});
}

MazeGrid OpenGrid() {
    MazeGrid maze;
    ClearMaze(maze);
    return maze;
}

void BM_EditorFloor_Memset609(benchmark::State& run) {
    MazeGrid grid;
    std::uint8_t value = 0;
    for (auto _ : run) {
        std::memset(grid.bytes.data(), value++, grid.bytes.size());
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_EditorFloor_Memset609);

// Argument 0: a random maze of the full size; 1: the open field, where every player cell has
// the most floor to look through.
MazeGrid CheckedMaze(std::int64_t which) {
    MazeGrid maze = which == 0 ? BenchMaze() : OpenGrid();
    SetBorderWalls(maze);
    return maze;
}

void BM_LiveCheck(benchmark::State& run) {
    const MazeGrid maze = CheckedMaze(run.range(0));
    for (auto _ : run)
        benchmark::DoNotOptimize(CheckMaze(maze, 30));
}
BENCHMARK(BM_LiveCheck)->Arg(0)->Arg(1);

// The peer: the same answers, the placement found by scanning the grid for each player cell.
bool PlacementByScan(const MazeGrid& cells) {
    for (int x = 0; x < PlacementColumns; ++x)
        for (int y = 0; y < PlacementRows; ++y) {
            if (!IsOpen(cells.At(x, y))) continue;
            bool room = false;
            for (int ex = 0; ex < PlacementColumns && !room; ++ex)
                for (int ey = 0; ey < PlacementRows && !room; ++ey)
                    room = IsOpen(cells.At(ex, ey)) && FarEnoughForAnEnemy(ex, ey, x, y);
            if (!room) return false;
        }
    return true;
}

void BM_LiveCheckPeer_ScanPlacement(benchmark::State& run) {
    const MazeGrid maze = CheckedMaze(run.range(0));
    for (auto _ : run) {
        benchmark::DoNotOptimize(MeasureFloorReach(maze));
        benchmark::DoNotOptimize(PlacementByScan(maze));
    }
}
BENCHMARK(BM_LiveCheckPeer_ScanPlacement)->Arg(0)->Arg(1);

// The dearest fill: the whole open field, every interior cell turned.
void BM_Tool_FillWholeField(benchmark::State& run) {
    const MazeGrid field = OpenGrid();
    MazeGrid maze;
    for (auto _ : run) {
        maze = field;
        benchmark::DoNotOptimize(FloodFill(maze, {14, 10}));
    }
}
BENCHMARK(BM_Tool_FillWholeField);

void BM_ToolPeer_QueueFillWholeField(benchmark::State& run) {
    const MazeGrid field = OpenGrid();
    MazeGrid maze;
    for (auto _ : run) {
        maze = field;
        std::queue<GridCell> pending;
        pending.push({14, 10});
        maze.At(14, 10) = CellWall;
        while (!pending.empty()) {
            const GridCell at = pending.front();
            pending.pop();
            for (const GridCell next : {GridCell{at.x, at.y - 1}, GridCell{at.x + 1, at.y},
                                        GridCell{at.x, at.y + 1}, GridCell{at.x - 1, at.y}})
                if (IsInteriorCell(next) && IsOpen(maze.At(next.x, next.y))) {
                    maze.At(next.x, next.y) = CellWall;
                    pending.push(next);
                }
        }
        benchmark::DoNotOptimize(maze);
    }
}
BENCHMARK(BM_ToolPeer_QueueFillWholeField);

void BM_Tool_FilledRoomWholeInterior(benchmark::State& run) {
    const MazeGrid field = OpenGrid();
    MazeGrid maze;
    for (auto _ : run) {
        maze = field;
        DrawRoom(maze, InteriorRect, true);
        benchmark::DoNotOptimize(maze);
    }
}
BENCHMARK(BM_Tool_FilledRoomWholeInterior);

void BM_Tool_TurnHalfWholeInterior(benchmark::State& run) {
    MazeGrid maze = BenchMaze();
    for (auto _ : run) {
        TurnHalf(maze, InteriorRect);
        benchmark::DoNotOptimize(maze);
    }
}
BENCHMARK(BM_Tool_TurnHalfWholeInterior);

void BM_Tool_CopyAndPasteWholeInterior(benchmark::State& run) {
    MazeGrid maze = BenchMaze();
    for (auto _ : run) {
        const CellBlock block = CopyBlock(maze, InteriorRect);
        benchmark::DoNotOptimize(PasteBlock(maze, block, {1, 1}));
    }
}
BENCHMARK(BM_Tool_CopyAndPasteWholeInterior);

// A whole action as the window makes it: the tool on the document, one step of its history,
// then the live check of the result. Undone each time, so each round does the same work.
void BM_Action_FillWholeFieldWithStepAndCheck(benchmark::State& run) {
    MazeDocument document;
    EditingTools tools(document);
    tools.Choose("fill");
    for (auto _ : run) {
        tools.Press({14, 10}, false);
        benchmark::DoNotOptimize(document.Check());
        document.Undo();
    }
}
BENCHMARK(BM_Action_FillWholeFieldWithStepAndCheck);

}  // namespace
