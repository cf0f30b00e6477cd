/*
 * Pins down the rules for single cells: which values a toggle swaps, what a cleared maze looks
 * like and which cells count as interior.
 */
#include <gtest/gtest.h>

#include "editor/core/EditorRules.h"

TEST(EditorRules, ToggleAndClear) {
    MazeGrid grid;
    // The limit between wall and open lies between 5 and 6; any open value, even 200, turns to 0.
    for (const auto& [start, toggled] :
         {std::pair<std::uint8_t, std::uint8_t>{0, 6}, {5, 6}, {6, 0}, {7, 0}, {200, 0}}) {
        grid.At(3, 4) = start;
        ToggleCell(grid, {3, 4});
        EXPECT_EQ(grid.At(3, 4), toggled) << int(start);
    }
    // Neither wall nor the usual floor, so a cell that the clear leaves out shows up.
    grid.bytes.fill(9);
    ClearMaze(grid);
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y) {
            const bool border = x == 0 || y == 0 || x == GridColumns - 1 || y == GridRows - 1;
            ASSERT_EQ(grid.At(x, y), border ? CellWall : CellFloor) << x << "," << y;
        }
}

TEST(EditorRules, InteriorCells) {
    // (1, 1) and (27, 19) are the interior's corners; cells outside the grid are not interior.
    for (const auto& [cell, interior] : {std::pair{GridCell{1, 1}, true},
                                         {GridCell{27, 19}, true},
                                         {GridCell{0, 5}, false},
                                         {GridCell{28, 5}, false},
                                         {GridCell{5, 0}, false},
                                         {GridCell{5, 20}, false},
                                         {GridCell{-1, -1}, false}})
        EXPECT_EQ(IsInteriorCell(cell), interior) << cell.x << "," << cell.y;
}
