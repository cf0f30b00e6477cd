/*
 * Checks what key presses do to the player at the next tick, and what the tick then counts, marks
 * and paints. FormKeyDown only notes or turns in the state; jibun1Timer makes the steps, marks the
 * cell where they end and draws the frame, and Timer1Timer tells the end of the game. A test
 * therefore places the player, presses keys and then ticks, in that order.
 */
#include "GameFixture.h"
#include "MapBuilder.h"
#include "PlayerTick.h"

namespace {

class PlayerTickTest : public GameFixture {
  protected:
    // Both layers start alike. FloorTotal counts the cells equal to CellFloor, so cells already
    // visited are not part of the goal.
    void Place(const MazeGrid& grid, int x, int y, int dir) {
        state.MapCells = state.ShownCells = grid;
        state.Player = {x, y, dir};
        state.FloorTotal = 0;
        for (auto cell : grid.bytes)
            state.FloorTotal += cell == CellFloor;
    }
    void Press(std::initializer_list<int> keys) {
        for (int key : keys)
            FormKeyDown(state, key);
    }
};

}  // namespace

TEST_F(PlayerTickTest, KeysBeforeOneTick) {
    MazeGrid wallAhead = OpenField();
    // The cell directly North of (10, 10), where each case starts.
    wallAhead.At(10, 9) = CellWall;
    struct Case {
        const char* name;
        MazeGrid grid;
        std::initializer_list<int> keys;
        int x, y, dir;
    };
    // Steps are taken one after another in the facing left by the turns, ahead first. For 8, 4, 3
    // the player faces West: ahead leads to (9, 10), then right, which is North, to (9, 9). The 8
    // before a lone 4 gives no step, yet it acts once 3 follows. With 8 and 2 at a wall the step
    // ahead fails and the step back still counts, ending at (10, 11).
    const Case cases[] = {
        {"8 then 4: turns, no step", OpenField(), {KeyPad8, KeyPad4}, 10, 10, West},
        {"4 then 8: turns, steps", OpenField(), {KeyPad4, KeyPad8}, 9, 10, West},
        {"8, 4, 3: forward and right in the new facing",
         OpenField(),
         {KeyPad8, KeyPad4, KeyPad3},
         9,
         9,
         West},
        {"8 and 2: there and back", OpenField(), {KeyPad8, KeyPad2}, 10, 10, North},
        {"8 and 2, wall ahead: only back", wallAhead, {KeyPad8, KeyPad2}, 10, 11, North},
        {"8 and 1: ahead and left", OpenField(), {KeyPad8, KeyPad1}, 9, 9, North},
        {"8 twice: one step", OpenField(), {KeyPad8, KeyPad8}, 10, 9, North},
        {"into a wall: nothing", wallAhead, {KeyPad8}, 10, 10, North},
        {"6 twice: turns around", OpenField(), {KeyPad6, KeyPad6}, 10, 10, South},
        {"5, 7 and 0 do nothing", OpenField(), {KeyPad0 + 5, KeyPad0 + 7, KeyPad0}, 10, 10, North},
        {"no key", OpenField(), {}, 10, 10, North},
    };
    for (const Case& c : cases) {
        Place(c.grid, 10, 10, North);
        Press(c.keys);
        jibun1Timer(game);
        EXPECT_EQ(state.Player.X, c.x) << c.name;
        EXPECT_EQ(state.Player.Y, c.y) << c.name;
        EXPECT_EQ(state.Player.Dir, c.dir) << c.name;
        // Wishes are dropped after each tick, even when a wall refused the step. One left over
        // would move the player in the next case, as Place does not clear them.
        EXPECT_FALSE(state.WantForward || state.WantLeft || state.WantRight || state.WantBack);
    }
}

TEST_F(PlayerTickTest, OnlyTheEndCellIsCountedAndMarked) {
    Place(OpenField(), 10, 10, North);
    const int floor = state.FloorTotal;
    jibun1Timer(game);  // the start cell is the first visit
    EXPECT_EQ(state.VisitCount, 1);
    EXPECT_EQ(host.caption, QStringLiteral("[1] -> [%1]").arg(floor));

    // Ahead to (10, 9), then left to (9, 9) in a single tick: the cell passed on the way stays
    // CellFloor and is not counted.
    Press({KeyPad8, KeyPad1});
    jibun1Timer(game);
    EXPECT_EQ(state.VisitCount, 2);
    EXPECT_EQ(host.caption, QStringLiteral("[2] -> [%1]").arg(floor));
    EXPECT_EQ(state.MapCells.At(9, 9), CellVisited);
    EXPECT_EQ(state.ShownCells.At(9, 9), CellVisited);
    EXPECT_EQ(state.MapCells.At(10, 9), CellFloor);

    jibun1Timer(game);  // standing on a visited cell counts nothing
    EXPECT_EQ(state.VisitCount, 2);
}

