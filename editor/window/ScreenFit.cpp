#include "editor/window/ScreenFit.h"

#include <algorithm>

int LargestZoomThatFits(int wanted, const QSize& room, const QMargins& frame,
                        const std::function<QSize(int zoom)>& clientAt) {
    for (int zoom = wanted; zoom > 1; --zoom) {
        const QSize window = clientAt(zoom).grownBy(frame);
        if (window.width() <= room.width() && window.height() <= room.height()) return zoom;
    }
    return 1;
}

QPoint MoveIntoRoom(const QRect& frame, const QRect& room) {
    // Left and up by what runs over the right and bottom edges, then right and down by what
    // still runs over the left and top ones.
    int dx = std::min(0, room.right() - frame.right());
    int dy = std::min(0, room.bottom() - frame.bottom());
    dx = std::max(dx, room.left() - frame.left());
    dy = std::max(dy, room.top() - frame.top());
    return {dx, dy};
}
