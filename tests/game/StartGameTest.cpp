/*
 * Checks starting a game from a map file: the layers built from it, where the player and enemies
 * are put, the timers, the first picture, and the maps that are refused. StartGame fills the state
 * and host from a path, and StartGameReportingErrors puts a failure into the host's errors. A
 * start must either go through completely or leave the running game as it was, which is tested by
 * comparing snapshots taken before and after. WhyMapCannotBePlayed is also tested by itself, on
 * grids without files.
 */
#include "GameColours.h"
#include "GameFixture.h"
#include "MapBuilder.h"
#include "Minimap.h"
#include "StartGame.h"

namespace {

// A maze with rooms and corridors, some floor already visited.
MazeGrid SampleMaze() {
    // Rows 1, 5, 9, 13 and 17 become walls from column 2 to 26, with gaps at 7, 14 and 21 where x
    // % 7 is 0.
    MazeGrid grid = OpenField();
    for (int y = 1; y < 20; y += 4)
        for (int x = 2; x < 27; ++x)
            if (x % 7) grid.At(x, y) = CellWall;
    // Cell (5, 5) lay in a wall row and becomes open again.
    grid.At(5, 5) = CellVisited;
    // An open value that has no tile of its own: being above 5 it can be stood on, but the map
    // draws nothing for it.
    grid.At(6, 6) = 200;
    return grid;
}

// Holds copies, so playing on or starting again does not change a snapshot already taken.
struct Snapshot {
    GameState state;
    QImage canvas;
    bool playerTimer, enemyTimer;
    int lives;
    bool livesShown;
};

Snapshot Take(const GameState& state, const FakeGameHost& host) {
    return {state,
            host.canvas,
            host.playerTimer.enabled,
            host.enemyTimer.enabled,
            host.lives.position,
            host.lives.visible};
}

// Fields are compared one by one, so a field added to GameState or Snapshot is not covered until
// it gets a line here. Separate expectations show which one differs.
void ExpectSame(const Snapshot& a, const Snapshot& b) {
    EXPECT_EQ(a.state.MapCells, b.state.MapCells);
    EXPECT_EQ(a.state.ShownCells, b.state.ShownCells);
    EXPECT_EQ(a.state.Player.X, b.state.Player.X);
    EXPECT_EQ(a.state.Player.Y, b.state.Player.Y);
    EXPECT_EQ(a.state.Player.Dir, b.state.Player.Dir);
    EXPECT_EQ(a.state.Enemies, b.state.Enemies);
    EXPECT_EQ(a.state.EnemyNumber, b.state.EnemyNumber);
    EXPECT_EQ(a.state.FloorTotal, b.state.FloorTotal);
    EXPECT_EQ(a.state.VisitCount, b.state.VisitCount);
    EXPECT_EQ(a.canvas, b.canvas);
    EXPECT_EQ(a.playerTimer, b.playerTimer);
    EXPECT_EQ(a.enemyTimer, b.enemyTimer);
    EXPECT_EQ(a.lives, b.lives);
    EXPECT_EQ(a.livesShown, b.livesShown);
}

}  // namespace

class StartGameTest : public GameFixture {};

