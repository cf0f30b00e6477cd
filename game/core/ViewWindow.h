#pragma once

#include <array>
#include <cstdint>

#include "mapfile/MazeGrid.h"

// The 5 x 5 cells ahead of the player that the first-person view shows.
using ViewCells = std::array<std::uint8_t, 25>;

// The byte of a lane (0..4, left to right) and depth (0 the player's row .. 4).
constexpr int ViewIndex(int lane, int depth) {
    return lane * 5 + (4 - depth);
}

// Cells off the grid read as this wall value.
inline constexpr std::uint8_t OffGridCell = 1;

// Samples the cells ahead of (x, y) facing `facing`; a facing other than 0..3 samples nothing.
void FillViewWindow(ViewCells& window, const MazeGrid& cells, std::uint8_t x, std::uint8_t y,
                    std::uint8_t facing);
