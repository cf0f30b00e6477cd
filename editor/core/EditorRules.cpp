#include "editor/core/EditorRules.h"

void ClearMaze(MazeGrid& grid) {
    grid.bytes.fill(CellFloor);
    SetBorderWalls(grid);
}

std::optional<GridCell> InteriorCellAt(int x, int y) {
    // Integer division truncates toward zero, so presses just left of or above the picture
    // land on cell -1 or 0 and are refused like the frame.
    const int cx = x / EditorCellSize - 1, cy = y / EditorCellSize - 1;
    if (cx < 1 || cx > GridColumns - 2 || cy < 1 || cy > GridRows - 2) return std::nullopt;
    return GridCell{cx, cy};
}

void ToggleCell(MazeGrid& grid, GridCell cell) {
    std::uint8_t& value = grid.At(cell.x, cell.y);
    value = IsOpen(value) ? CellWall : CellFloor;
}
