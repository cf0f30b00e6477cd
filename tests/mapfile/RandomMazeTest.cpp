/*
 * Checks generated mazes by counting, without looking at how they were drawn: the number of open
 * cells and of open neighbours fixes how many loops a maze has. The same seed and shape have to
 * give the same cells, which a stored hash pins down across platforms. The bundled map files go
 * through the same border, playability and reach checks, and the numbered ones must not drop in
 * enemies from one to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "mapfile/MapFile.h"
#include "mapfile/MapPlayability.h"
#include "mapfile/RandomMaze.h"

namespace {

int FloorCells(const MazeGrid& maze) {
    int floor = 0;
    for (const std::uint8_t cell : maze.bytes)
        floor += IsOpen(cell);
    return floor;
}

// Pairs of floor cells side by side: in a maze without a loop, one fewer than its cells.
int FloorSides(const MazeGrid& maze) {
    int sides = 0;
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y) {
            if (!IsOpen(maze.At(x, y))) continue;
            // Looks only right and down, so a pair is counted once, and tests the bound before
            // reading the neighbour.
            sides += x + 1 < GridColumns && IsOpen(maze.At(x + 1, y));
            sides += y + 1 < GridRows && IsOpen(maze.At(x, y + 1));
        }
    return sides;
}

bool BorderIsWall(const MazeGrid& maze) {
    // If walling a copy changes nothing, the border was wall already.
    MazeGrid walled = maze;
    SetBorderWalls(walled);
    return walled == maze;
}

}  // namespace

TEST(RandomMaze, EveryMazeIsWalledConnectedPlayableAndHasItsLoops) {
    const RandomMazeShape shape;
    const int rooms = MaxMazeRoomColumns * MaxMazeRoomRows;
    // 14 * 10 = 140 rooms need 139 doors to join without a loop. Of 130 + 126 = 256 doors 117 stay
    // shut, and 15 % of those, rounded, are 18 loop doors: 140 + 139 + 18 = 297 floor cells.
    const int floor = rooms + (rooms - 1) + LoopDoors(shape);
    EXPECT_EQ(ShutDoors(shape), 13 * 10 + 14 * 9 - (rooms - 1));
    EXPECT_EQ(LoopDoors(shape), (ShutDoors(shape) * 15 + 50) / 100);
    for (std::uint64_t seed = 0; seed < 10000; ++seed) {
        const MazeGrid maze = RandomMaze(seed);
        ASSERT_TRUE(BorderIsWall(maze)) << seed;
        ASSERT_EQ(UnreachableFloorCells(maze), 0) << seed;
        ASSERT_EQ(FloorCells(maze), floor) << seed;
        // Every extra door closes one loop.
        ASSERT_EQ(FloorSides(maze) - (FloorCells(maze) - 1), LoopDoors(shape)) << seed;
        // The first 100 seeds try each number from 0 to 30, the others only 0, 15 and 30 to keep
        // the run short.
        for (int enemies = 0; enemies <= MaxEnemyNumber; enemies += seed < 100 ? 1 : 15)
            ASSERT_FALSE(WhyMapCannotBePlayed(maze, enemies)) << seed << " " << enemies;
    }
}

TEST(RandomMaze, ShapesAndLoopShares) {
    struct Case {
        RandomMazeShape shape;
        int columns, rows;  // after clamping
        int left, top;      // the first room's cell
    };
    // Rooms lie two cells apart, so three columns span 5 cells; centred in 29 that would start at
    // 12, and the box starts at the odd column 11. Sizes out of range are clamped: 1 becomes 3,
    // and 99 becomes 14 columns or 10 rows.
    const Case cases[] = {
        {{3, 3, 0}, 3, 3, 11, 7},  {{5, 4, 30}, 5, 4, 9, 7},     {{14, 10, 100}, 14, 10, 1, 1},
        {{1, 1, 15}, 3, 3, 11, 7}, {{99, 99, -5}, 14, 10, 1, 1}, {{8, 6, 50}, 8, 6, 7, 5},
    };
    for (const Case& c : cases) {
        for (std::uint64_t seed = 0; seed < 200; ++seed) {
            const MazeGrid maze = RandomMaze(seed, c.shape);
            const int rooms = c.columns * c.rows;
            // Takes the shape unclamped, so it has to clamp just as the generator does: {1, 1, 15}
            // counts as 3 by 3, with 12 doors, 8 of them used and 4 shut, which gives one loop.
            const int loops = LoopDoors(c.shape);
            ASSERT_EQ(FloorCells(maze), 2 * rooms - 1 + loops) << c.columns << "x" << c.rows;
            ASSERT_EQ(FloorSides(maze) - (FloorCells(maze) - 1), loops);
            ASSERT_EQ(UnreachableFloorCells(maze), 0);
            ASSERT_FALSE(WhyMapCannotBePlayed(maze, MaxEnemyNumber));
            // Every cell outside the rooms' box is wall; every room is floor.
            for (int x = 0; x < GridColumns; ++x)
                for (int y = 0; y < GridRows; ++y) {
                    const bool inside = x >= c.left && x < c.left + 2 * c.columns - 1 &&
                                        y >= c.top && y < c.top + 2 * c.rows - 1;
                    // Even distances from the first room are rooms; the cells between them may be
                    // doors or wall, so they are not judged here.
                    const bool room = inside && (x - c.left) % 2 == 0 && (y - c.top) % 2 == 0;
                    ASSERT_TRUE(inside || IsWall(maze.At(x, y))) << x << "," << y;
                    ASSERT_TRUE(!room || IsOpen(maze.At(x, y))) << x << "," << y;
                }
        }
    }
    // No loop at 0 %; every door open at 100 %.
    EXPECT_EQ(LoopDoors({14, 10, 0}), 0);
    EXPECT_EQ(LoopDoors({14, 10, 100}), ShutDoors({14, 10, 100}));
}

TEST(RandomMaze, TheSameSeedGivesTheSameMaze) {
    const MazeGrid first = RandomMaze(12345);
    EXPECT_EQ(RandomMaze(12345), first);
    EXPECT_NE(RandomMaze(12346), first);
    // Only the loop share differs from the default, 30 instead of 15.
    EXPECT_NE(RandomMaze(12345, {14, 10, 30}), first);
    // The seed a user noted last year still gives the maze it gave then, on any platform: the
    // cells of seed 12345, hashed.
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the cells
    for (const std::uint8_t cell : first.bytes)
        hash = (hash ^ cell) * 1099511628211ull;
    // Any change to the order of random draws, the cell values or the byte layout changes this
    // number, and with it what noted seeds give.
    EXPECT_EQ(hash, 11328369864171791375ull);
}

TEST(BundledMaps, EveryOneCanBePlayedAndFinishedAndTheyGrowHarder) {
    std::vector<std::filesystem::path> maps;
    for (const auto& entry : std::filesystem::directory_iterator(MAZE_SOURCE_DIR "/maps"))
        if (entry.path().extension() == ".wad") maps.push_back(entry.path());
    // The folder is listed in no fixed order, but the enemy comparison needs one. Paths sort as
    // text, so "10" would come before "2" unless the numbers are padded to one width.
    std::sort(maps.begin(), maps.end());
    ASSERT_GE(maps.size(), 12u);
    // Starts below 0 so that the first numbered map passes even with enemy number 0.
    int lastEnemies = -1, graded = 0;
    for (const auto& path : maps) {
        MazeGrid maze;
        std::int32_t enemies = 0;
        ReadMapFile(path.string(), maze, enemies);
        EXPECT_TRUE(BorderIsWall(maze)) << path;
        EXPECT_FALSE(WhyMapCannotBePlayed(maze, enemies)) << path;
        EXPECT_EQ(UnreachableFloorCells(maze), 0) << path;
        // The numbered maps: never fewer enemies than the one before.
        if (std::isdigit(static_cast<unsigned char>(path.filename().string()[0]))) {
            EXPECT_GE(enemies, lastEnemies) << path;
            lastEnemies = enemies;
            ++graded;
        }
    }
    // Makes sure the comparison above really ran, should the names stop beginning with a digit.
    EXPECT_GE(graded, 10);
}
