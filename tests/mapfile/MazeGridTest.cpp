/*
 * Pins down how column and row map to a byte, which values count as open, and which cells the
 * border routine writes.
 */
#include <gtest/gtest.h>

#include "mapfile/MazeGrid.h"

TEST(MazeGrid, CellsAreColumnMajor) {
    struct Case {
        int offset, x, y;
    };
    // The offset is x * 21 + y, so the last cell is 28 * 21 + 20 = 608.
    for (const Case c : {Case{0, 0, 0}, Case{20, 0, 20}, Case{21, 1, 0}, Case{608, 28, 20}}) {
        MazeGrid grid;
        grid.bytes[c.offset] = 42;
        EXPECT_EQ(grid.At(c.x, c.y), 42) << "offset " << c.offset;
    }
}

TEST(MazeGrid, OpenMeansAboveFive) {
    for (int value = 0; value < 256; ++value)
        EXPECT_EQ(IsOpen(static_cast<std::uint8_t>(value)), value > 5) << value;
}

TEST(MazeGrid, SetBorderWallsTouchesExactlyTheRing) {
    MazeGrid grid;
    grid.bytes.fill(CellFloor);
    SetBorderWalls(grid);
    int walls = 0;
    for (int x = 0; x < GridColumns; ++x) {
        for (int y = 0; y < GridRows; ++y) {
            const bool ring = x == 0 || x == 28 || y == 0 || y == 20;
            EXPECT_EQ(grid.At(x, y), ring ? CellWall : CellFloor) << x << "," << y;
            walls += grid.At(x, y) == CellWall;
        }
    }
    // Two columns of 21 and two rows of 29, less the four shared corners: 42 + 58 - 4.
    EXPECT_EQ(walls, 96);
}
