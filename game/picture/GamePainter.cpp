#include "game/picture/GamePainter.h"

#include "game/picture/GameColours.h"
#include "game/picture/RenderView.h"
#include "game/picture/ViewGeometry.h"

namespace {

int TileFor(std::uint8_t value) {
    if (IsWall(value)) return WallTile;
    if (value == CellFloor) return FloorTile;
    if (value == CellVisited) return VisitedTile;
    return -1;  // an enemy marker or any other open value draws nothing
}

}  // namespace

GamePainter::GamePainter(QImage& canvas, const GamePictures& pictures)
    : GamePainter(canvas, nullptr) {
    pictures_ = &pictures;
}

GamePainter::GamePainter(QImage& canvas, const GamePictures& (*load)())
    : canvas_(canvas),
      load_(load),
      viewBitmap_(ViewBitmapSize, ViewBitmapSize, QImage::Format_RGB32) {
    viewBitmap_.fill(Qt::black);
    shownView_ = viewBitmap_.copy();
}

const GamePictures& GamePainter::Pictures() {
    if (!pictures_) pictures_ = &load_();
    return *pictures_;
}

QPoint GamePainter::CellCorner(int x, int y) const {
    return layout_.map + QPoint(x * MapCellSize, y * MapCellSize);
}

QRect GamePainter::CellArea(int x, int y) const {
    return {CellCorner(x, y), QSize(MapCellSize, MapCellSize)};
}

QRect GamePainter::MapArea() const {
    return {CellCorner(0, 0), QSize(GridColumns * MapCellSize, GridRows * MapCellSize)};
}

void GamePainter::DrawTile(int x, int y, int tile) {
    const QPoint corner = CellCorner(x, y);
    DrawOpaque(canvas_, Pictures().mapTiles[tile], corner.x(), corner.y());
}

QRect GamePainter::DrawMapCell(int x, int y, std::uint8_t value) {
    const int tile = TileFor(value);
    if (tile < 0) return {};
    DrawTile(x, y, tile);
    return CellArea(x, y);
}

QRect GamePainter::DrawMapMarker(int x, int y, int marker) {
    const QPoint corner = CellCorner(x, y);
    DrawMasked(canvas_, Pictures().mapMarkers[marker], corner.x(), corner.y());
    return CellArea(x, y);
}

QRect GamePainter::DrawWholeMap(const MazeGrid& cells) {
    for (int x = 0; x < GridColumns; ++x) {
        for (int y = 0; y < GridRows; ++y) {
            const int tile = TileFor(cells.At(x, y));
            if (tile >= 0) DrawTile(x, y, tile);
        }
    }
    return MapArea();
}

QRect GamePainter::CoverMap() {
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            DrawTile(x, y, WallTile);
    return MapArea();
}

QRect GamePainter::DrawView(const ViewCells& cells, int bobPhase) {
    // Every frame starts from the background, so it may be drawn over any older one.
    RenderView(cells, bobPhase, Pictures(), viewBitmap_);
    const QRect area = layout_.view;
    QRect changed = area;
    // Repaint only what changed since the frame last stretched to this same place and size.
    if (shownViewArea_ == area) {
        const QRect source = ChangedArea(viewBitmap_, shownView_);
        if (source.isEmpty()) return {};
        const int w = viewBitmap_.width(), h = viewBitmap_.height();
        // Destination pixels whose source falls inside the changed source rectangle.
        const auto first = [](int s, int size, int from) { return (s * size + from - 1) / from; };
        changed = QRect(QPoint(area.left() + first(source.left(), area.width(), w),
                               area.top() + first(source.top(), area.height(), h)),
                        QPoint(area.left() + first(source.right() + 1, area.width(), w) - 1,
                               area.top() + first(source.bottom() + 1, area.height(), h) - 1));
    }
    viewStretch_.Copy(viewBitmap_, canvas_, area, changed);
    std::swap(viewBitmap_, shownView_);  // the next frame is drawn over the older one
    shownViewArea_ = area;
    return changed;
}

QRect GamePainter::LayOut(const ViewSize& size) {
    FillRect(canvas_, canvas_.rect(), WindowBlue);
    shownViewArea_ = QRect();
    layout_ = LayOutView(size);
    return canvas_.rect();
}
