#pragma once

#include <QImage>
#include <array>
#include <memory>
#include <vector>

#include "game/picture/MapPictures.h"
#include "game/picture/Raster.h"
#include "game/pixels/GameImages.h"

// Every picture the game draws, made once: the pixel library's pictures, read from the PNG
// files compiled in, and the same pictures seen through Qt (their pixels, not copies).
struct GamePictures {
    std::shared_ptr<const GameImages> images;  // what the renderer and the painter draw
    std::array<QImage, 3> mapTiles;
    std::array<MaskedPicture, 6> mapMarkers;
    QImage viewBackground;
    QImage sideWallSheet;
    QImage sideWallMask;  // black where a side wall is, white elsewhere
    // The sheet through its mask. The sheet is black wherever the mask is white, so copying
    // the walls' pixels has the net effect of ANDing the mask and XORing the sheet.
    MaskedPicture sideWalls;
    // Where each side wall's pixels land on the view, in the order of SideWalls.
    std::array<QRect, 10> sideWallBoxes;
    // The pictures of each depth 1..4: a wall face, a dot, an enemy (and two unused at depth 2).
    std::array<std::vector<MaskedPicture>, 4> depthPictures;

    const std::vector<MaskedPicture>& AtDepth(int depth) const { return depthPictures[depth - 1]; }
    // The picture seen through Qt that shows this one of `images`.
    const MaskedPicture& PictureOf(const MaskedImage* image) const;
};

const GamePictures& LoadGamePictures();
// The view's art as the PNG files compiled in hold it.
ViewArt LoadViewArt();
