#include "editor/window/GridView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

GridView::GridView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridView::SetPictureSize(const QSize& size) {
    picture_ = QImage(size, QImage::Format_RGB32);
    picture_.fill(Qt::white);
    resize(size);
}

void GridView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area, picture_, area);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(event->button(), at.x(), at.y());
    }
}

// The second press of a double click is a press like the first.
void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}
