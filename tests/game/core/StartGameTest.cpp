/*
 * Starts games from map files and checks what a start sets up and what a failed one leaves alone.
 * WriteMap puts a maze and an enemy number into a file; StartGame reads it, fills both cell
 * layers, places player and enemies at random, and sets lives and timers. State and recording view
 * are checked together, since a start changes both. Failures arrive as exceptions, MapFileError
 * for reading and MapRefusedError for the contents.
 */
#include "game/core/StartGame.h"
#include "testing/MapBuilder.h"
#include "tests/support/GameFixture.h"

namespace {

// Holds copies, not references, so the values from before a start can still be compared after it.
struct Snapshot {
    GameState state;
    ToldPicture picture;
    bool playerTimer, enemyTimer;
    int lives;
    bool livesShown;
};

Snapshot Take(const GameState& state, const RecordingGameView& view) {
    return {state,      view.picture,   view.playerTimer.enabled, view.enemyTimer.enabled,
            view.lives, view.livesShown};
}

// Goes field by field so that a failure names what changed. A field added to GameState is not
// compared until it gets a line here.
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
    EXPECT_EQ(a.state.Lives, b.state.Lives);
    EXPECT_EQ(a.state.PlayerTimerRunning, b.state.PlayerTimerRunning);
    EXPECT_TRUE(a.picture == b.picture) << "the window shows something else";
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
    for (auto cell : maze.bytes)
        floor += cell == CellFloor;

    // Placement is random, so many seeds are tried; from the second on, the start also replaces a
    // game already running.
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        state.Random.Seed(seed);
        StartGame(state, view, WriteMap(maze, 7));
        EXPECT_EQ(state.FloorTotal, floor);
        EXPECT_EQ(state.VisitCount, 0);
        EXPECT_EQ(state.MapCells, maze);
        EXPECT_EQ(state.EnemyNumber, 7);

        const PlayerRecord& player = state.Player;
        // The bounds end one short of the last column and row, 28 and 20.
        EXPECT_TRUE(player.X >= 0 && player.X <= 27 && player.Y >= 0 && player.Y <= 19);
        EXPECT_TRUE(IsOpen(maze.At(player.X, player.Y)));
        EXPECT_TRUE(player.Dir >= 0 && player.Dir <= 3);

        MazeGrid expected = maze;
        // Inclusive, because 7 is the last index: eight enemies are placed.
        for (int i = 0; i <= 7; ++i) {
            const Enemy& enemy = state.Enemies[i];
            EXPECT_TRUE(IsOpen(maze.At(enemy.X, enemy.Y)));
            // The distance holds on each axis by itself: with the player at (10, 10), an enemy at
            // (12, 12) passes and one at (12, 10) fails.
            EXPECT_GE(std::abs(enemy.X - player.X), 2) << "seed " << seed;
            EXPECT_GE(std::abs(enemy.Y - player.Y), 2) << "seed " << seed;
            EXPECT_TRUE(enemy.X <= 27 && enemy.Y <= 19);
            // Enemies sharing a cell do no harm here, as writing the marker twice gives the same
            // grid.
            expected.At(enemy.X, enemy.Y) = CellEnemy;
        }
        EXPECT_EQ(state.ShownCells, expected);
    }
    EXPECT_TRUE(state.PlayerTimerRunning && view.playerTimer.enabled);
    EXPECT_TRUE(state.EnemyTimerRunning && view.enemyTimer.enabled);
    EXPECT_EQ(state.Lives, 5);
    EXPECT_EQ(view.lives, 5);
    EXPECT_TRUE(view.livesShown);
}

TEST_F(StartGameTest, TimersThatRunAreNotRestartedAndTheSpeedCarriesOver) {
    const std::string path = WriteMap(SampleMaze(), 0);
    // Set before the first start, so a start that put back a default period would show.
    view.enemyTimer.SetInterval(80);
    StartGame(state, view, path);
    StartGame(state, view, path);
    EXPECT_EQ(view.enemyTimer.restarts, 1);
    EXPECT_EQ(view.playerTimer.restarts, 1);
    EXPECT_EQ(view.enemyTimer.interval, 80);
}

TEST_F(StartGameTest, NegativeEnemyNumberPlaysWithoutEnemies) {
    StartGame(state, view, WriteMap(SampleMaze(), -1));
    EXPECT_EQ(state.EnemyNumber, -1);
    // Without enemies no marker is placed, so both layers are equal; the enemy timer runs all the
    // same.
    EXPECT_EQ(state.ShownCells, state.MapCells);
    EXPECT_TRUE(view.enemyTimer.enabled);
}

TEST_F(StartGameTest, FailedStartLeavesTheRunningGameAsItWas) {
    StartGame(state, view, WriteMap(SampleMaze(), 4, "good.wad"));
    // A successful start gives 0 visits and 5 lives, so a failed one that reset either would be
    // noticed.
    state.VisitCount = 3;
    state.Lives = view.lives = 2;
    const Snapshot before = Take(state, view);

    WriteAllBytes(folder.File("short.wad"), std::vector<std::uint8_t>(612, CellFloor));
    using Kind = MapRefusal::Kind;
    // The maps are written while this table is built, so each needs its own file name. The last
    // maze has all its floor in one row, which leaves no cell two rows away from the player.
    const struct {
        std::string path;
        int fileError;  // 0: the file reads well
        std::optional<Kind> refusal;
    } cases[] = {
        {folder.File("missing.wad"), ErrorFileNotFound, std::nullopt},
        {folder.File("short.wad"), ErrorReadBeyondEnd, std::nullopt},
        {WriteMap(OpenField(), 31, "many.wad"), 0, Kind::TooManyEnemies},
        {WriteMap(MazeGrid{}, -1, "walls.wad"), 0, Kind::NoStartCell},
        {WriteMap(GridFromRows({"#####", "#...#"}), 0, "row.wad"), 0, Kind::NoEnemyCell},
    };
    for (const auto& c : cases) {
        try {
            StartGame(state, view, c.path);
            ADD_FAILURE() << c.path << " started";
        } catch (const MapFileError& error) {
            EXPECT_EQ(error.Number(), c.fileError) << c.path;
        } catch (const MapRefusedError& error) {
            // ASSERT leaves the test at once, since reading an empty optional on the next line
            // would be undefined.
            ASSERT_TRUE(c.refusal.has_value()) << c.path;
            EXPECT_EQ(error.Refusal().kind, *c.refusal) << c.path;
        }
        ExpectSame(Take(state, view), before);
    }
}
