#include <gtest/gtest.h>

#include "game/picture/MapPictures.h"
#include "game/picture/MapThumbnail.h"
#include "testing/MapBuilder.h"

TEST(MapThumbnail, FitsTheSizeCrisplyAndShowsWallAndFloor) {
    MazeGrid maze = OpenField();
    maze.At(5, 4) = CellWall;
    maze.At(6, 4) = CellVisited;
    const auto tiles = MakeMapTiles();
    struct Case {
        int size, cell;  // pixels a cell takes
    };
    for (const Case c : {Case{64, 2}, Case{128, 4}, Case{256, 8}, Case{512, 16}}) {
        const QImage picture = MapThumbnail(maze, c.size);
        ASSERT_EQ(picture.size(), QSize(29 * c.cell, 21 * c.cell)) << c.size;
        EXPECT_LE(picture.width(), c.size);
        // Every cell one picture: a wall cell like the border, a floor cell like its floor
        // neighbour, and the two apart.
        const auto cellImage = [&](int x, int y) {
            return picture.copy(x * c.cell, y * c.cell, c.cell, c.cell);
        };
        EXPECT_EQ(cellImage(5, 4), cellImage(0, 0)) << c.size;
        EXPECT_EQ(cellImage(7, 7), cellImage(8, 8)) << c.size;
        EXPECT_NE(cellImage(5, 4), cellImage(7, 7)) << c.size;
        if (c.cell >= 8) {
            EXPECT_NE(cellImage(6, 4), cellImage(7, 7)) << c.size;  // visited floor has its tile
            // The game's own tile, each of its pixels a square of cell / 8.
            const int k = c.cell / 8;
            const QImage wall = tiles[WallTile].convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < c.cell; ++y)
                for (int x = 0; x < c.cell; ++x)
                    ASSERT_EQ(picture.pixel(5 * c.cell + x, 4 * c.cell + y),
                              wall.pixel(x / k, y / k))
                        << c.size << ": " << x << "," << y;
        } else {
            // Too small for the pattern: one colour a cell.
            const QImage floor = cellImage(7, 7);
            for (int y = 0; y < c.cell; ++y)
                for (int x = 0; x < c.cell; ++x)
                    ASSERT_EQ(floor.pixel(x, y), floor.pixel(0, 0)) << c.size;
        }
    }
    EXPECT_TRUE(MapThumbnail(maze, 28).isNull());  // not one pixel a cell
}