TEST_F(StartGameTest, BuildsTheLayersAndPlacesEveryone) {
    const MazeGrid maze = SampleMaze();
    int floor = 0;
    // Just CellFloor counts; the visited cell and the cell of value 200 are open but not part of
    // the goal.
    for (auto cell : maze.bytes)
        floor += cell == CellFloor;

    // Places are drawn at random, so the rules are checked over many seeds. Each start after the
    // first also replaces a game already running.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        state.Random.Seed(seed);
        StartGameReportingErrors(game, QString::fromStdString(WriteMap(maze, 7)));
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join("\n").toStdString();
        EXPECT_EQ(state.FloorTotal, floor);
        EXPECT_EQ(state.VisitCount, 0);
        EXPECT_EQ(state.MapCells, maze);
        EXPECT_EQ(state.EnemyNumber, 7);

        const PlayerRecord& player = state.Player;
        // The last column, 28, and the last row, 20, are not used for the player, nor for the
        // enemies below.
        EXPECT_TRUE(player.X >= 0 && player.X <= 27 && player.Y >= 0 && player.Y <= 19);
        EXPECT_TRUE(IsOpen(maze.At(player.X, player.Y)));
        EXPECT_TRUE(player.Dir >= 0 && player.Dir <= 3);

        MazeGrid expected = maze;
        // An enemy number of 7 means eight enemies, 0 to 7.
        for (int i = 0; i <= 7; ++i) {
            const Enemy& enemy = state.Enemies[i];
            EXPECT_TRUE(IsOpen(maze.At(enemy.X, enemy.Y)));
            // The distance holds in both axes, not in one of them: with the player at (10, 10),
            // columns 9 to 11 and rows 9 to 11 are closed to enemies over their whole length.
            EXPECT_GE(std::abs(enemy.X - player.X), 2) << "seed " << seed;
            EXPECT_GE(std::abs(enemy.Y - player.Y), 2) << "seed " << seed;
            EXPECT_TRUE(enemy.X <= 27 && enemy.Y <= 19);
            // Two enemies may share a cell; the marker is then simply set twice. The player leaves
            // no marker in ShownCells.
            expected.At(enemy.X, enemy.Y) = CellEnemy;
        }
        EXPECT_EQ(state.ShownCells, expected);
    }
    EXPECT_TRUE(host.playerTimer.enabled);
    EXPECT_TRUE(host.enemyTimer.enabled);
    EXPECT_EQ(host.lives.position, 5);
    EXPECT_TRUE(host.lives.visible);
}

TEST_F(StartGameTest, TimersThatRunAreNotRestartedAndTheSpeedCarriesOver) {
    const std::string path = WriteMap(SampleMaze(), 0);
    // Set before any game runs, to see that starting keeps the chosen period.
    host.enemyTimer.SetInterval(80);
    StartGame(game, path);
    StartGame(game, path);
    // The first start enables the timers; the second finds them running and must not begin their
    // period again.
    EXPECT_EQ(host.enemyTimer.restarts, 1);
    EXPECT_EQ(host.playerTimer.restarts, 1);
    EXPECT_EQ(host.enemyTimer.interval, 80);
}

TEST_F(StartGameTest, HiddenMapShowsOnlyWallTiles) {
    const auto& tiles = LoadGamePictures().mapList;
    StartGame(game, WriteMap(SampleMaze(), 3));
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            ASSERT_TRUE(BlockEquals(host.canvas, 332 + 8 * x, 5 + 8 * y, tiles[WallTile]));
    // One pixel beyond the map on its left, right and lower side: 29 columns make 232 pixels, 21
    // rows make 168.
    EXPECT_EQ(Pixel(331, 5), WindowBlue);
    EXPECT_EQ(Pixel(332 + 232, 5), WindowBlue);
    EXPECT_EQ(Pixel(332, 5 + 168), WindowBlue);
}

TEST_F(StartGameTest, ShownMapHasTilesEnemiesAndTheNorthArrow) {
    const auto& pictures = LoadGamePictures();
    host.mapHidden = false;
    StartGame(game, WriteMap(SampleMaze(), 2));

    // Begins as a copy of the real canvas, so what lies outside the map matches by itself and the
    // comparison is about the map alone.
    QImage expected = host.canvas;
    for (int x = 0; x < GridColumns; ++x) {
        for (int y = 0; y < GridRows; ++y) {
            const std::uint8_t value = state.MapCells.At(x, y);
            // A value above 7 draws no tile, so the wall tile painted beforehand remains, as at
            // (6, 6).
            const int tile = value <= 5   ? WallTile
                             : value == 6 ? FloorTile
                             : value == 7 ? VisitedTile
                                          : WallTile;
            DrawOpaque(expected, pictures.mapList[tile], 332 + 8 * x, 5 + 8 * y);
        }
    }
    for (int i = 0; i <= 2; ++i) {
        const Enemy& enemy = state.Enemies[i];
        // Under an enemy any open value other than 6 shows as visited, even the 200 that has a
        // wall tile without an enemy on it.
        const int tile = state.MapCells.At(enemy.X, enemy.Y) == 6 ? FloorTile : VisitedTile;
        DrawOpaque(expected, pictures.mapList[tile], 332 + 8 * enemy.X, 5 + 8 * enemy.Y);
    }
    for (int i = 0; i <= 2; ++i)
        DrawMasked(expected, pictures.kyaraList[EnemySprite], 332 + 8 * state.Enemies[i].X,
                   5 + 8 * state.Enemies[i].Y);
    DrawMasked(expected, pictures.kyaraList[North], 332 + 8 * state.Player.X,
               5 + 8 * state.Player.Y);
    EXPECT_EQ(host.canvas, expected);
}

