#pragma once

#include <cstdint>

#include "GameState.h"

// ViewWindow byte of a lane (0..4, left to right) and depth (0 the player's row .. 4).
constexpr int ViewIndex(int lane, int depth) {
    return lane * 5 + (4 - depth);
}

// Samples the 5 x 5 cells ahead of the player into state.ViewWindow; cells off the grid are 1.
void FillViewWindow(GameState& state, std::uint8_t x, std::uint8_t y, std::uint8_t facing);
