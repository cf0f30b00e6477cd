#pragma once

#include <QImage>

#include "mapfile/MazeGrid.h"

// The maze seen from above, as large as fits a square of `size` pixels and crisp: every cell a
// square of its map tile's own colour (the wall's grey, the floor's white) at every size, so
// that the maze reads at a glance; the tiles' patterns would blur it. Empty for a size too
// small for one pixel a cell.
QImage MapThumbnail(const MazeGrid& maze, int size);
