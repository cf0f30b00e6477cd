#pragma once

#include <array>

#include "game/pixels/PixelImage.h"

// The first-person view's pictures as the art generator draws them. The masks are black where
// their picture is opaque and white where it is see-through.
struct ViewArt {
    PixelImage background;
    PixelImage sideWallSheet, sideWallMask;
    // Each depth 1..4's pictures side by side, nearest first.
    std::array<PixelImage, 4> depthStrips, depthMasks;
};

ViewArt MakeViewArt();
