#pragma once

#include <gtest/gtest.h>

#include "FakeGameHost.h"
#include "Game.h"
#include "MapFile.h"
#include "TempFolder.h"

// A game on a fake window, seeded, with a folder for the maps a test writes.
class GameFixture : public ::testing::Test {
  protected:
    GameFixture() { FormCreate(state, 12345); }

    std::string WriteMap(const MazeGrid& grid, std::int32_t enemyNumber,
                         const std::string& name = "map.wad") {
        const std::string path = folder.File(name);
        WriteMapFile(path, grid, enemyNumber);
        return path;
    }

    QRgb Pixel(int x, int y) const { return host.canvas.pixel(x, y); }

    TempFolder folder;
    FakeGameHost host;
    GameState state;
    Game game{state, LoadGamePictures(), host};
};

// The 8 x 8 block of `image` at (x, y) equals `tile`.
::testing::AssertionResult BlockEquals(const QImage& image, int x, int y, const QImage& tile);
