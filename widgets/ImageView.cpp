/*
 * Callers draw into the picture and mark what changed; the paint event then copies only the areas
 * due for repaint, scaled by the zoom, before PaintOver adds its overlay.
 */
#include "widgets/ImageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::SetZoom(int zoom) {
    zoom_ = std::max(1, zoom);
    // A picture replaced by one of another size needs SetZoom again.
    resize(picture_.size() * zoom_);
    update();
}

void ImageView::UpdatePictureArea(const QRect& area) {
    update(QRect(area.topLeft() * zoom_, area.size() * zoom_));
}

void ImageView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& area : event->region()) {
        if (zoom_ == 1) {
            painter.drawImage(area, picture_, area);
            continue;
        }
        // Nearest neighbour at a whole-number scale: the picture pixels the area touches.
        const QRect source(area.left() / zoom_, area.top() / zoom_,
                           area.right() / zoom_ - area.left() / zoom_ + 1,
                           area.bottom() / zoom_ - area.top() / zoom_ + 1);
        // At zoom 3, an area from x 4 to 10 touches picture columns 1 to 3, drawn at x 3 to 11.
        painter.drawImage(QRect(source.topLeft() * zoom_, source.size() * zoom_), picture_, source);
    }
    PaintOver(painter, event->region());
}
