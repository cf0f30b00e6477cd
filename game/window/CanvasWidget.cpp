#include "game/window/CanvasWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

#include "game/picture/GameColours.h"
#include "game/picture/Raster.h"

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area, picture_, area);
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
    const QSize size = event->size().expandedTo(picture_.size());
    if (size == picture_.size()) return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(WindowBlue);
    if (!picture_.isNull()) DrawOpaque(grown, picture_, 0, 0);
    picture_ = std::move(grown);
}
