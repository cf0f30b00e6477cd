#pragma once

#include <QImage>

#include "mapfile/MazeGrid.h"

// The maze seen from above, with the game's map tiles, as large as fits a square of `size`
// pixels and crisp: cells of 8 × k pixels show the tiles scaled k times; smaller cells are
// squares of each tile's own colour. Empty for a size too small for one pixel a cell.
QImage MapThumbnail(const MazeGrid& maze, int size);
