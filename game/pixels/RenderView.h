#pragma once

#include <vector>

#include "game/core/ViewWindow.h"
#include "game/pixels/GameImages.h"

// One picture, or part of one, that a frame drew through its mask, for benchmarks that must do
// the same work: the background before them and the frame line after them are always drawn.
struct ImageDraw {
    const MaskedImage* picture;
    PixelRect source;  // in the picture
    int x, y;          // where the source's top-left corner went
};
using ImageDrawLog = std::vector<ImageDraw>;

// Draws the view of these cells, far to near, into `target` (180 x 180), the figures at the
// heights of `bobPhase`. With a log, every masked draw is also written into it.
void RenderView(const ViewCells& cells, int bobPhase, const GameImages& pictures,
                const PixelView& target, ImageDrawLog* log = nullptr);

// RenderView drawing every picture, also those a nearer wall face covers entirely: the
// reference that leaving them out is checked against.
void RenderEveryPicture(const ViewCells& cells, int bobPhase, const GameImages& pictures,
                        const PixelView& target, ImageDrawLog* log = nullptr);

// A side wall from the sheet: where the mask is black, the sheet's pixel replaces the
// target's; elsewhere the target is unchanged. Clipped to the target.
void DrawSideWall(const PixelView& target, const GameImages& pictures, int x, int y, int w, int h,
                  int sx, int sy);
