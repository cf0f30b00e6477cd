/*
 * Turns lanes and depths relative to the player into grid cells, so that drawing can ignore the
 * facing.
 */
#include "ViewWindow.h"

void FillViewWindow(GameState& state, std::uint8_t x, std::uint8_t y, std::uint8_t facing) {
    state.ViewWindow.fill(1);
    if (facing > 3) return;
    const int fx = StepX[facing], fy = StepY[facing];
    // The mask wraps 3 to 0. Lane 2 is straight ahead; lanes 0 and 1 lie left.
    const int right = (facing + 1) & 3;
    const int rx = StepX[right], ry = StepY[right];
    for (int lane = 0; lane < 5; ++lane) {
        for (int depth = 0; depth < 5; ++depth) {
            const int cx = x + depth * fx + (lane - 2) * rx;
            const int cy = y + depth * fy + (lane - 2) * ry;
            if (IsOnGrid(cx, cy))
                state.ViewWindow[ViewIndex(lane, depth)] = state.ShownCells.At(cx, cy);
        }
    }
}
