/*
 * Puts hand-built grids to the playability check and the floor reach count and compares the
 * answers with hand-worked ones. Refusals are tested twice: against a table of edge cases, and
 * against a slow brute-force scan over thousands of generated sparse grids, where kind and cell
 * have to agree. Both ways rely on one placement order, column by column and then down the rows,
 * since the refusal names the first player cell that fails.
 */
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
    // Open right up to the edge, so the check has to cope with a grid that has no surrounding
    // wall.
    MazeGrid openBorder;
    openBorder.bytes.fill(9);
    // An enemy number of -1 asks for no enemy and 0 already asks for one, so a single open cell
    // passes with -1 and fails with 0. Distance decides the rest: the corridor's ends (1,1) and
    // (3,1) are two apart along one axis and leave no room, while (1,1) and (3,3), two apart on
    // both axes, do.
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
    // The open cells are (1,1), (2,1) and (3,1); the first in order has no cell far enough away,
    // so it is the one named.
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
    // The smaller side of a split counts as cut off: column 10 as wall leaves 9 * 19 = 171 cells
    // on the left and 17 * 19 = 323 on the right.
    MazeGrid twoRooms = OpenField();
    for (int y = 1; y < GridRows - 1; ++y)
        twoRooms.At(10, y) = CellWall;  // columns 1..9 (171 cells) and 11..27 (323 cells)
    MazeGrid islandOfSeven = OpenField();
    // Walls the four side neighbours of (5,5) and leaves the diagonal ones open, because cells
    // join only along their sides.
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

// The refusal as a plain scan finds it: for each player cell in placement order, every cell.
std::optional<MapRefusal> RefusalByScan(const MazeGrid& cells, std::int32_t enemyNumber) {
    bool startCell = false;
    // Columns outside, rows inside: swapping the loops would name another first cell.
    for (int x = 0; x < PlacementColumns; ++x)
        for (int y = 0; y < PlacementRows; ++y) {
            if (!IsOpen(cells.At(x, y))) continue;
            startCell = true;
            bool room = false;
            for (int ex = 0; ex < PlacementColumns && !room; ++ex)
                for (int ey = 0; ey < PlacementRows && !room; ++ey)
                    room = IsOpen(cells.At(ex, ey)) && FarEnoughForAnEnemy(ex, ey, x, y);
            if (enemyNumber >= 0 && !room)
                return MapRefusal{MapRefusal::Kind::NoEnemyCell, enemyNumber, x, y};
        }
    // Column and row keep their defaults here, and the comparison expects the same defaults from
    // the fast check.
    if (!startCell) return MapRefusal{MapRefusal::Kind::NoStartCell, enemyNumber};
    return std::nullopt;
}

TEST(WhyMapCannotBePlayed, FindsWhatAPlainScanFinds) {
    // Sparse grids, where room for an enemy is scarce: a few open cells, often in one band.
    std::uint32_t random = 12345;
    // The comma steps the generator first and then returns its upper 16 bits; the low bits of such
    // a generator repeat after short periods.
    const auto next = [&] { return random = random * 1103515245u + 12345u, random >> 16; };
    for (int round = 0; round < 3000; ++round) {
        MazeGrid cells;
        const int open = static_cast<int>(next() % 6);
        // Band 1 keeps to columns 5 to 7, band 2 to rows 7 to 9, and band 0 takes the whole grid.
        const int band = static_cast<int>(next() % 3);
        for (int i = 0; i < open; ++i) {
            const int x = band == 1 ? 5 + static_cast<int>(next() % 3) : next() % GridColumns;
            const int y = band == 2 ? 7 + static_cast<int>(next() % 3) : next() % GridRows;
            cells.At(x, y) = static_cast<std::uint8_t>(6 + next() % 3);
        }
        // The number stays within 30, because the scan knows nothing of the limit on enemies.
        const auto fast = WhyMapCannotBePlayed(cells, 3), scan = RefusalByScan(cells, 3);
        ASSERT_EQ(fast.has_value(), scan.has_value()) << round;
        if (fast) {
            ASSERT_EQ(fast->kind, scan->kind) << round;
            ASSERT_EQ(fast->column, scan->column) << round;
            ASSERT_EQ(fast->row, scan->row) << round;
        }
    }
}

TEST(MeasureFloorReach, MarksTheCutOffCellsItCounts) {
    // The left group has four floor cells, the right one two, at (4,1) and (4,3), joined through
    // the 7 at (4,2). The 7 is open but no floor, so it is neither counted nor marked: six floor
    // cells, two cut off.
    const MazeGrid cells = GridFromRows({"######", "#..#.#", "#..#7#", "####.#"});
    const FloorReach reach = MeasureFloorReach(cells);
    EXPECT_EQ(reach.floorCells, 6);
    EXPECT_EQ(reach.cutOffCells, 2);
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            EXPECT_EQ(reach.cutOff[CellIndex(x, y)], x == 4 && (y == 1 || y == 3)) << x << "," << y;
}
