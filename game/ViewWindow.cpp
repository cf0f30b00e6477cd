#include "ViewWindow.h"

void FillViewWindow(GameState& state, std::uint8_t x, std::uint8_t y, std::uint8_t facing) {
    state.ViewWindow.fill(1);
    static constexpr int forward[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    static constexpr int right[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    if (facing > 3) return;
    const auto [fx, fy] = forward[facing];
    const auto [rx, ry] = right[facing];
    for (int lane = 0; lane < 5; ++lane) {
        for (int depth = 0; depth < 5; ++depth) {
            const int cx = x + depth * fx + (lane - 2) * rx;
            const int cy = y + depth * fy + (lane - 2) * ry;
            if (IsOnGrid(cx, cy))
                state.ViewWindow[ViewIndex(lane, depth)] = state.ShownCells.At(cx, cy);
        }
    }
}
