/*
 * Collects the player's key presses, carries them out at the next tick and announces the finish.
 * QueueAction turns the facing at once but only notes a step, as a Want flag plus the StepPending
 * bit in Player.Dir. PlayerTick uses up both, moves, marks the cell visited in both grids and
 * shows the result. AnnounceFinish reads the visit count that PlayerTick keeps.
 */
#include "game/core/PlayerTick.h"

#include "game/core/GameListener.h"
#include "game/core/MapShowing.h"

namespace {

void RequestStep(GameState& state, bool& request) {
    state.Player.Dir |= StepPending;
    request = true;
}

}  // namespace

void QueueAction(GameState& state, PlayerAction action) {
    switch (action) {
        case PlayerAction::StepForward:
            RequestStep(state, state.WantForward);
            break;
        case PlayerAction::StepLeft:
            RequestStep(state, state.WantLeft);
            break;
        case PlayerAction::StepRight:
            RequestStep(state, state.WantRight);
            break;
        case PlayerAction::StepBack:
            RequestStep(state, state.WantBack);
            break;
        case PlayerAction::TurnLeft:
            // Facings run North, East, South, West, so three on is one to the left: North (0)
            // becomes West (3).
            state.Player.Dir = Turned(state.Player.Dir, 3);
            break;
        case PlayerAction::TurnRight:
            state.Player.Dir = Turned(state.Player.Dir, 1);
            break;
    }
    RecordEvent(state, GameEvent::Action, static_cast<int>(action));
}

int LatchedMove(const GameState& state) {
    // Forward and left waiting together give 1 + 2 + 16 = 19.
    return state.WantForward | state.WantLeft << 1 | state.WantRight << 2 | state.WantBack << 3 |
           (IsStepPending(state.Player.Dir) ? 16 : 0);
}

void PlayerTick(GameState& state, GameView& view) {
    // Read before the flags are used up below, and only when a listener will hear it.
    const int carried = state.Listeners.Any() ? LatchedMove(state) : 0;
    PlayerRecord& player = state.Player;
    ShowMapCell(state, view, player.X, player.Y, state.ShownCells.At(player.X, player.Y));

    if (IsStepPending(player.Dir)) {
        // The bit must go before Dir serves as a plain facing for the steps, the marker and the
        // view.
        player.Dir = WithoutStepPending(player.Dir);
        const struct {
            bool wanted;
            int turn;
        } requests[] = {
            {state.WantForward, 0}, {state.WantLeft, 3}, {state.WantRight, 1}, {state.WantBack, 2}};
        // Steps run in this order, each from the cell the last one reached, so forward and left
        // can move two cells in one tick. A blocked step is skipped and the rest are still tried.
        for (const auto& request : requests) {
            if (!request.wanted) continue;
            const int dir = Turned(player.Dir, request.turn);
            if (OpenNeighbour(state, player.X, player.Y, dir)) {
                player.X += StepX[dir];
                player.Y += StepY[dir];
            }
        }
    }

    // Tested before the cell is overwritten below, so each floor cell counts once. MapCells is
    // asked because ShownCells may hold an enemy's mark here.
    if (state.MapCells.At(player.X, player.Y) == CellFloor) {
        ++state.VisitCount;
        view.ShowCounts(state.VisitCount, state.FloorTotal);
    }
    state.ShownCells.At(player.X, player.Y) = CellVisited;
    state.MapCells.At(player.X, player.Y) = CellVisited;
    ShowMapMarker(state, view, player.X, player.Y, player.Dir);

    FillViewWindow(state.ViewWindow, state.ShownCells, static_cast<std::uint8_t>(player.X),
                   static_cast<std::uint8_t>(player.Y), static_cast<std::uint8_t>(player.Dir));
    state.BobPhase ^= 1;
    view.ShowView(state.ViewWindow, state.BobPhase);
    state.WantForward = state.WantLeft = state.WantRight = state.WantBack = false;
    RecordEvent(state, GameEvent::PlayerTick, carried);
}

void AnnounceFinish(GameState& state, GameView& view) {
    // The test for 0 keeps an unvisited map with no floor counted (0 >= 0) from finishing, and the
    // reset below keeps the next check from announcing again.
    const bool finished = state.VisitCount != 0 && state.VisitCount >= state.FloorTotal;
    if (finished) state.VisitCount = 0;
    // Recorded before the box: ticks that run while it is open come after this check.
    RecordEvent(state, GameEvent::FinishCheck);
    if (finished) view.ShowMessage(GameMessage::Finished);
}
