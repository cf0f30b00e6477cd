#pragma once

#include <QImage>
#include <array>
#include <vector>

#include "MinimapPictures.h"
#include "Raster.h"

// Every picture the game draws, made once at start-up.
struct GamePictures {
    std::array<QImage, 3> mapList;
    std::array<MaskedPicture, 6> kyaraList;
    QImage Image2;     // the view's background
    QImage kabe;       // the side-wall sheet
    QImage kabe_buck;  // its mask: black (all bits clear) where a wall is, white elsewhere
    // level1..level4, indexed by depth - 1.
    std::array<std::vector<MaskedPicture>, 4> levels;

    const std::vector<MaskedPicture>& Level(int depth) const { return levels[depth - 1]; }
};

const GamePictures& LoadGamePictures();
