#include "game/window/CanvasWidget.h"

#include <QResizeEvent>

#include "game/picture/GameColours.h"
#include "game/picture/Raster.h"

CanvasWidget::CanvasWidget(QWidget* parent) : ImageView(parent) {
    setFocusPolicy(Qt::NoFocus);
}

// The picture grows with the client area, new room blue; it never shrinks, so a covered or
// shrunk window comes back as it was.
void CanvasWidget::resizeEvent(QResizeEvent* event) {
    QImage& picture = Picture();
    const QSize size = event->size().expandedTo(picture.size());
    if (size == picture.size()) return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(WindowBlue);
    if (!picture.isNull()) DrawOpaque(grown, picture, 0, 0);
    picture = std::move(grown);
}
