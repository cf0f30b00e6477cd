/*
 * Paints the maze into an image and remembers in shown_ what each cell looks like there. DrawAll
 * has to come first for a picture: it alone paints the frame, and DrawChanges compares with the
 * looks recorded before, so it needs the image they were painted into.
 */
#include "editor/window/GridPicture.h"

#include <QPainter>

namespace {

void PaintCell(QPainter& painter, const QRect& square, bool open, bool cutOff) {
    painter.fillRect(square, QColor::fromRgb(open ? FloorBlack : WallOlive));
    if (cutOff) painter.fillRect(square.adjusted(1, 1, -1, -1), QColor::fromRgb(CutOffRed));
}

// The grid's bytes run column by column: index GridRows + 2 is column 1, row 2, whose square
// starts at pixel (16, 24).
GridCell CellOf(int index) {
    return {index / GridRows, index % GridRows};
}

}  // namespace

GridPicture::Look GridPicture::LookOf(const MazeGrid& grid, const FloorReach& reach, int index) {
    if (!IsOpen(grid.bytes[index])) return Look::Wall;
    return reach.cutOff[index] ? Look::CutOff : Look::Floor;
}

void GridPicture::DrawAll(const MazeGrid& grid, const FloorReach& reach, QImage& picture) {
    QPainter painter(&picture);
    const int w = picture.width(), h = picture.height(), frame = EditorCellSize;
    painter.fillRect(0, 0, w, h, QColor::fromRgb(FrameNavy));
    painter.fillRect(frame, frame, w - 2 * frame, h - 2 * frame, QColor::fromRgb(WallOlive));
    for (int i = 0; i < GridBytes; ++i) {
        shown_[i] = LookOf(grid, reach, i);
        // Walls are skipped, as the olive field is already there.
        if (shown_[i] != Look::Wall)
            PaintCell(painter, CellSquare(CellOf(i)), true, shown_[i] == Look::CutOff);
    }
}

std::vector<QRect> GridPicture::DrawChanges(const MazeGrid& grid, const FloorReach& reach,
                                            QImage& picture) {
    std::vector<QRect> squares;
    QPainter painter;
    for (int i = 0; i < GridBytes; ++i) {
        const Look look = LookOf(grid, reach, i);
        if (look == shown_[i]) continue;
        // Begun at the first changed cell, so that a call without changes leaves the image
        // untouched.
        if (!painter.isActive()) painter.begin(&picture);
        shown_[i] = look;
        squares.push_back(CellSquare(CellOf(i)));
        PaintCell(painter, squares.back(), look != Look::Wall, look == Look::CutOff);
    }
    return squares;
}
