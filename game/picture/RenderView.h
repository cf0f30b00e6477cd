#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <vector>

#include "game/core/ViewWindow.h"
#include "game/picture/GamePictures.h"
#include "game/pixels/RenderView.h"

// One picture, or part of one, that a frame drew through its mask, for benchmarks that
// must do the same work: the background before them and the frame line after them are
// always drawn.
struct FrameDraw {
    const MaskedPicture* picture;
    QRect source;  // in the picture
    QPoint at;     // where the source's top-left corner went
};
using FrameDrawLog = std::vector<FrameDraw>;

// Draws the view of these cells, far to near, into `target` (180 x 180), the figures at the
// heights of `bobPhase`. With a log, every masked draw is also written into it.
void RenderView(const ViewCells& cells, int bobPhase, const GamePictures& pictures, QImage& target,
                FrameDrawLog* log = nullptr);

// RenderView drawing every picture, also those a nearer wall face covers entirely: the
// reference that leaving them out is checked against.
void RenderEveryPicture(const ViewCells& cells, int bobPhase, const GamePictures& pictures,
                        QImage& target, FrameDrawLog* log = nullptr);

// A side wall from the sheet: where the mask is black, the sheet's pixel replaces the
// target's; elsewhere the target is unchanged. Clipped to the target.
void DrawSideWall(QImage& target, const GamePictures& pictures, int x, int y, int w, int h, int sx,
                  int sy);
