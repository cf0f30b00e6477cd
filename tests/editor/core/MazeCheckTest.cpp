/*
 * Checks the verdict on a finished maze: how many floor cells it has, which of them are cut off
 * from the largest area, and whether the map would be refused. Small mazes built by hand pin down
 * the exact numbers, and generated ones must come through without a fault.
 */
#include <gtest/gtest.h>

#include "editor/core/MazeCheck.h"
#include "mapfile/RandomMaze.h"
#include "testing/MapBuilder.h"

namespace {

using RefusalKind = MapRefusal::Kind;

// The cells marked cut off, as "x,y" pairs.
std::vector<std::pair<int, int>> CutOffCells(const MazeCheck& check) {
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < GridBytes; ++i)
        if (check.reach.cutOff[i]) cells.emplace_back(i / GridRows, i % GridRows);
    return cells;
}

}  // namespace

TEST(MazeCheck, SmallMazes) {
    struct Case {
        const char* name;
        MazeGrid maze;
        int enemyCount;
        int floor, cutOff;
        std::vector<std::pair<int, int>> cutOffCells;
        std::optional<RefusalKind> refusal;
    };
    MazeGrid twoAreas = OpenField();
    for (int y = 1; y < GridRows - 1; ++y)
        twoAreas.At(24, y) = CellWall;  // columns 25..27 cut off: 3 × 19 cells
    std::vector<std::pair<int, int>> rightArea;
    for (int x = 25; x <= 27; ++x)
        for (int y = 1; y <= 19; ++y)
            rightArea.emplace_back(x, y);
    // Walls on the four sides shut (5, 5) in; open diagonal neighbours do not connect it.
    MazeGrid pocket = OpenField();
    for (const auto& [x, y] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}})
        pocket.At(x, y) = CellWall;
    MazeGrid openBorder = OpenField();
    openBorder.At(0, 5) = CellFloor;  // walled as it would be saved
    // The floor count includes the cells cut off: 26 x 19 = 494 floor cells, of which 57 are
    // unreachable. The last case has two areas of one cell each, and the later one, (3, 3), is the
    // one cut off.
    const Case cases[] = {
        {"one area", OpenField(), 7, 27 * 19, 0, {}, std::nullopt},
        {"an open border cell counts as saved: wall", openBorder, 7, 27 * 19, 0, {}, std::nullopt},
        {"two areas: the smaller is cut off", twoAreas, 7, 26 * 19, 3 * 19, rightArea,
         std::nullopt},
        {"a one-cell pocket", pocket, 7, 27 * 19 - 4, 1, {{5, 5}}, std::nullopt},
        {"no floor", MazeGrid{}, 7, 0, 0, {}, RefusalKind::NoStartCell},
        {"a corridor with no room for the enemies",
         GridFromRows({"#####", "#...#"}),
         0,
         3,
         0,
         {},
         RefusalKind::NoEnemyCell},
        {"two far cells: room, but one is cut off",
         GridFromRows({"####", "#.##", "####", "###."}),
         0,
         2,
         1,
         {{3, 3}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        const MazeCheck check = CheckMaze(c.maze, c.enemyCount);
        EXPECT_EQ(check.reach.floorCells, c.floor) << c.name;
        EXPECT_EQ(check.reach.cutOffCells, c.cutOff) << c.name;
        EXPECT_EQ(CutOffCells(check), c.cutOffCells) << c.name;
        ASSERT_EQ(check.refusal.has_value(), c.refusal.has_value()) << c.name;
        if (c.refusal) {
            EXPECT_EQ(check.refusal->kind, *c.refusal) << c.name;
        }
        // Either finding alone, cut-off floor or a refusal, makes a fault.
        EXPECT_EQ(check.HasFault(), c.cutOff > 0 || c.refusal.has_value()) << c.name;
    }
}

TEST(MazeCheck, RandomMazesPassIt) {
    // The seeds are fixed, so a failure can be repeated from the number printed.
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const MazeCheck check = CheckMaze(RandomMaze(seed, {14, 10, 15}), 30);
        ASSERT_FALSE(check.HasFault()) << seed;
        ASSERT_GT(check.reach.floorCells, 0) << seed;
    }
}
