/*
 * Walls off the grid's outer ring with four passes, one per side; the corners are simply written
 * twice.
 */
#include "mapfile/MazeGrid.h"

void SetBorderWalls(MazeGrid& grid) {
    for (int x = 0; x < GridColumns; ++x)
        grid.At(x, 0) = CellWall;
    for (int x = 0; x < GridColumns; ++x)
        grid.At(x, GridRows - 1) = CellWall;
    for (int y = 0; y < GridRows; ++y)
        grid.At(0, y) = CellWall;
    for (int y = 0; y < GridRows; ++y)
        grid.At(GridColumns - 1, y) = CellWall;
}
