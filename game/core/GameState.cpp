/*
 * Sets up a newly opened window's state and tells whether a neighbouring cell can be entered.
 */
#include "game/core/GameState.h"

void PrepareGame(GameState& state, std::uint32_t seed) {
    state.Random.Seed(seed);
    state.Seed = seed;
    state.View = ViewSize{};
    state.EnemyNumber = 0;
    state.FloorTotal = 0;
    state.VisitCount = 0;
    state.BobPhase = 1;
    state.WantForward = state.WantRight = state.WantLeft = state.WantBack = false;
}

bool OpenNeighbour(const GameState& state, int x, int y, int dir) {
    const int nx = x + StepX[dir], ny = y + StepY[dir];
    // The grid test comes first, so At is never asked for a neighbour outside.
    return IsOnGrid(nx, ny) && IsOpen(state.ShownCells.At(nx, ny));
}
