#pragma once

#include <array>
#include <vector>

#include "game/pixels/MapImages.h"
#include "game/pixels/PixelRect.h"
#include "game/pixels/Raster.h"
#include "game/pixels/ViewArt.h"

// Every picture the game draws, made once from the view's art.
struct GameImages {
    std::array<PixelImage, 3> mapTiles;
    std::array<MaskedImage, 6> mapMarkers;
    PixelImage viewBackground;
    PixelImage sideWallSheet;
    PixelImage sideWallMask;  // black where a side wall is, white elsewhere
    // The sheet through its mask. The sheet is black wherever the mask is white, so copying
    // the walls' pixels has the net effect of ANDing the mask and XORing the sheet.
    MaskedImage sideWalls;
    // Where each side wall's pixels land on the view, in the order of SideWalls.
    std::array<PixelRect, 10> sideWallBoxes;
    // The pictures of each depth 1..4: a wall face, a dot, an enemy (and two unused at depth 2).
    std::array<std::vector<MaskedImage>, 4> depthPictures;

    const std::vector<MaskedImage>& AtDepth(int depth) const { return depthPictures[depth - 1]; }
};

// The pictures from the art: the desktop's as read from its PNG files, the page's as drawn.
GameImages MakeGameImages(const ViewArt& art);
