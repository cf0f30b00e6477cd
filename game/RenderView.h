#pragma once

#include <QImage>
#include <cstdint>

#include "GamePictures.h"
#include "GameState.h"

// Draws the player's view, far to near, into `target` (180 x 180); flips BobPhase.
void RenderView(GameState& state, const GamePictures& pictures, std::uint8_t x, std::uint8_t y,
                std::uint8_t facing, QImage& target);

// RenderView drawing every picture, also those a nearer wall face covers entirely: the
// reference that leaving them out is checked against.
void RenderEveryPicture(GameState& state, const GamePictures& pictures, std::uint8_t x,
                        std::uint8_t y, std::uint8_t facing, QImage& target);

// A side wall from the sheet: where kabe_buck is black, kabe's pixel replaces the target's;
// elsewhere the target is unchanged. Clipped to the target.
void DrawSideWall(QImage& target, const GamePictures& pictures, int x, int y, int w, int h, int sx,
                  int sy);
