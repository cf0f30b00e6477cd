#pragma once

#include <algorithm>

#include "game/core/ViewSize.h"
#include "game/pixels/CanvasLayout.h"
#include "game/pixels/MapImages.h"
#include "game/pixels/ViewGeometry.h"
#include "mapfile/MazeGrid.h"

// The full screen's view: the largest square that leaves room for the map beside it (a margin
// left of the view, between them and right of the map), a whole multiple of the view's bitmap
// where one fits so that every bitmap pixel is the same block, with the view and the map
// together centred on the client area.
struct FullScreenView {
    ViewSize size;
    int left = 0, top = 0;  // how far the view and the map move from their window places
    bool operator==(const FullScreenView&) const = default;
};

inline FullScreenView FitViewToScreen(int clientWidth, int clientHeight) {
    constexpr int mapWidth = GridColumns * MapCellSize;
    const int room =
        std::min(clientWidth - 3 * ViewMargin - mapWidth, clientHeight - 2 * ViewMargin);
    const int side =
        std::max(1, room >= ViewBitmapSize ? room / ViewBitmapSize * ViewBitmapSize : room);
    const int spanWidth = side + ViewMargin + mapWidth;
    return {{side, side},
            std::max(0, (clientWidth - spanWidth) / 2 - ViewMargin),
            std::max(0, (clientHeight - side) / 2 - ViewMargin)};
}
