#include <gtest/gtest.h>

#include "mapfile/MapPlayability.h"
#include "testing/MapBuilder.h"

TEST(WhyMapCannotBePlayed, Cases) {
    using Kind = MapRefusal::Kind;
    struct Case {
        const char* name;
        MazeGrid cells;
        std::int32_t enemyNumber;
        std::optional<Kind> refusal;
    };
    const MazeGrid field = OpenField();
    MazeGrid openBorder;
    openBorder.bytes.fill(9);
    const Case cases[] = {
        {"open field, 30", field, 30, std::nullopt},
        {"open field, 31", field, 31, Kind::TooManyEnemies},
        {"open field, huge", field, 2147483647, Kind::TooManyEnemies},
        {"open field, negative", field, -2147483647 - 1, std::nullopt},
        {"all wall", MazeGrid{}, -1, Kind::NoStartCell},
        {"only row 20 and column 28 open", GridFromRows({}), -1, Kind::NoStartCell},
        {"one cell, no enemies", GridFromRows({"##", "#."}), -1, std::nullopt},
        {"one cell, one enemy", GridFromRows({"##", "#."}), 0, Kind::NoEnemyCell},
        {"one corridor row, no enemies", GridFromRows({"#####", "#...#"}), -1, std::nullopt},
        {"one corridor row, enemies", GridFromRows({"#####", "#...#"}), 0, Kind::NoEnemyCell},
        {"two far cells", GridFromRows({"####", "#.##", "####", "###."}), 0, std::nullopt},
        {"open border", openBorder, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto refusal = WhyMapCannotBePlayed(c.cells, c.enemyNumber);
        ASSERT_EQ(refusal.has_value(), c.refusal.has_value()) << c.name;
        if (refusal) {
            EXPECT_EQ(refusal->kind, *c.refusal) << c.name;
        }
    }
    // The refusal names the first player cell that leaves no room, in placement order.
    const auto row = WhyMapCannotBePlayed(GridFromRows({"#####", "#...#"}), 3);
    EXPECT_EQ(row->column, 1);
    EXPECT_EQ(row->row, 1);
    EXPECT_EQ(WhyMapCannotBePlayed(field, 31)->enemyNumber, 31);
}

TEST(UnreachableFloorCells, Cases) {
    struct Case {
        const char* name;
        MazeGrid cells;
        int unreachable;
    };
    MazeGrid twoRooms = OpenField();
    for (int y = 1; y < GridRows - 1; ++y)
        twoRooms.At(10, y) = CellWall;  // columns 1..9 (171 cells) and 11..27 (323 cells)
    MazeGrid islandOfSeven = OpenField();
    for (const auto& [x, y] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}})
        islandOfSeven.At(x, y) = CellWall;
    islandOfSeven.At(5, 5) = CellVisited;  // cut off, but nothing there to visit
    MazeGrid island = islandOfSeven;
    island.At(5, 5) = CellFloor;
    const Case cases[] = {
        {"open field", OpenField(), 0},
        {"all wall", MazeGrid{}, 0},
        {"only border", GridFromRows({}), 0},
        {"two rooms", twoRooms, 171},
        {"one cut-off floor cell", island, 1},
        {"a cut-off visited cell", islandOfSeven, 0},
        {"diagonal neighbours do not join", GridFromRows({"###", "#.#", "##."}), 1},
        {"joined through other open values", GridFromRows({"#####", "#.9.#"}), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnreachableFloorCells(c.cells), c.unreachable) << c.name;
}
