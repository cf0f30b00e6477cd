#include <gtest/gtest.h>

#include <cstdlib>

#include "game/picture/MapThumbnail.h"
#include "testing/MapBuilder.h"

TEST(MapThumbnail, FitsTheSizeInFlatColoursAtEverySize) {
    MazeGrid maze = OpenField();
    maze.At(5, 4) = CellWall;
    maze.At(6, 4) = CellVisited;
    struct Case {
        int size, cell;  // pixels a cell takes
    };
    for (const Case c :
         {Case{29, 1}, Case{64, 2}, Case{128, 4}, Case{256, 8}, Case{300, 10}, Case{512, 17}}) {
        const QImage picture = MapThumbnail(maze, c.size);
        ASSERT_EQ(picture.size(), QSize(29 * c.cell, 21 * c.cell)) << c.size;
        EXPECT_LE(picture.width(), c.size);
        // Every cell one flat square: a wall cell like the border, a floor cell like its floor
        // neighbour, and the two apart.
        const auto cellImage = [&](int x, int y) {
            return picture.copy(x * c.cell, y * c.cell, c.cell, c.cell);
        };
        EXPECT_EQ(cellImage(5, 4), cellImage(0, 0)) << c.size;
        EXPECT_EQ(cellImage(7, 7), cellImage(8, 8)) << c.size;
        EXPECT_NE(cellImage(5, 4), cellImage(7, 7)) << c.size;
        for (const QPoint cell : {QPoint(5, 4), QPoint(6, 4), QPoint(7, 7), QPoint(28, 20)}) {
            const QImage square = cellImage(cell.x(), cell.y());
            for (int y = 0; y < c.cell; ++y)
                for (int x = 0; x < c.cell; ++x)
                    ASSERT_EQ(square.pixel(x, y), square.pixel(0, 0))
                        << c.size << ": cell " << cell.x() << "," << cell.y() << " at " << x << ","
                        << y;
        }
        // Wall and floor far apart in lightness, so the maze reads at a glance.
        const int wall = qGray(picture.pixel(5 * c.cell, 4 * c.cell));
        const int floor = qGray(picture.pixel(7 * c.cell, 7 * c.cell));
        EXPECT_GE(std::abs(wall - floor), 64) << c.size << ": " << wall << " against " << floor;
    }
    EXPECT_TRUE(MapThumbnail(maze, 28).isNull());  // not one pixel a cell
}
