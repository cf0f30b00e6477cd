/*
 * Each override first records the call in the base class, then has the painter draw it on the
 * canvas and adds the area it reports to the changed rectangle.
 */
#include "testing/PaintingGameView.h"

#include "game/picture/GameColours.h"

PaintingGameView::PaintingGameView()
    : canvas(928, 672, QImage::Format_RGB32), painter(canvas, LoadGamePictures()) {
    // A new QImage holds uninitialised pixels, so the fill gives them a known colour.
    canvas.fill(WindowBlue);
}

void PaintingGameView::ShowMapCell(int x, int y, std::uint8_t value) {
    RecordingGameView::ShowMapCell(x, y, value);
    // Uniting gives a bounding rectangle, so two distant cells also mark the area between them.
    changed |= painter.DrawMapCell(x, y, value);
}

void PaintingGameView::ShowMapMarker(int x, int y, int marker) {
    RecordingGameView::ShowMapMarker(x, y, marker);
    changed |= painter.DrawMapMarker(x, y, marker);
}

void PaintingGameView::ShowWholeMap(const MazeGrid& cells) {
    RecordingGameView::ShowWholeMap(cells);
    changed |= painter.DrawWholeMap(cells);
}

void PaintingGameView::CoverMap() {
    RecordingGameView::CoverMap();
    changed |= painter.CoverMap();
}

void PaintingGameView::ShowView(const ViewCells& cells, int bobPhase) {
    RecordingGameView::ShowView(cells, bobPhase);
    changed |= painter.DrawView(cells, bobPhase);
}

void PaintingGameView::ShowViewSize(const ViewSize& size) {
    RecordingGameView::ShowViewSize(size);
    changed |= painter.LayOut(size);
}
