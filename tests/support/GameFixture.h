#pragma once

#include <gtest/gtest.h>

#include "game/core/GameState.h"
#include "mapfile/MapFile.h"
#include "testing/RecordingGameView.h"
#include "testing/TempFolder.h"

// A game on the recording view, seeded, with a folder for the maps a test writes.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture() { PrepareGame(state, 12345); }

    std::string WriteMap(const MazeGrid& grid, std::int32_t enemyNumber,
                         const std::string& name = "map.wad") {
        const std::string path = folder.File(name);
        WriteMapFile(path, grid, enemyNumber);
        return path;
    }

    // Shows or hides the map in both the rules' state and the view's menu tick.
    void SetMapHidden(bool hidden) { state.MapHidden = view.mapHidden = hidden; }

    QRgb Pixel(int x, int y) const { return view.canvas.pixel(x, y); }

    TempFolder folder;
    RecordingGameView view;
    GameState state;
};

// The 8 x 8 block of `image` at (x, y) equals `tile`.
::testing::AssertionResult BlockEquals(const QImage& image, int x, int y, const QImage& tile);
