/*
 * Steps enemies over small drawn grids and checks their facing, their markers, the player's lives
 * and the random draws they use. StepEnemy moves a single enemy, while teki1Timer runs a whole
 * tick over Enemies[0] to Enemies[EnemyNumber], so an EnemyNumber of 1 means two enemies and -1
 * means none. Directions count clockwise from North at 0 to West at 3, with y growing downwards.
 * Since turns depend on the generator in the state, tests seed it or copy it before a step and
 * replay the draws on the copy.
 */
#include "EnemyTick.h"
#include "GameFixture.h"
#include "MapBuilder.h"

namespace {

class EnemyTickTest : public GameFixture {
  protected:
    void Use(const MazeGrid& grid) { state.MapCells = state.ShownCells = grid; }

    // A copy of the game's generator, to tell which draws a turn will make.
    GameRandom Draws() const { return state.Random; }

    // A seed whose first two draws satisfy `wanted`.
    static std::uint32_t SeedWhere(auto wanted) {
        // Has no upper limit: a condition that no pair of draws can meet would keep it running.
        for (std::uint32_t seed = 1;; ++seed) {
            GameRandom random;
            random.Seed(seed);
            // Drawn into a variable first, because the order in which call arguments are evaluated
            // is not fixed, and the two draws could change places.
            const int first = random.Next(4);
            if (wanted(first, random.Next(4))) return seed;
        }
    }
};

}  // namespace

TEST_F(EnemyTickTest, OpenNeighbours) {
    Use(GridFromRows({"#####", "#...#", "#.#.#", "#####"}));
    // Above (1, 1) and to its left is wall, to its right and below it is floor: 2 open, and
    // OpenDirs reads North false, East true, South true, West false.
    EXPECT_EQ(CountOpenNeighbours(state, 1, 1), 2);
    EXPECT_EQ(state.OpenDirs, (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ(CountOpenNeighbours(state, 2, 1), 2);
    EXPECT_EQ(CountOpenNeighbours(state, 2, 2), 3);  // a wall cell counts its neighbours too
    // Even the border is open here, so just the grid's edge can close a side. At the last cell,
    // (28, 20), North and West are left.
    MazeGrid open;
    open.bytes.fill(CellVisited);
    Use(open);
    EXPECT_EQ(CountOpenNeighbours(state, 0, 0), 2);  // off the grid is wall
    EXPECT_EQ(state.OpenDirs, (std::array<bool, 4>{false, true, true, false}));
    EXPECT_EQ(CountOpenNeighbours(state, 28, 20), 2);
}

TEST_F(EnemyTickTest, DirectionRuleByOpenNeighbours) {
    // A cross of corridors around (5, 5); walls are closed in as each case needs.
    struct Case {
        const char* name;
        std::initializer_list<QPoint> walls;  // neighbours of (5, 5) closed
        int dir;
    };
    const Case cases[] = {
        {"dead end, facing the wall", {{5, 4}, {6, 5}, {4, 5}}, North},
        {"corner, facing the wall", {{5, 4}, {4, 5}}, North},
        {"straight on", {{6, 5}, {4, 5}}, North},
        {"T met head-on", {{5, 4}}, North},
        {"crossing", {}, West},
    };
    for (const Case& c : cases) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            MazeGrid grid = OpenField();
            for (QPoint wall : c.walls)
                grid.At(wall.x(), wall.y()) = CellWall;
            Use(grid);
            state.Random.Seed(seed);
            state.EnemyNumber = 0;
            // Copied after seeding and before the step; at any other moment the copy would not
            // foretell the step's draws.
            GameRandom draws = Draws();
            const Enemy after = StepEnemy(game, Enemy{5, 5, c.dir});

            // The expected turn is worked out here again from the grid alone. A cell is open when
            // its value is above 5, and d runs North, East, South, West.
            const int n = 4 - static_cast<int>(c.walls.size());
            std::array<bool, 4> open{};
            for (int d = 0; d < 4; ++d)
                open[d] = grid.At(5 + (d == 1) - (d == 3), 5 - (d == 0) + (d == 2)) > 5;
            int expected = c.dir;
            if (n == 1) {
                // A dead end needs no draw: the one open side is taken, which with North, East and
                // West closed is South.
                for (int d = 3; d >= 0; --d)
                    if (open[d]) expected = d;
            } else if (n == 2 && !open[c.dir]) {
                // In a corner the draws go on until one is open, and the refused ones count as
                // well: with North and West closed, draws of 0, 3, 2 use up three numbers and give
                // South.
                do
                    expected = draws.Next(4);
                while (!open[expected]);
            } else if (n == 3 && !open[c.dir]) {
                // With three open sides there are two draws at most, and the second stands even if
                // it is the wall. Facing an open side, or at a crossing, nothing is drawn and the
                // direction stays.
                expected = draws.Next(4);
                if (!open[expected]) expected = draws.Next(4);
            }
            EXPECT_EQ(after.Dir, expected) << c.name << ", seed " << seed;
            // Facing a wall at the end of the turn, the enemy stays on (5, 5) and its marker is
            // set there.
            const bool moved = open[expected];
            EXPECT_EQ(after.X, 5 + (moved ? (expected == 1) - (expected == 3) : 0)) << c.name;
            EXPECT_EQ(after.Y, 5 + (moved ? (expected == 2) - (expected == 0) : 0)) << c.name;
            EXPECT_EQ(state.ShownCells.At(after.X, after.Y), CellEnemy);
            if (moved) {
                EXPECT_EQ(state.ShownCells.At(5, 5), CellFloor);
            }
            // The turn made exactly the draws predicted: the generators agree from here on.
            EXPECT_EQ(state.Random.Next(1000), draws.Next(1000)) << c.name;
        }
    }
}

