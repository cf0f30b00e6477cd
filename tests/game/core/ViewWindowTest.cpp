/*
 * Checks which maze cells FillViewWindow copies into the 5 by 5 window seen by a player at a given
 * place and facing. The tests fill a grid with coordinate codes, sample it, and compare window
 * bytes with the codes of the expected cells, or with 1 where the sample falls off the grid.
 */
#include <gtest/gtest.h>

#include "game/core/Directions.h"
#include "game/core/ViewWindow.h"

namespace {

// Every cell holds a value made from its coordinates, so a byte tells which cell it came from.
std::uint8_t CellCode(int x, int y) {
    // Codes start at 10, so none equals the 1 of an outside cell. Rows eight apart share a code:
    // (3, 2) and (3, 10) both give 36.
    return static_cast<std::uint8_t>(10 + x * 8 + y % 8);
}

MazeGrid NumberedCells() {
    MazeGrid cells;
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            cells.At(x, y) = CellCode(x, y);
    return cells;
}

}  // namespace

TEST(FillViewWindow, SamplesTheCellsAheadForEveryFacing) {
    struct Case {
        // Lanes run left to right as the player looks, with lane 2 straight ahead. Facing East
        // from (10, 10), lane 0 at depth 4 is (10 + 4, 10 - 2) = (14, 8).
        int x, y, facing, lane, depth;
        int cellX, cellY;  // -1: off the grid
    };
    const Case cases[] = {
        {10, 10, North, 0, 4, 8, 6},   {10, 10, North, 2, 4, 10, 6},  {10, 10, North, 4, 0, 12, 10},
        {10, 10, North, 2, 0, 10, 10}, {10, 10, East, 0, 4, 14, 8},   {10, 10, East, 0, 0, 10, 8},
        {10, 10, East, 4, 0, 10, 12},  {10, 10, South, 0, 4, 12, 14}, {10, 10, South, 4, 0, 8, 10},
        {10, 10, West, 0, 4, 6, 12},   {10, 10, West, 4, 0, 10, 8},   {1, 1, North, 1, 1, 0, 0},
        {1, 1, North, 0, 0, -1, -1},   {1, 1, North, 2, 2, -1, -1},   {1, 1, North, 3, 1, 2, 0},
        {27, 19, South, 1, 1, 28, 20}, {27, 19, South, 4, 1, 25, 20}, {27, 19, South, 0, 1, -1, -1},
        {27, 19, South, 2, 2, -1, -1}, {0, 0, West, 2, 0, 0, 0},      {0, 0, West, 3, 0, -1, -1},
        {0, 0, West, 1, 0, 0, 1},      {0, 0, West, 2, 1, -1, -1},
    };
    for (const Case& c : cases) {
        // Zeroed, so a byte left unwritten matches neither a code nor the outside value.
        ViewCells window{};
        FillViewWindow(window, NumberedCells(), c.x, c.y, c.facing);
        const std::uint8_t expected = c.cellX < 0 ? 1 : CellCode(c.cellX, c.cellY);
        EXPECT_EQ(window[ViewIndex(c.lane, c.depth)], expected)
            << "player (" << c.x << ", " << c.y << ") facing " << c.facing << ", lane " << c.lane
            << ", depth " << c.depth;
    }
}

TEST(FillViewWindow, LayoutAndEdges) {
    const MazeGrid cells = NumberedCells();
    ViewCells window{};
    FillViewWindow(window, cells, 10, 10, North);
    // Each lane takes five bytes, farthest cell first: lane 2 starts at 10 with depth 4 and ends
    // at 14 with the player's own cell.
    EXPECT_EQ(window[0], CellCode(8, 6));
    EXPECT_EQ(window[10], CellCode(10, 6));
    EXPECT_EQ(window[14], CellCode(10, 10));
    EXPECT_EQ(window[24], CellCode(12, 10));

    // Off the grid everything is wall; a facing other than 0..3 samples nothing.
    FillViewWindow(window, cells, 1, 1, North);
    for (int lane = 0; lane < 5; ++lane)
        for (int depth = 2; depth < 5; ++depth)
            EXPECT_EQ(window[ViewIndex(lane, depth)], 1);
    // The window still holds codes from the call before, so this passes only if the old bytes are
    // overwritten.
    FillViewWindow(window, cells, 10, 10, 17);
    for (std::uint8_t byte : window)
        EXPECT_EQ(byte, 1);
}
