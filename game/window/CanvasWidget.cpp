/*
 * Keeps one picture at least as large as the client area, and paints plain blue while there is
 * none. Until MadePicture is called, resizes only raise a remembered size; after that they go
 * through Grow. The held mark is added at paint time, so showing or hiding it is only a matter of
 * repainting.
 */
#include "game/window/CanvasWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <utility>

#include "game/picture/GameColours.h"
#include "game/picture/Raster.h"

CanvasWidget::CanvasWidget(QWidget* parent) : ImageView(parent) {
    setFocusPolicy(Qt::NoFocus);
}

// The picture grows with the client area, new room blue; it never shrinks, so a covered or
// shrunk window comes back as it was.
void CanvasWidget::resizeEvent(QResizeEvent* event) {
    if (Picture().isNull())
        blankSize_ = blankSize_.expandedTo(event->size());
    else
        Grow(event->size());
}

// Takes the larger of each side: an 800 x 600 picture in a 700 x 900 client becomes 800 x 900.
void CanvasWidget::Grow(const QSize& clientSize) {
    QImage& picture = Picture();
    const QSize size = clientSize.expandedTo(picture.size());
    if (size == picture.size()) return;
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(WindowBlue);
    if (!picture.isNull()) DrawOpaque(grown, picture, 0, 0);
    picture = std::move(grown);
}

QImage& CanvasWidget::MadePicture() {
    if (Picture().isNull()) Grow(blankSize_.expandedTo(size()));
    return Picture();
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    if (!Picture().isNull()) return ImageView::paintEvent(event);
    // What a picture still all blue would show.
    QPainter painter(this);
    painter.fillRect(event->rect(), QColor::fromRgb(WindowBlue));
    PaintOver(painter, event->region());
}

void CanvasWidget::ShowHeldMark(const QRect& viewArea, const QString& words) {
    update(heldArea_);
    heldArea_ = viewArea;
    heldWords_ = words;
    update(heldArea_);
}

void CanvasWidget::HideHeldMark() {
    // The area is emptied before the repaint it asks for runs, so PaintOver then finds nothing to
    // draw.
    update(std::exchange(heldArea_, QRect()));
}

void CanvasWidget::PaintOver(QPainter& painter, const QRegion& region) {
    if (heldArea_.isEmpty() || !region.intersects(heldArea_)) return;
    painter.setClipRegion(region & heldArea_);
    painter.fillRect(heldArea_, QColor(0, 0, 0, 160));
    QFont font = painter.font();
    font.setBold(true);
    // An eighth of the width, within limits: 240 wide gives 30 pixels, 80 gives 12, 800 gives 48.
    font.setPixelSize(std::clamp(heldArea_.width() / 8, 12, 48));
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(heldArea_, Qt::AlignCenter | Qt::TextWordWrap, heldWords_);
}
