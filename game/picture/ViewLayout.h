#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "game/core/ViewSize.h"

// Where the view and the top-down map sit on the window's picture: the view stretched to its
// size at (ViewMargin, ViewMargin), the map beside it, a margin past the view's right edge.
inline constexpr int ViewMargin = 16;
inline constexpr int MapTop = 5;

struct ViewLayout {
    QRect view;
    QPoint map;  // the map's top-left corner
    bool operator==(const ViewLayout&) const = default;
};

inline ViewLayout LayOutView(const ViewSize& size) {
    return {QRect(ViewMargin, ViewMargin, size.Width, size.Height),
            QPoint(ViewMargin + size.Width + ViewMargin, MapTop)};
}

// The full window's view: the whole client area less the margin on every side.
inline ViewSize FullWindowViewSize(const QSize& client) {
    return {client.width() - 2 * ViewMargin, client.height() - 2 * ViewMargin};
}
