/*
 * Shows a picture held in memory: callers draw into the image and ask for an update, painting
 * copies the invalid areas to the widget, and presses go to a callback in widget pixels.
 */
#include "ImageControl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

ImageControl::ImageControl(QWidget* parent) : QWidget(parent) {
    // Qt then skips erasing the background, so paintEvent has to cover the invalid area itself;
    // SetPictureSize gives widget and picture one size.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::SetPictureSize(const QSize& size) {
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    resize(size);
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area, picture_, area);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(event->button(), at.x(), at.y());
    }
}

// The second press of a double click is a press like the first.
void ImageControl::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}
