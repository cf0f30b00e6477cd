/*
 * Runs player ticks and checks where the player ends, what is counted and what the view is told.
 * Actions are queued first and take effect together in the next PlayerTick, which turns and moves
 * the player, marks the cell it ends on and samples the cells ahead. The end message is a separate
 * step: AnnounceFinish is called after the ticks and speaks once all floor is visited.
 */
#include "game/core/PlayerTick.h"
#include "game/core/ViewWindow.h"
#include "testing/MapBuilder.h"
#include "tests/support/GameFixture.h"

namespace {

using enum PlayerAction;

class PlayerTickTest : public GameFixture {
  protected:
    // Queues in the order given, which matters: a turn before a step ends differently from a turn
    // after it.
    void Press(std::initializer_list<PlayerAction> actions) {
        for (PlayerAction action : actions)
            QueueAction(state, action);
    }
};

}  // namespace

TEST_F(PlayerTickTest, ActionsBeforeOneTick) {
    MazeGrid wallAhead = OpenField();
    wallAhead.At(10, 9) = CellWall;
    struct Case {
        const char* name;
        MazeGrid grid;
        std::initializer_list<PlayerAction> actions;
        int x, y, dir;
    };
    // A turn holds back a step asked before it, unless another step follows the turn; then both
    // are taken in the new facing. In the third case forward leads West to (9, 10), then right
    // leads North to (9, 9).
    const Case cases[] = {
        {"forward then turn left: turns, no step",
         OpenField(),
         {StepForward, TurnLeft},
         10,
         10,
         West},
        {"turn left then forward: turns, steps", OpenField(), {TurnLeft, StepForward}, 9, 10, West},
        {"forward, turn left, right: forward and right in the new facing",
         OpenField(),
         {StepForward, TurnLeft, StepRight},
         9,
         9,
         West},
        {"forward and back: there and back", OpenField(), {StepForward, StepBack}, 10, 10, North},
        {"forward and back, wall ahead: only back",
         wallAhead,
         {StepForward, StepBack},
         10,
         11,
         North},
        {"forward and left: ahead and left", OpenField(), {StepForward, StepLeft}, 9, 9, North},
        {"forward twice: one step", OpenField(), {StepForward, StepForward}, 10, 9, North},
        {"into a wall: nothing", wallAhead, {StepForward}, 10, 10, North},
        {"turn right twice: turns around", OpenField(), {TurnRight, TurnRight}, 10, 10, South},
        {"nothing asked", OpenField(), {}, 10, 10, North},
    };
    for (const Case& c : cases) {
        Place(c.grid, 10, 10, North);
        Press(c.actions);
        PlayerTick(state, view);
        EXPECT_EQ(state.Player.X, c.x) << c.name;
        EXPECT_EQ(state.Player.Y, c.y) << c.name;
        EXPECT_EQ(state.Player.Dir, c.dir) << c.name;
        // Requests are used up even when a wall or a turn stopped them; one left set would move
        // the player in the next case.
        EXPECT_FALSE(state.WantForward || state.WantLeft || state.WantRight || state.WantBack);
    }
}

TEST_F(PlayerTickTest, OnlyTheEndCellIsCountedAndMarked) {
    Place(OpenField(), 10, 10, North);
    const int floor = state.FloorTotal;
    PlayerTick(state, view);  // the start cell is the first visit
    EXPECT_EQ(state.VisitCount, 1);
    EXPECT_EQ(view.visits, 1);
    EXPECT_EQ(view.floorTotal, floor);

    // Forward passes (10, 9) and left ends on (9, 9), so the count rises by one, not two.
    Press({StepForward, StepLeft});
    PlayerTick(state, view);
    EXPECT_EQ(state.VisitCount, 2);
    EXPECT_EQ(view.visits, 2);
    EXPECT_EQ(state.MapCells.At(9, 9), CellVisited);
    EXPECT_EQ(state.ShownCells.At(9, 9), CellVisited);
    EXPECT_EQ(state.MapCells.At(10, 9), CellFloor);

    // No count can be -1, so finding it still there shows the view was not told again.
    view.visits = -1;
    PlayerTick(state, view);  // standing on a visited cell counts nothing, shows nothing new
    EXPECT_EQ(state.VisitCount, 2);
    EXPECT_EQ(view.visits, -1);
}

TEST_F(PlayerTickTest, StepsOntoEnemiesAndNeverOffTheGrid) {
    MazeGrid openBorder;
    // With floor right up to the edge, only the grid's bounds can stop the steps from (0, 0).
    openBorder.bytes.fill(CellFloor);
    Place(openBorder, 0, 0, North);
    // The marker is in ShownCells alone; the map cell beneath is unvisited floor, so the visit
    // overwrites the marker.
    state.ShownCells.At(1, 0) = CellEnemy;
    Press({StepForward, StepLeft});  // both lead off the grid
    PlayerTick(state, view);
    EXPECT_EQ(state.Player.X, 0);
    EXPECT_EQ(state.Player.Y, 0);
    Press({StepRight});  // East, onto the enemy's cell
    PlayerTick(state, view);
    EXPECT_EQ(state.Player.X, 1);
    EXPECT_EQ(state.ShownCells.At(1, 0), CellVisited);
}

TEST_F(PlayerTickTest, EndMessageOnceWhenEveryFloorCellIsVisited) {
    Place(GridFromRows({"#####", "#...#", "#####"}), 1, 1, East);
    view.playerTimer.enabled = view.enemyTimer.enabled = true;
    PlayerTick(state, view);
    // One of three floor cells is visited so far, too early for the message.
    AnnounceFinish(state, view);
    EXPECT_TRUE(view.messages.empty());
    for (int i = 0; i < 2; ++i) {
        Press({StepForward});
        PlayerTick(state, view);
    }
    EXPECT_EQ(view.visits, 3);
    EXPECT_EQ(view.floorTotal, 3);
    // The first call sets VisitCount back to 0 and the second adds no message; the view keeps
    // showing 3.
    AnnounceFinish(state, view);
    AnnounceFinish(state, view);
    EXPECT_EQ(view.messages, std::vector{GameMessage::Finished});
    EXPECT_EQ(state.VisitCount, 0);
    EXPECT_TRUE(view.playerTimer.enabled && view.enemyTimer.enabled);
    EXPECT_EQ(view.visits, 3);
}

TEST_F(PlayerTickTest, EachTickSamplesTheCellsAheadAndBobs) {
    Place(OpenField(), 10, 10, East);
    PlayerTick(state, view);
    EXPECT_EQ(state.BobPhase, 0);
    // Facing East from (10, 10), the second index counts cells ahead: 1 is (11, 10), 0 the
    // player's own. That one already reads visited, so marking must come before sampling.
    EXPECT_EQ(state.ViewWindow[ViewIndex(2, 1)], CellFloor);  // (11, 10), not yet visited
    EXPECT_EQ(state.ViewWindow[ViewIndex(2, 0)], CellVisited);
    PlayerTick(state, view);
    EXPECT_EQ(state.BobPhase, 1);
    EXPECT_EQ(view.views, 2);
}
