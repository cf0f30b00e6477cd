/*
 * Each override records the call in the base class and then paints it, so the recorded picture and
 * the pixels follow the same calls. The areas the painter reports gather in one rectangle, which
 * grows until the test clears it.
 */
#include "testing/PixelPaintingGameView.h"

PixelPaintingGameView::PixelPaintingGameView(int width, int height, const GameImages& pictures)
    : canvas(width, height, WindowBlue), painter(&pictures) {}

void PixelPaintingGameView::ShowMapCell(int x, int y, std::uint8_t value) {
    RecordingGameView::ShowMapCell(x, y, value);
    // The painter is not bound to a canvas when built, so each call hands it a view of this one.
    changed = changed.United(painter.DrawMapCell(canvas.View(), x, y, value));
}

void PixelPaintingGameView::ShowMapMarker(int x, int y, int marker) {
    RecordingGameView::ShowMapMarker(x, y, marker);
    changed = changed.United(painter.DrawMapMarker(canvas.View(), x, y, marker));
}

void PixelPaintingGameView::ShowWholeMap(const MazeGrid& cells) {
    RecordingGameView::ShowWholeMap(cells);
    changed = changed.United(painter.DrawWholeMap(canvas.View(), cells));
}

void PixelPaintingGameView::CoverMap() {
    RecordingGameView::CoverMap();
    changed = changed.United(painter.CoverMap(canvas.View()));
}

void PixelPaintingGameView::ShowView(const ViewCells& cells, int bobPhase) {
    RecordingGameView::ShowView(cells, bobPhase);
    changed = changed.United(painter.DrawView(canvas.View(), cells, bobPhase));
}

void PixelPaintingGameView::ShowViewSize(const ViewSize& size) {
    // The base class forgets the recorded map and view here, so both must be shown again
    // afterwards.
    RecordingGameView::ShowViewSize(size);
    changed = changed.United(painter.LayOut(canvas.View(), size));
}
