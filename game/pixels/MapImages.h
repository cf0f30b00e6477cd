#pragma once

#include <array>

#include "game/pixels/PixelImage.h"
#include "game/pixels/Raster.h"

// The top-down map's 8 x 8 pictures: tiles drawn opaque, markers drawn through their mask.
inline constexpr int MapCellSize = 8;
inline constexpr int WallTile = 0;
inline constexpr int VisitedTile = 1;
inline constexpr int FloorTile = 2;

// The tiles, by the constants above.
std::array<PixelImage, 3> MakeMapTileImages();
// The markers: the arrow for each facing (0..3), an unused diamond, and the enemy's diamond.
std::array<MaskedImage, 6> MakeMapMarkerImages();
