/*
 * Copies the cells ahead of a position into a window turned to the facing.
 */
#include "game/core/ViewWindow.h"

#include "game/core/Directions.h"

void FillViewWindow(ViewCells& window, const MazeGrid& cells, std::uint8_t x, std::uint8_t y,
                    std::uint8_t facing) {
    window.fill(OffGridCell);
    // Checked before StepX and StepY are indexed; the window then stays all OffGridCell.
    if (facing > West) return;
    const int fx = StepX[facing], fy = StepY[facing];
    const int right = Turned(facing, 1);
    const int rx = StepX[right], ry = StepY[right];
    for (int lane = 0; lane < 5; ++lane) {
        for (int depth = 0; depth < 5; ++depth) {
            // Lane 2 at depth 0 is (x, y) itself; lane 0 lies two cells to the left.
            const int cx = x + depth * fx + (lane - 2) * rx;
            const int cy = y + depth * fy + (lane - 2) * ry;
            if (IsOnGrid(cx, cy)) window[ViewIndex(lane, depth)] = cells.At(cx, cy);
        }
    }
}
