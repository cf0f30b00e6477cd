#pragma once

#include <QImage>
#include <array>

#include "game/picture/Raster.h"
#include "game/pixels/MapImages.h"

// The top-down map's 8 x 8 pictures seen through Qt: tiles drawn opaque, markers drawn through
// their mask.

// The tiles, by the constants of MapImages.h.
std::array<QImage, 3> MakeMapTiles();
// The markers: the arrow for each facing (0..3), an unused diamond, and the enemy's diamond.
std::array<MaskedPicture, 6> MakeMapMarkers();
