/*
 * Draws map tiles, markers and the first-person view onto a canvas passed in by the caller, and
 * answers with the rectangle to repaint. Map calls turn a cell into pixels through the current
 * layout, so LayOut comes before them whenever the size or place changes. The view is rendered
 * into the spare one of two frames, compared with the frame shown last, and stretched only where
 * the two differ. Drawing reads pictures_, which must be set by then.
 */
#include "game/pixels/CanvasPainter.h"

#include "game/pixels/RenderView.h"
#include "game/pixels/ViewGeometry.h"

namespace {

int TileFor(std::uint8_t value) {
    if (IsWall(value)) return WallTile;
    if (value == CellFloor) return FloorTile;
    if (value == CellVisited) return VisitedTile;
    return -1;  // an enemy marker or any other open value draws nothing
}

}  // namespace

CanvasPainter::CanvasPainter(const GameImages* pictures)
    : pictures_(pictures),
      frames_{PixelImage(ViewBitmapSize, ViewBitmapSize),
              PixelImage(ViewBitmapSize, ViewBitmapSize)} {}

// Cells are MapCellSize (8) pixels apart: with the map's corner at (100, 5), cell (3, 2) starts at
// (124, 21).
PixelRect CanvasPainter::CellArea(int x, int y) const {
    return {layout_.mapLeft + x * MapCellSize, layout_.mapTop + y * MapCellSize, MapCellSize,
            MapCellSize};
}

PixelRect CanvasPainter::MapArea() const {
    return {layout_.mapLeft, layout_.mapTop, GridColumns * MapCellSize, GridRows * MapCellSize};
}

void CanvasPainter::DrawTile(const PixelView& canvas, int x, int y, int tile) {
    const PixelRect cell = CellArea(x, y);
    DrawOpaque(canvas, pictures_->mapTiles[tile].View(), cell.left, cell.top);
}

PixelRect CanvasPainter::DrawMapCell(const PixelView& canvas, int x, int y, std::uint8_t value) {
    const int tile = TileFor(value);
    if (tile < 0) return {};
    DrawTile(canvas, x, y, tile);
    return CellArea(x, y);
}

PixelRect CanvasPainter::DrawMapMarker(const PixelView& canvas, int x, int y, int marker) {
    const PixelRect cell = CellArea(x, y);
    // The mask lets the tile underneath show around the marker, so erasing a marker takes a redraw
    // of the cell's tile.
    DrawMasked(canvas, pictures_->mapMarkers[marker], cell.left, cell.top);
    return cell;
}

PixelRect CanvasPainter::DrawWholeMap(const PixelView& canvas, const MazeGrid& cells) {
    for (int x = 0; x < GridColumns; ++x) {
        for (int y = 0; y < GridRows; ++y) {
            const int tile = TileFor(cells.At(x, y));
            // A cell without a tile keeps the pixels already on the canvas, though the returned
            // area still includes it.
            if (tile >= 0) DrawTile(canvas, x, y, tile);
        }
    }
    return MapArea();
}

PixelRect CanvasPainter::CoverMap(const PixelView& canvas) {
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            DrawTile(canvas, x, y, WallTile);
    return MapArea();
}

PixelRect CanvasPainter::DrawView(const PixelView& canvas, const ViewCells& cells, int bobPhase) {
    // Every frame starts from the background, so it may be drawn over any older one.
    PixelImage& frame = frames_[1 - shown_];
    const PixelImage& shown = frames_[shown_];
    RenderView(cells, bobPhase, *pictures_, frame.View());
    const PixelRect area = layout_.view;
    PixelRect changed = area;
    // Repaint only what changed since the frame last stretched to this same place and size.
    if (shownViewArea_ == area) {
        const PixelRect source = ChangedArea(frame.View(), shown.View());
        // shown_ stays as it is here, so the next call renders into the same spare frame again.
        if (source.IsEmpty()) return {};
        const int w = frame.Width(), h = frame.Height();
        // Destination pixels whose source falls inside the changed source rectangle.
        const auto first = [](int s, int size, int from) { return (s * size + from - 1) / from; };
        // first rounds up, the inverse of the stretcher's rounding down: 4 source pixels over 10
        // put the start of source pixel 1 at (1 * 10 + 3) / 4 = 3. The far edge is one before the
        // start of the next source pixel.
        changed = PixelRect::FromEdges(area.left + first(source.left, area.width, w),
                                       area.top + first(source.top, area.height, h),
                                       area.left + first(source.Right() + 1, area.width, w) - 1,
                                       area.top + first(source.Bottom() + 1, area.height, h) - 1);
    }
    viewStretch_.Copy(frame.View(), canvas, area, changed);
    shown_ = 1 - shown_;  // the next frame is drawn over the older one
    shownViewArea_ = area;
    return changed;
}

PixelRect CanvasPainter::LayOut(const PixelView& canvas, const ViewSize& size, int left, int top) {
    FillRect(canvas, canvas.Rect(), WindowBlue);
    // The fill has wiped the view, so forgetting its area makes the next DrawView stretch the
    // whole frame, not just the differences.
    shownViewArea_ = PixelRect{};
    layout_ = LayOutCanvas(size, left, top);
    return canvas.Rect();
}
