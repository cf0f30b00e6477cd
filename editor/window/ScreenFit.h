#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

// The largest zoom from 1 up to `wanted` whose window, `clientAt(zoom)` inside the window
// manager's `frame`, fits `room` (the screen's available area); 1 when none does.
int LargestZoomThatFits(int wanted, const QSize& room, const QMargins& frame,
                        const std::function<QSize(int zoom)>& clientAt);

// How far a window whose outer edges are `frame` must move to lie inside `room`. A window
// larger than the room keeps its top left corner inside, where its title bar is.
QPoint MoveIntoRoom(const QRect& frame, const QRect& room);
