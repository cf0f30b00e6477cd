/*
 * Builds small mazes for tests, from rows of text or by adding walls to an open field.
 */
#include "testing/MapBuilder.h"

MazeGrid GridFromRows(std::initializer_list<std::string> rows) {
    MazeGrid grid;
    int y = 0;
    for (const std::string& row : rows) {
        // Characters beyond the grid's width are dropped.
        for (int x = 0; x < static_cast<int>(row.size()) && x < GridColumns; ++x) {
            const char c = row[x];
            grid.At(x, y) = c == '.'                 ? CellFloor
                            : (c >= '0' && c <= '9') ? static_cast<std::uint8_t>(c - '0')
                                                     : CellWall;
        }
        ++y;
    }
    return grid;
}

MazeGrid OpenField() {
    MazeGrid grid;
    grid.bytes.fill(CellFloor);
    SetBorderWalls(grid);
    return grid;
}

MazeGrid SampleMaze() {
    MazeGrid grid = OpenField();
    // Rows 1, 5, 9, 13 and 17 become wall, with gaps at columns 7, 14 and 21.
    for (int y = 1; y < 20; y += 4)
        for (int x = 2; x < 27; ++x)
            if (x % 7) grid.At(x, y) = CellWall;
    grid.At(5, 5) = CellVisited;
    grid.At(6, 6) = 200;
    return grid;
}
