#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include "game/core/ViewSize.h"
#include "game/picture/QtPixels.h"
#include "game/pixels/CanvasLayout.h"
#include "game/pixels/FullScreenView.h"

// Where the view and the top-down map sit on the window's picture (CanvasLayout), in Qt's terms.
struct ViewLayout {
    QRect view;
    QPoint map;  // the map's top-left corner
    bool operator==(const ViewLayout&) const = default;
};

inline ViewLayout LayOutView(const ViewSize& size, const QPoint& origin = {}) {
    const CanvasLayout layout = LayOutCanvas(size, origin.x(), origin.y());
    return {QRect(layout.view.left, layout.view.top, layout.view.width, layout.view.height),
            QPoint(layout.mapLeft, layout.mapTop)};
}

// The full window's view: the whole client area less the margin on every side.
inline ViewSize FullWindowViewSize(const QSize& client) {
    return {client.width() - 2 * ViewMargin, client.height() - 2 * ViewMargin};
}

// The full screen's view for this client area, and the origin to lay it out at.
struct FullScreenPlace {
    ViewSize size;
    QPoint origin;
};

inline FullScreenPlace FitViewToScreen(const QSize& client) {
    const FullScreenView fitted = FitViewToScreen(client.width(), client.height());
    return {fitted.size, QPoint(fitted.left, fitted.top)};
}