TEST_F(PlayerTickTest, StepsOntoEnemiesAndNeverOffTheGrid) {
    MazeGrid openBorder;
    // Without a border wall, just the check against the grid's edge can stop a step.
    openBorder.bytes.fill(CellFloor);
    Place(openBorder, 0, 0, North);
    // The marker stands in ShownCells alone; MapCells still has floor there.
    state.ShownCells.At(1, 0) = CellEnemy;
    Press({KeyPad8, KeyPad1});  // both lead off the grid
    jibun1Timer(game);
    EXPECT_EQ(state.Player.X, 0);
    EXPECT_EQ(state.Player.Y, 0);
    Press({KeyPad3});  // East, onto the enemy's cell
    jibun1Timer(game);
    EXPECT_EQ(state.Player.X, 1);
    EXPECT_EQ(state.ShownCells.At(1, 0), CellVisited);
}

TEST_F(PlayerTickTest, EndMessageOnceWhenEveryFloorCellIsVisited) {
    // Three floor cells: the first tick visits the one under the player, and two steps East visit
    // the others.
    Place(GridFromRows({"#####", "#...#", "#####"}), 1, 1, East);
    host.playerTimer.enabled = host.enemyTimer.enabled = true;
    jibun1Timer(game);
    Timer1Timer(game);
    EXPECT_TRUE(host.messages.isEmpty());
    for (int i = 0; i < 2; ++i) {
        Press({KeyPad8});
        jibun1Timer(game);
    }
    EXPECT_EQ(host.caption, "[3] -> [3]");
    Timer1Timer(game);
    // After the message VisitCount is 0 and no longer equals the FloorTotal of 3, and this second
    // call adds nothing. The caption keeps its last text, and both timers go on.
    Timer1Timer(game);
    EXPECT_EQ(host.messages, QStringList{"終了！"});
    EXPECT_EQ(state.VisitCount, 0);
    EXPECT_TRUE(host.playerTimer.enabled && host.enemyTimer.enabled);
    EXPECT_EQ(host.caption, "[3] -> [3]");
}

TEST_F(PlayerTickTest, ArrowAndViewReachTheWindow) {
    host.mapHidden = false;
    Place(OpenField(), 10, 10, East);
    jibun1Timer(game);
    const QImage& arrow = LoadGamePictures().kyaraList[East].image;
    // East arrow: row 3 is red across all eight columns.
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(Pixel(332 + 80 + x, 5 + 80 + 3), arrow.pixel(x, 3));
    EXPECT_EQ(Pixel(332 + 80, 5 + 80 + 3), qRgb(248, 0, 0));
    // The view, 180 x 180 stretched to 300 x 300 at (16, 16).
    const QImage& view = state.ViewBitmap;
    // The view is enlarged by 5/3, and the added 1 lands inside the enlarged pixel: 90 goes to 16
    // + 150 + 1 = 167, and 179 to 315, the last column of the view.
    for (const QPoint p : {QPoint(0, 0), QPoint(90, 90), QPoint(179, 179), QPoint(60, 150)})
        EXPECT_EQ(Pixel(16 + p.x() * 300 / 180 + 1, 16 + p.y() * 300 / 180 + 1), view.pixel(p));
    // The view covers 16 to 315, so 15 and 316 are the first pixels outside it.
    EXPECT_EQ(Pixel(15, 100), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(316, 100), qRgb(0, 0, 255));
    EXPECT_EQ(Pixel(100, 316), qRgb(0, 0, 255));
}

TEST_F(PlayerTickTest, AnUnchangedFrameRepaintsNothing) {
    // The cells are already visited, so the tick has nothing to count or mark.
    Place(GridFromRows({"#####", "#777#", "#####"}), 1, 1, East);
    jibun1Timer(game);
    EXPECT_EQ(host.changed, QRect(16, 16, 300, 300));
    // Cleared so that the second tick's repaints are seen by themselves.
    host.changed = QRect();
    jibun1Timer(game);  // no figures, nothing moved: the window already shows this frame
    EXPECT_TRUE(host.changed.isEmpty());
}
