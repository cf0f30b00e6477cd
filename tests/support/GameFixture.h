#pragma once

#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "mapfile/MapFile.h"
#include "testing/RecordingGameView.h"
#include "testing/TempFolder.h"

// A game on a view of type View, seeded, with a folder for the maps a test writes.
template <class View>
class GameFixtureWith : public ::testing::Test {
  protected:
    GameFixtureWith() { PrepareGame(state, 12345); }

    std::string WriteMap(const MazeGrid& grid, std::int32_t enemyNumber,
                         const std::string& name = "map.wad") {
        const std::string path = folder.File(name);
        WriteMapFile(path, grid, enemyNumber);
        return path;
    }

    // Shows or hides the map in both the rules' state and the view's menu tick.
    void SetMapHidden(bool hidden) { state.MapHidden = view.mapHidden = hidden; }

    // The player at (x, y) facing `dir` on `grid`, with its floor counted.
    void Place(const MazeGrid& grid, int x, int y, int dir) {
        state.MapCells = state.ShownCells = grid;
        state.Player = {x, y, dir};
        state.FloorTotal = 0;
        for (auto cell : grid.bytes)
            state.FloorTotal += cell == CellFloor;
    }

    TempFolder folder;
    View view;
    GameState state;
};

// The rules' tests: what the view was told, no pixels.
using GameFixture = GameFixtureWith<RecordingGameView>;
