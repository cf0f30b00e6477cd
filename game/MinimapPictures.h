#pragma once

#include <QImage>
#include <array>

#include "Raster.h"

// The top-down map's 8 x 8 pictures: tiles drawn opaque, sprites drawn through their mask.
inline constexpr int MinimapCell = 8;
inline constexpr int WallTile = 0;
inline constexpr int VisitedTile = 1;
inline constexpr int FloorTile = 2;
inline constexpr int EnemySprite = 5;

std::array<QImage, 3> MakeMapList();
std::array<MaskedPicture, 6> MakeKyaraList();
