/*
 * Checks how enemies choose a direction, move, mark the shown map and take the player's lives. The
 * movement tests lay a small maze into both grids of the fixture's state, step one enemy or run a
 * whole tick, then read back the state and the recording view. Random choices are pinned by
 * seeding the generator and replaying copies of it, which tells how many draws a step made and
 * which one it kept. EnemyNumber is the index of the last enemy, so 0 means one enemy and -1 none.
 */
#include <algorithm>
#include <set>
#include <string>

#include "game/core/EnemyTick.h"
#include "testing/MapBuilder.h"
#include "tests/support/GameFixture.h"

namespace {

class EnemyTickTest : public GameFixture {
  protected:
    // Gives both layers the same cells, which also wipes enemy markers left from before; tests add
    // their own to ShownCells afterwards.
    void Use(const MazeGrid& grid) { state.MapCells = state.ShownCells = grid; }

    // A seed whose first two draws satisfy `wanted`.
    static std::uint32_t SeedWhere(auto wanted) {
        // Ends only when a seed fits, so `wanted` must accept a pair of draws that can occur.
        for (std::uint32_t seed = 1;; ++seed) {
            GameRandom random;
            random.Seed(seed);
            // Held in a variable because C++ leaves the order of evaluating arguments open; two
            // draws inside one call could arrive swapped.
            const int first = random.Next(4);
            if (wanted(first, random.Next(4))) return seed;
        }
    }
};

}  // namespace

