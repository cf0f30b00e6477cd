#pragma once

#include <QImage>
#include <array>

#include "MinimapPictures.h"
#include "Raster.h"

// Every picture the game draws, made once at start-up.
struct GamePictures {
    std::array<QImage, 3> mapList;
    std::array<MaskedPicture, 6> kyaraList;
};

const GamePictures& LoadGamePictures();
