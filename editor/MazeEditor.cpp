#include "MazeEditor.h"

#include <QPainter>

namespace {

void Fill(QImage& picture, const QRect& area, QRgb colour) {
    QPainter painter(&picture);
    painter.fillRect(area, QColor::fromRgb(colour));
}

QRect CellSquare(int x, int y) {
    return {x * 8 + 8, y * 8 + 8, 8, 8};
}

}  // namespace

void ClearMaze(::MazeGrid& grid) {
    grid.bytes.fill(CellFloor);
    SetBorderWalls(grid);
}

void RedrawGrid(const ::MazeGrid& grid, QImage& picture) {
    QPainter painter(&picture);
    const int w = picture.width(), h = picture.height();
    painter.fillRect(0, 0, w, h, QColor::fromRgb(clNavy));
    painter.fillRect(8, 8, w - 16, h - 16, QColor::fromRgb(clOlive));
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            if (IsOpen(grid.At(x, y))) painter.fillRect(CellSquare(x, y), QColor::fromRgb(clBlack));
}

QRect MkMapCell(::MazeGrid& grid, QImage& picture, int x, int y) {
    // Integer division truncates toward zero, so presses just left of or above the picture
    // land on cell -1 or 0 and are refused like the frame.
    const int cx = x / 8 - 1, cy = y / 8 - 1;
    if (cx < 1 || cx > GridColumns - 2 || cy < 1 || cy > GridRows - 2) return {};
    std::uint8_t& cell = grid.At(cx, cy);
    cell = IsOpen(cell) ? CellWall : CellFloor;
    Fill(picture, CellSquare(cx, cy), IsOpen(cell) ? clBlack : clOlive);
    return CellSquare(cx, cy);
}
