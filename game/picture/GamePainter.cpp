/*
 * Passes each drawing call to the pixel library's painter on the window's canvas and turns the
 * changed area into a QRect. Calls that need pictures go through Drawing, which loads them on
 * first use and keeps them.
 */
#include "game/picture/GamePainter.h"

#include "game/picture/QtPixels.h"

// With pictures_ set here, Drawing never reaches the null loader.
GamePainter::GamePainter(QImage& canvas, const GamePictures& pictures)
    : GamePainter(canvas, nullptr) {
    pictures_ = &pictures;
    painter_.UsePictures(*pictures.images);
}

GamePainter::GamePainter(QImage& canvas, const GamePictures& (*load)())
    : canvas_(canvas),
      load_(load),
      frames_{ImageOver(painter_.Frame(0)), ImageOver(painter_.Frame(1))} {}

CanvasPainter& GamePainter::Drawing() {
    if (!pictures_) {
        pictures_ = &load_();
        painter_.UsePictures(*pictures_->images);
    }
    return painter_;
}

const QImage& GamePainter::ViewBitmap() const {
    // The frames are told apart by address, since each QImage in frames_ looks at one fixed frame.
    return &painter_.ViewBitmap() == &painter_.Frame(0) ? frames_[0] : frames_[1];
}

QRect GamePainter::DrawMapCell(int x, int y, std::uint8_t value) {
    return ToQRect(Drawing().DrawMapCell(PixelsOf(canvas_), x, y, value));
}

QRect GamePainter::DrawMapMarker(int x, int y, int marker) {
    return ToQRect(Drawing().DrawMapMarker(PixelsOf(canvas_), x, y, marker));
}

QRect GamePainter::DrawWholeMap(const MazeGrid& cells) {
    return ToQRect(Drawing().DrawWholeMap(PixelsOf(canvas_), cells));
}

QRect GamePainter::CoverMap() {
    return ToQRect(Drawing().CoverMap(PixelsOf(canvas_)));
}

QRect GamePainter::DrawView(const ViewCells& cells, int bobPhase) {
    return ToQRect(Drawing().DrawView(PixelsOf(canvas_), cells, bobPhase));
}

// Uses painter_ directly, so laying out an empty window loads no pictures.
QRect GamePainter::LayOut(const ViewSize& size, const QPoint& origin) {
    return ToQRect(painter_.LayOut(PixelsOf(canvas_), size, origin.x(), origin.y()));
}
