/*
 * Clears by opening every cell before walling the border; toggles between wall and floor.
 */
#include "editor/core/EditorRules.h"

void ClearMaze(MazeGrid& grid) {
    grid.bytes.fill(CellFloor);
    SetBorderWalls(grid);
}

void ToggleCell(MazeGrid& grid, GridCell cell) {
    std::uint8_t& value = grid.At(cell.x, cell.y);
    value = IsOpen(value) ? CellWall : CellFloor;
}