TEST_F(EnemyTickTest, OpenNeighbours) {
    Use(GridFromRows({"#####", "#...#", "#.#.#", "#####"}));
    EXPECT_EQ(CountOpenNeighbours(state, 1, 1), 2);
    // The order is North, East, South, West: from (1, 1) the floor lies East at (2, 1) and South
    // at (1, 2).
    EXPECT_EQ(state.OpenDirs, (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ(CountOpenNeighbours(state, 2, 1), 2);
    EXPECT_EQ(CountOpenNeighbours(state, 2, 2), 3);  // a wall cell counts its neighbours too
    MazeGrid open;
    open.bytes.fill(CellVisited);
    Use(open);
    EXPECT_EQ(CountOpenNeighbours(state, 0, 0), 2);  // off the grid is wall
    EXPECT_EQ(state.OpenDirs, (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ(CountOpenNeighbours(state, 28, 20), 2);
}

namespace {

// How many draws the generator made between `before` and `after` (at most 64).
int DrawsBetween(const GameRandom& before, const GameRandom& after) {
    for (int k = 0; k <= 64; ++k) {
        // Works on copies: `a` is moved on by k draws and then has to run in step with `b`. If two
        // draws were made in between, k = 2 is the first to fit.
        GameRandom a = before, b = after;
        for (int i = 0; i < k; ++i)
            a.Next(4);
        bool same = true;
        // One equal draw could be chance, so four from a wide range must agree.
        for (int i = 0; i < 4 && same; ++i)
            same = a.Next(1 << 30) == b.Next(1 << 30);
        if (same) return k;
    }
    // Lies below every fewestDraws in the table, so a step with more than 64 draws fails the lower
    // bound, though it would pass the upper one.
    return -1;
}

// The k-th draw of Next(4) from `random`, counting from 1.
int DrawNumber(GameRandom random, int k) {
    // Stays -1, which is no direction, when k is 0. The generator is taken by value, so the
    // caller's does not advance.
    int drawn = -1;
    for (int i = 0; i < k; ++i)
        drawn = random.Next(4);
    return drawn;
}

}  // namespace

TEST_F(EnemyTickTest, DirectionRuleByOpenNeighbours) {
    // The enemy stands at (5, 5) facing `facing`; the neighbours marked open are floor, the
    // others wall. Written out by hand: which directions it may take, and how many draws.
    struct Case {
        const char* name;
        const char* open;  // North, East, South, West: 'o' open, '#' wall
        int facing;
        std::vector<int> allowed;
        int fewestDraws, mostDraws;
    };
    const Case cases[] = {
        {"dead end, facing the wall: the one way out", "#o##", North, {East}, 0, 0},
        {"dead end, facing the way out", "#o##", East, {East}, 0, 0},
        {"corner, facing an open side: straight on", "oo##", North, {North}, 0, 0},
        {"corner, facing the wall: drawn until open", "#oo#", North, {East, South}, 1, 64},
        {"corridor, facing along it: straight on", "o#o#", South, {South}, 0, 0},
        {"corridor, facing its wall: drawn until open", "o#o#", East, {North, South}, 1, 64},
        {"T met head-on: a second draw taken as it is",
         "#ooo",
         North,
         {North, East, South, West},
         1,
         2},
        {"T, facing an open side: straight on", "#ooo", West, {West}, 0, 0},
        {"crossing: straight on", "oooo", West, {West}, 0, 0},
        {"sealed in: stays as it is", "####", South, {South}, 0, 0},
    };
    for (const Case& c : cases) {
        std::set<int> taken;
        for (std::uint32_t seed = 1; seed <= 60; ++seed) {
            // Grid and generator are set afresh for each seed, because the step before changed
            // markers and may have drawn.
            MazeGrid grid = OpenField();
            // StepX and StepY turn a direction into an offset: '#' in the North place walls up (5,
            // 4).
            for (int d = 0; d < 4; ++d)
                if (c.open[d] == '#') grid.At(5 + StepX[d], 5 + StepY[d]) = CellWall;
            Use(grid);
            state.Random.Seed(seed);
            state.EnemyNumber = 0;
            const GameRandom before = state.Random;
            const Enemy after = StepEnemy(state, view, Enemy{5, 5, c.facing});

            const int draws = DrawsBetween(before, state.Random);
            EXPECT_GE(draws, c.fewestDraws) << c.name << ", seed " << seed;
            EXPECT_LE(draws, c.mostDraws) << c.name << ", seed " << seed;
            EXPECT_TRUE(std::find(c.allowed.begin(), c.allowed.end(), after.Dir) != c.allowed.end())
                << c.name << ", seed " << seed << ": took " << after.Dir;
            // A drawn direction is the last draw made.
            if (draws > 0) {
                EXPECT_EQ(after.Dir, DrawNumber(before, draws)) << c.name;
            }
            // Each direction was checked against `allowed` above, so equal sizes after the loop
            // mean equal sets.
            taken.insert(after.Dir);

            // False when the enemy ends up facing a wall: sealed in, or at the T when the second
            // draw is North as well. It then stays at (5, 5).
            const bool moves = c.open[after.Dir] == 'o';
            EXPECT_EQ(after.X, 5 + (moves ? StepX[after.Dir] : 0)) << c.name;
            EXPECT_EQ(after.Y, 5 + (moves ? StepY[after.Dir] : 0)) << c.name;
            // An enemy held at the T still shows its marker, while the sealed one leaves plain
            // floor. The std::string makes this compare text, not pointers.
            EXPECT_EQ(state.ShownCells.At(after.X, after.Y),
                      moves || c.open != std::string("####") ? CellEnemy : CellFloor)
                << c.name;
            if (moves) {
                EXPECT_EQ(state.ShownCells.At(5, 5), CellFloor) << c.name;
            }
        }
        // Over sixty seeds every allowed direction comes up.
        EXPECT_EQ(taken.size(), c.allowed.size()) << c.name;
    }
}

TEST_F(EnemyTickTest, SecondDrawAtAThreeWayCellCanFaceAWall) {
    MazeGrid grid = OpenField();
    grid.At(5, 4) = CellWall;  // North closed
    Use(grid);
    state.Random.Seed(
        SeedWhere([](int first, int second) { return first == North && second == North; }));
    // The player stands on the enemy's own cell: the first draw hits the wall, the second is kept
    // although it does too, and staying put still counts as reaching the player.
    state.Player = {5, 5, 0};
    state.Lives = 5;
    const Enemy after = StepEnemy(state, view, Enemy{5, 5, North});
    EXPECT_EQ(after, (Enemy{5, 5, North}));
    EXPECT_EQ(state.Lives, 4);  // it took a life without moving
    EXPECT_EQ(view.lives, 4);
}

TEST_F(EnemyTickTest, TwoEnemiesOnOneCell) {
    Use(GridFromRows({"#####", "#...#", "#####"}));
    state.EnemyNumber = 1;
    state.Enemies[0] = {2, 1, East};
    state.Enemies[1] = {2, 1, West};
    state.ShownCells.At(2, 1) = CellEnemy;
    state.Player = {20, 20, 0};
    // Only the first enemy steps here and takes the shared marker along; the second stays at (2,
    // 1) until the tick below moves it West to (1, 1).
    StepEnemy(state, view, state.Enemies[0]);
    EXPECT_EQ(state.ShownCells.At(3, 1), CellEnemy);
    EXPECT_EQ(state.ShownCells.At(2, 1), CellFloor);  // the other's marker is gone until its turn
    EnemyTick(state, view);
    EXPECT_EQ(state.Enemies[1], (Enemy{1, 1, West}));
}

TEST_F(EnemyTickTest, LivesTwoInOneTickAndDeathOnce) {
    Use(GridFromRows({"#####", "#...#", "#####"}));
    state.Player = {2, 1, 0};
    state.EnemyNumber = 2;
    state.Enemies[0] = {1, 1, East};
    state.Enemies[1] = {3, 1, West};
    state.Enemies[2] = {1, 1, East};
    state.PlayerTimerRunning = state.EnemyTimerRunning = true;
    view.playerTimer.enabled = view.enemyTimer.enabled = true;
    state.Lives = 3;
    // All three enemies reach (2, 1) in this tick, two from the left and one from the right, and
    // each costs a life: 3, 2, 1, 0.
    EnemyTick(state, view);
    EXPECT_EQ(state.Lives, 0);
    EXPECT_EQ(view.lives, 0);
    EXPECT_FALSE(state.PlayerTimerRunning || state.EnemyTimerRunning);
    EXPECT_FALSE(view.playerTimer.enabled);
    EXPECT_FALSE(view.enemyTimer.enabled);
    EXPECT_EQ(view.messages, std::vector{GameMessage::Died});

    // The enemies after the last life still move; the lives stay at 0, the message once.
    state.Enemies[0] = state.Enemies[1] = state.Enemies[2] = {1, 1, East};
    view.messages.clear();
    EnemyTick(state, view);
    EXPECT_EQ(state.Lives, 0);
    EXPECT_TRUE(view.messages.empty());
    EXPECT_EQ(state.Enemies[2], (Enemy{2, 1, East}));
}

TEST_F(EnemyTickTest, SealedEnemyLeavesTheMapAndNoEnemiesDoNothing) {
    SetMapHidden(false);
    Use(GridFromRows({"###", "#.#", "###"}));
    state.ShownCells.At(1, 1) = CellEnemy;
    state.EnemyNumber = 0;
    state.Enemies[0] = {1, 1, South};
    // The player shares the sealed cell, yet no life is lost: without an open neighbour the enemy
    // is not counted as reaching anyone, unlike the one held at a three-way cell.
    state.Player = {1, 1, 0};
    EnemyTick(state, view);
    EXPECT_EQ(state.ShownCells.At(1, 1), CellFloor);
    EXPECT_EQ(state.Lives, 5);
    EXPECT_EQ(view.MapCell(1, 1), (ToldMapCell{CellFloor, ToldMapCell::NoMarker}));

    state.EnemyNumber = -1;
    // Equal next numbers from copy and original show that a tick without enemies makes no draw.
    GameRandom copy = state.Random;
    EnemyTick(state, view);
    EXPECT_EQ(state.Random.Next(100), copy.Next(100));
}

TEST_F(EnemyTickTest, SpeedItemsSetThePeriod) {
    view.enemyTimer.enabled = true;
    SetEnemySpeed(state, view, EnemyPeriods[5]);
    EXPECT_EQ(state.EnemyPeriod, 80);
    EXPECT_EQ(view.enemyTimer.interval, 80);
    EXPECT_EQ(view.enemyTimer.restarts, 1);
    // Choosing the period already set must not restart the timer, so the count stays at 1.
    SetEnemySpeed(state, view, 80);
    EXPECT_EQ(view.enemyTimer.restarts, 1);
}
