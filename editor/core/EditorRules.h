#pragma once

#include <optional>

#include "mapfile/MazeGrid.h"

// The editor's state: the maze being drawn and whether its picture waits for a whole redraw.
struct EditorState {
    MazeGrid Maze;
    bool RedrawPending = false;  // done at the next repaint tick
};

// The picture shows each cell as a square of this size, inside a frame of the same width.
inline constexpr int EditorCellSize = 8;
inline constexpr int EditorPictureWidth = GridColumns * EditorCellSize + 2 * EditorCellSize;
inline constexpr int EditorPictureHeight = GridRows * EditorCellSize + 2 * EditorCellSize;

struct GridCell {
    int x, y;
};

// An open interior inside a wall border.
void ClearMaze(MazeGrid& grid);

// The interior cell under pixel (x, y) of the picture; nothing on the border ring, the frame or
// outside the picture.
std::optional<GridCell> InteriorCellAt(int x, int y);

// Turns a wall cell into floor and any open cell into wall.
void ToggleCell(MazeGrid& grid, GridCell cell);
