#pragma once

#include <QImage>
#include <QRect>
#include <array>
#include <vector>

#include "editor/window/GridGeometry.h"
#include "mapfile/MapPlayability.h"

inline constexpr QRgb FrameNavy = 0xff000080u;
inline constexpr QRgb WallOlive = 0xff808000u;
inline constexpr QRgb FloorBlack = 0xff000000u;
// Floor cut off from the rest: a square of this inside a black rim, so it still reads as floor
// and stands out beside the black floor and the olive wall.
inline constexpr QRgb CutOffRed = 0xffe8402cu;

// The maze picture and what each of its cells shows, so that a change repaints only the cells
// whose look changed.
class GridPicture {
  public:
    // The whole picture: navy frame, olive field, a black square for every open cell, the cut-off
    // floor tinted.
    void DrawAll(const MazeGrid& grid, const FloorReach& reach, QImage& picture);
    // Repaints the cells that look otherwise now; returns their squares.
    std::vector<QRect> DrawChanges(const MazeGrid& grid, const FloorReach& reach, QImage& picture);

  private:
    enum class Look : std::uint8_t { Unknown, Wall, Floor, CutOff };
    static Look LookOf(const MazeGrid& grid, const FloorReach& reach, int index);

    std::array<Look, GridBytes> shown_{};
};
