/*
 * Counts the pixels a view window costs when every cell's pictures are drawn in full, and finds
 * the window where that count is highest. Both entry points go through CellArea, which prices one
 * cell by itself, so pixels covered by several cells count once for each. Areas are clipped to the
 * 180 by 180 bitmap.
 */
#include "bench/FrameCost.h"

#include <QRect>
#include <algorithm>

#include "game/picture/ViewGeometry.h"

namespace {

const QRect Bitmap(0, 0, 180, 180);

// Sums the opaque runs with the picture's corner at x, y. A run of 20 starting at column -5 counts
// 15; one wholly outside intersects to an empty rectangle and counts 0.
long MaskedArea(const MaskedPicture& picture, int x, int y) {
    long area = 0;
    for (const OpaqueRun& run : picture.runs)
        area += QRect(x + run.left, y + run.row, run.length, 1).intersected(Bitmap).width();
    return area;
}

long SideWallArea(int lane, int depth) {
    long area = 0;
    for (const SideWall& wall : SideWalls) {
        if (wall.lane != lane || wall.depth != depth) continue;
        const QRect clipped = QRect(wall.x, wall.y, wall.w, wall.h).intersected(Bitmap);
        area += static_cast<long>(clipped.width()) * clipped.height();
    }
    return area;
}

long CellArea(const GamePictures& pictures, int lane, int depth, std::uint8_t value) {
    // The player's own cell draws nothing, whatever its value.
    if (depth == 0 && lane == 2) return 0;
    if (IsWall(value)) {
        long area = SideWallArea(lane, depth);
        // A wall's front face exists only from depth 1 on and in the lanes visible there; its side
        // walls are counted either way.
        if (depth > 0 && lane >= FirstFaceLane(depth) && lane <= LastFaceLane(depth))
            area += MaskedArea(pictures.AtDepth(depth)[ListForDepth(depth).wallIndex],
                               FaceLeft(depth, lane), FaceTop[depth]);
        return area;
    }
    if (depth == 0 || (value != CellFloor && value != CellEnemy)) return 0;
    const DepthList& layout = ListForDepth(depth);
    const bool dot = value == CellFloor;
    // Either phase: the dearer of the two heights.
    long area = 0;
    // The phase shifts the figure's top, so clipping at the bitmap's edge can make the two areas
    // differ.
    for (int phase : {0, 1})
        area = std::max(
            area, MaskedArea(pictures.AtDepth(depth)[dot ? layout.dotIndex : layout.enemyIndex],
                             FaceLeft(depth, lane), FigureTop(depth, dot, phase)));
    return area;
}

}  // namespace

ViewCells DearestViewWindow(const GamePictures& pictures) {
    ViewCells window{};
    for (int lane = 0; lane < 5; ++lane) {
        for (int depth = 0; depth < 5; ++depth) {
            std::uint8_t best = CellVisited;
            long bestArea = 0;
            for (std::uint8_t value : {CellWall, CellFloor, CellEnemy}) {
                const long area = CellArea(pictures, lane, depth, value);
                // A strict comparison: on a tie the earlier value stays, and a cell where none of
                // the three draws a pixel remains CellVisited.
                if (area > bestArea) best = value, bestArea = area;
            }
            window[ViewIndex(lane, depth)] = best;
        }
    }
    return window;
}

long OverdrawnPixels(const GamePictures& pictures, const ViewCells& window) {
    // Background 32,400 plus a frame line of four strips, each 2 by 180, 1,440 together; the
    // corners count twice because the strips overlap there.
    long area = 180 * 180 + 4 * 2 * 180;
    for (int lane = 0; lane < 5; ++lane)
        for (int depth = 0; depth < 5; ++depth)
            area += CellArea(pictures, lane, depth, window[ViewIndex(lane, depth)]);
    return area;
}
