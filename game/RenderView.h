#pragma once

#include <QImage>
#include <cstdint>

#include "GamePictures.h"
#include "GameState.h"

// Draws the player's view, far to near, into `target` (180 x 180); flips BobPhase.
void RenderView(GameState& state, const GamePictures& pictures, std::uint8_t x, std::uint8_t y,
                std::uint8_t facing, QImage& target);

// A side wall from the sheet: target := (target AND kabe_buck) XOR kabe, clipped.
void DrawSideWall(QImage& target, const GamePictures& pictures, int x, int y, int w, int h, int sx,
                  int sy);
