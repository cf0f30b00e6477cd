#pragma once

#include <QImage>

#include "game/core/ViewWindow.h"
#include "game/picture/GamePictures.h"

// Draws the view of these cells, far to near, into `target` (180 x 180), the figures at the
// heights of `bobPhase`.
void RenderView(const ViewCells& cells, int bobPhase, const GamePictures& pictures, QImage& target);

// RenderView drawing every picture, also those a nearer wall face covers entirely: the
// reference that leaving them out is checked against.
void RenderEveryPicture(const ViewCells& cells, int bobPhase, const GamePictures& pictures,
                        QImage& target);

// A side wall from the sheet: where the mask is black, the sheet's pixel replaces the
// target's; elsewhere the target is unchanged. Clipped to the target.
void DrawSideWall(QImage& target, const GamePictures& pictures, int x, int y, int w, int h, int sx,
                  int sy);