TEST_F(StartGameTest, NegativeEnemyNumberPlaysWithoutEnemies) {
    StartGame(game, WriteMap(SampleMaze(), -1));
    EXPECT_EQ(state.EnemyNumber, -1);
    EXPECT_EQ(state.ShownCells, state.MapCells);
    EXPECT_TRUE(host.enemyTimer.enabled);
}

TEST_F(StartGameTest, FailedStartLeavesTheRunningGameAsItWas) {
    StartGame(game, WriteMap(SampleMaze(), 4, "good.wad"));
    // Values a fresh start would not have, as it sets the count to 0 and the lives to 5: a start
    // that reset them before failing would be seen.
    state.VisitCount = 3;
    host.lives.position = 2;
    const Snapshot before = Take(state, host);

    WriteAllBytes(folder.File("short.wad"), std::vector<std::uint8_t>(612, CellFloor));
    MazeGrid unplayable = OpenField();
    // The cases fail at different stages: no file, a file that ends too early, a number over the
    // limit, no place for the player, and no place for an enemy. In the last map all open cells
    // are in row 1, so none is two rows away from the player.
    const struct {
        std::string path, inMessage;
    } cases[] = {
        {folder.File("missing.wad"), "File not found (I/O error 2)"},
        {folder.File("short.wad"), "Read beyond end of file (I/O error 100)"},
        {WriteMap(unplayable, 31, "many.wad"), "enemy number is 31"},
        {WriteMap(MazeGrid{}, -1, "walls.wad"), "no open cell"},
        {WriteMap(GridFromRows({"#####", "#...#"}), 0, "row.wad"), "for an enemy"},
    };
    for (const auto& c : cases) {
        // Emptied each time, so that exactly one error belongs to this start.
        host.errors.clear();
        StartGameReportingErrors(game, QString::fromStdString(c.path));
        ASSERT_EQ(host.errors.size(), 1) << c.path;
        EXPECT_TRUE(host.errors[0].contains(QString::fromStdString(c.path))) << c.path;
        EXPECT_TRUE(host.errors[0].contains(QString::fromStdString(c.inMessage)))
            << host.errors[0].toStdString();
        ExpectSame(Take(state, host), before);
    }
}

TEST(WhyMapCannotBePlayed, Cases) {
    struct Case {
        const char* name;
        MazeGrid cells;
        // The highest enemy index, not the count: 0 asks for one enemy, and any negative number
        // for none.
        std::int32_t enemyNumber;
        bool playable;
    };
    const MazeGrid field = OpenField();
    MazeGrid openBorder;
    openBorder.bytes.fill(9);
    // The limit lies between 30 and 31. Cells in row 20 or column 28 do not help, since nobody is
    // placed there. One enemy needs a cell two away in both axes, as (3, 3) is from (1, 1). The
    // lowest number is written as a subtraction because 2147483648 does not fit an int.
    const Case cases[] = {
        {"open field, 30", field, 30, true},
        {"open field, 31", field, 31, false},
        {"open field, huge", field, 2147483647, false},
        {"open field, negative", field, -2147483647 - 1, true},
        {"all wall", MazeGrid{}, -1, false},
        {"only row 20 and column 28 open", GridFromRows({}), -1, false},
        {"one cell, no enemies", GridFromRows({"##", "#."}), -1, true},
        {"one cell, one enemy", GridFromRows({"##", "#."}), 0, false},
        {"one corridor row, no enemies", GridFromRows({"#####", "#...#"}), -1, true},
        {"two far cells", GridFromRows({"####", "#.##", "####", "###."}), 0, true},
        {"open border", openBorder, 7, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!WhyMapCannotBePlayed(c.cells, c.enemyNumber).has_value(), c.playable) << c.name;
}
