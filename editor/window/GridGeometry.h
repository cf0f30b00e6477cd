#pragma once

#include <QRect>
#include <optional>

#include "editor/core/EditorRules.h"

// The picture shows each cell as a square of this size, inside a frame of the same width.
inline constexpr int EditorCellSize = 8;
inline constexpr int EditorPictureWidth = GridColumns * EditorCellSize + 2 * EditorCellSize;
inline constexpr int EditorPictureHeight = GridRows * EditorCellSize + 2 * EditorCellSize;

// The grid is shown at a whole-number zoom; 1 is the picture's own size.
inline constexpr int MinGridZoom = 1;
inline constexpr int MaxGridZoom = 4;

// The square of cell (x, y) in the picture.
inline QRect CellSquare(GridCell cell) {
    return {(cell.x + 1) * EditorCellSize, (cell.y + 1) * EditorCellSize, EditorCellSize,
            EditorCellSize};
}

// The cell under pixel (x, y) of the picture shown at `zoom`, in the grid or not: the frame
// is column or row -1. Integer division truncates toward zero, so a pixel just left of or
// above the picture lands on -1 too.
inline GridCell GridCellAt(int x, int y, int zoom = 1) {
    return {x / zoom / EditorCellSize - 1, y / zoom / EditorCellSize - 1};
}

// The interior cell under pixel (x, y) of the picture shown at `zoom`; nothing on the border
// ring, the frame or outside the picture.
inline std::optional<GridCell> InteriorCellAt(int x, int y, int zoom = 1) {
    const GridCell cell = GridCellAt(x, y, zoom);
    if (!IsInteriorCell(cell)) return std::nullopt;
    return cell;
}
