#pragma once

#include "mapfile/MazeGrid.h"

struct GridCell {
    int x, y;
    bool operator==(const GridCell&) const = default;
};

// Clear gives this enemy number with the open field.
inline constexpr int ClearedEnemyCount = 7;

// The cells the editor lets the user change: everything inside the border ring.
inline constexpr int FirstInteriorColumn = 1, LastInteriorColumn = GridColumns - 2;
inline constexpr int FirstInteriorRow = 1, LastInteriorRow = GridRows - 2;

constexpr bool IsInteriorCell(GridCell cell) {
    return cell.x >= FirstInteriorColumn && cell.x <= LastInteriorColumn &&
           cell.y >= FirstInteriorRow && cell.y <= LastInteriorRow;
}

// An open interior inside a wall border.
void ClearMaze(MazeGrid& grid);

// Turns a wall cell into floor and any open cell into wall.
void ToggleCell(MazeGrid& grid, GridCell cell);
