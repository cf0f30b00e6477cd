#include <gtest/gtest.h>

#include "editor/core/EditorRules.h"

TEST(EditorRules, PressesMapToInteriorCells) {
    struct Case {
        int x, y;
        int cellX, cellY;  // -1: no cell
    };
    for (const Case c :
         {Case{16, 16, 1, 1}, Case{15, 16, -1, -1}, Case{16, 15, -1, -1}, Case{231, 167, 27, 19},
          Case{232, 167, -1, -1}, Case{231, 168, -1, -1}, Case{-3, -3, -1, -1},
          Case{-9, 20, -1, -1}, Case{4, 100, -1, -1}, Case{100, 60, 11, 6}}) {
        const auto cell = InteriorCellAt(c.x, c.y);
        ASSERT_EQ(cell.has_value(), c.cellX >= 0) << c.x << "," << c.y;
        if (cell) {
            EXPECT_EQ(cell->x, c.cellX);
            EXPECT_EQ(cell->y, c.cellY);
        }
    }
}

TEST(EditorRules, ToggleAndClear) {
    MazeGrid grid;
    for (const auto& [start, toggled] :
         {std::pair<std::uint8_t, std::uint8_t>{0, 6}, {5, 6}, {6, 0}, {7, 0}, {200, 0}}) {
        grid.At(3, 4) = start;
        ToggleCell(grid, {3, 4});
        EXPECT_EQ(grid.At(3, 4), toggled) << int(start);
    }
    grid.bytes.fill(9);
    ClearMaze(grid);
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y) {
            const bool border = x == 0 || y == 0 || x == GridColumns - 1 || y == GridRows - 1;
            ASSERT_EQ(grid.At(x, y), border ? CellWall : CellFloor) << x << "," << y;
        }
}
