#pragma once

#include "game/core/ViewSize.h"
#include "game/pixels/PixelImage.h"
#include "game/pixels/PixelRect.h"

// Where the view and the top-down map sit on the window's picture: the view stretched to its
// size at (ViewMargin, ViewMargin), the map beside it, a margin past the view's right edge; both
// moved by (left, top) where full screen centres them.
inline constexpr int ViewMargin = 16;
inline constexpr int MapTop = 5;

// The window's background, pure blue.
inline constexpr Pixel WindowBlue = 0xff0000ffu;

struct CanvasLayout {
    PixelRect view;
    int mapLeft = 0, mapTop = 0;  // the map's top-left corner
    bool operator==(const CanvasLayout&) const = default;
};

inline CanvasLayout LayOutCanvas(const ViewSize& size, int left = 0, int top = 0) {
    return {{left + ViewMargin, top + ViewMargin, size.Width, size.Height},
            left + ViewMargin + size.Width + ViewMargin,
            top + MapTop};
}