TEST_F(EnemyTickTest, SecondDrawAtAThreeWayCellCanFaceAWall) {
    MazeGrid grid = OpenField();
    grid.At(5, 4) = CellWall;  // North closed
    Use(grid);
    state.Random.Seed(
        SeedWhere([](int first, int second) { return first == North && second == North; }));
    // The player stands on the enemy's own cell, so an enemy that ends its turn without moving
    // still meets him.
    state.Player = {5, 5, 0};
    host.lives.position = 5;
    const Enemy after = StepEnemy(game, Enemy{5, 5, North});
    EXPECT_EQ(after, (Enemy{5, 5, North}));
    EXPECT_EQ(host.lives.position, 4);  // it took a life without moving
}

TEST_F(EnemyTickTest, TwoEnemiesOnOneCell) {
    Use(GridFromRows({"#####", "#...#", "#####"}));
    state.EnemyNumber = 1;
    state.Enemies[0] = {2, 1, East};
    state.Enemies[1] = {2, 1, West};
    state.ShownCells.At(2, 1) = CellEnemy;
    state.Player = {20, 20, 0};
    // Stepping one enemy alone shows the state in the middle of a tick, before the other has had
    // its turn.
    StepEnemy(game, state.Enemies[0]);
    EXPECT_EQ(state.ShownCells.At(3, 1), CellEnemy);
    EXPECT_EQ(state.ShownCells.At(2, 1), CellFloor);  // the other's marker is gone until its turn
    teki1Timer(game);
    EXPECT_EQ(state.Enemies[1], (Enemy{1, 1, West}));
}

TEST_F(EnemyTickTest, LivesTwoInOneTickAndDeathOnce) {
    Use(GridFromRows({"#####", "#...#", "#####"}));
    state.Player = {2, 1, 0};
    state.EnemyNumber = 2;
    // All three end on the player's cell (2, 1) in one tick, two from the left and one from the
    // right, which takes the 3 lives down to 0.
    state.Enemies[0] = {1, 1, East};
    state.Enemies[1] = {3, 1, West};
    state.Enemies[2] = {1, 1, East};
    host.playerTimer.enabled = host.enemyTimer.enabled = true;
    host.lives.position = 3;
    teki1Timer(game);
    EXPECT_EQ(host.lives.position, 0);
    EXPECT_FALSE(host.playerTimer.enabled);
    EXPECT_FALSE(host.enemyTimer.enabled);
    EXPECT_EQ(host.messages, QStringList{"あなたは死にました"});

    // The enemies after the last life still move; the lives stay at 0, the message once.
    host.lives.position = 2;
    // The first two take the last 2 lives; the third comes after the death and must still reach
    // (2, 1) without bringing the lives below 0.
    state.Enemies[0] = state.Enemies[1] = state.Enemies[2] = {1, 1, East};
    host.messages.clear();
    teki1Timer(game);
    EXPECT_EQ(host.lives.position, 0);
    EXPECT_EQ(host.messages.size(), 1);
    EXPECT_EQ(state.Enemies[2], (Enemy{2, 1, East}));
}

TEST_F(EnemyTickTest, SealedEnemyLeavesTheMapAndNoEnemiesDoNothing) {
    host.mapHidden = false;
    // With all four sides closed the enemy loses its marker, and the player on the same cell keeps
    // all 5 lives.
    Use(GridFromRows({"###", "#.#", "###"}));
    state.ShownCells.At(1, 1) = CellEnemy;
    state.EnemyNumber = 0;
    state.Enemies[0] = {1, 1, South};
    state.Player = {1, 1, 0};
    teki1Timer(game);
    EXPECT_EQ(state.ShownCells.At(1, 1), CellFloor);
    EXPECT_EQ(host.lives.position, 5);
    EXPECT_TRUE(BlockEquals(host.canvas, 332 + 8, 5 + 8, LoadGamePictures().mapList[FloorTile]));

    state.EnemyNumber = -1;
    // Equal next numbers from the copy and the game's generator show that the tick drew nothing.
    GameRandom copy = state.Random;
    teki1Timer(game);
    EXPECT_EQ(state.Random.Next(100), copy.Next(100));
}

TEST_F(EnemyTickTest, SpeedItemsSetThePeriod) {
    host.enemyTimer.enabled = true;
    SetEnemySpeed(game, EnemyPeriods[5]);
    EXPECT_EQ(host.enemyTimer.interval, 80);
    EXPECT_EQ(host.enemyTimer.restarts, 1);
    // The period is already 80, so the timer is not restarted a second time.
    SetEnemySpeed(game, 80);
    EXPECT_EQ(host.enemyTimer.restarts, 1);
}
