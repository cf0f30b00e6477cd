/*
 * Chooses the screen that shares the largest area with the kept rectangle, then shifts the
 * rectangle onto it without resizing. On equal areas the earlier screen wins.
 */
#include "game/window/WindowPlace.h"

#include <algorithm>

std::optional<QRect> PlaceOnScreens(const QRect& kept, const QList<QRect>& screens) {
    std::optional<QRect> best;
    qint64 bestArea = 0;
    for (const QRect& screen : screens) {
        const QRect common = screen & kept;
        const qint64 area = qint64(common.width()) * common.height();
        if (area > bestArea) best = screen, bestArea = area;
    }
    if (!best) return std::nullopt;
    const QRect& room = *best;
    QPoint topLeft = kept.topLeft();
    // right() is the last column inside, hence the + 1. On columns 0 to 1919, a window 800 wide at
    // 1500 moves to 1120; one 2000 wide would get -80, and max puts it at 0.
    topLeft.setX(std::max(room.left(), std::min(topLeft.x(), room.right() + 1 - kept.width())));
    topLeft.setY(std::max(room.top(), std::min(topLeft.y(), room.bottom() + 1 - kept.height())));
    return QRect(topLeft, kept.size());
}
