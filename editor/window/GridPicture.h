#pragma once

#include <QImage>
#include <QRect>

#include "editor/window/GridGeometry.h"

inline constexpr QRgb FrameNavy = 0xff000080u;
inline constexpr QRgb WallOlive = 0xff808000u;
inline constexpr QRgb FloorBlack = 0xff000000u;

// The whole picture: navy frame, olive field, a black square for every open cell.
void DrawGrid(const MazeGrid& grid, QImage& picture);

// One cell's square as its value shows it; returns the square.
QRect DrawGridCell(const MazeGrid& grid, GridCell cell, QImage& picture);
