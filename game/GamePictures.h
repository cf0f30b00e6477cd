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
    QImage kabe_buck;  // its mask: black where a wall is, white elsewhere
    // The sheet through its mask. kabe is black wherever kabe_buck is white, so copying the
    // walls' pixels has the net effect of ANDing the mask and XORing the sheet.
    MaskedPicture sideWalls;
    // Where each side wall's pixels land on the view, in the order of SideWalls.
    std::array<QRect, 10> sideWallBoxes;
    // level1..level4, indexed by depth - 1.
    std::array<std::vector<MaskedPicture>, 4> levels;

    const std::vector<MaskedPicture>& Level(int depth) const { return levels[depth - 1]; }
};

const GamePictures& LoadGamePictures();
