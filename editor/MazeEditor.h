#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include "MazeGrid.h"

// The editor's state and rules; the window shows them.
struct EditorState {
    ::MazeGrid MazeGrid;
    bool RedrawPending = false;  // a whole repaint asked for, done at the next timer tick
    QString LastFilter;
    QString LastFileName;
};

inline constexpr QRgb clNavy = 0xff000080u;
inline constexpr QRgb clOlive = 0xff808000u;
inline constexpr QRgb clBlack = 0xff000000u;

inline constexpr int EditorPictureWidth = GridColumns * 8 + 16;  // 248
inline constexpr int EditorPictureHeight = GridRows * 8 + 16;    // 184

// An open interior inside a wall border.
void ClearMaze(::MazeGrid& grid);

// The whole picture: navy frame, olive field, a black square for every open cell.
void RedrawGrid(const ::MazeGrid& grid, QImage& picture);

// A press at pixel (x, y) of the picture toggles the interior cell under it between wall and
// floor and paints its square at once. Returns the square, or an empty rectangle when the
// press missed the interior.
QRect MkMapCell(::MazeGrid& grid, QImage& picture, int x, int y);
