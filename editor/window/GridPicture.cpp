#include "editor/window/GridPicture.h"

#include <QPainter>

void DrawGrid(const MazeGrid& grid, QImage& picture) {
    QPainter painter(&picture);
    const int w = picture.width(), h = picture.height(), frame = EditorCellSize;
    painter.fillRect(0, 0, w, h, QColor::fromRgb(FrameNavy));
    painter.fillRect(frame, frame, w - 2 * frame, h - 2 * frame, QColor::fromRgb(WallOlive));
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            if (IsOpen(grid.At(x, y)))
                painter.fillRect(CellSquare({x, y}), QColor::fromRgb(FloorBlack));
}

QRect DrawGridCell(const MazeGrid& grid, GridCell cell, QImage& picture) {
    const QRect square = CellSquare(cell);
    QPainter painter(&picture);
    painter.fillRect(square,
                     QColor::fromRgb(IsOpen(grid.At(cell.x, cell.y)) ? FloorBlack : WallOlive));
    return square;
}
