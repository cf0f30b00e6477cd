/*
 * Wraps the map's generated tiles and markers as Qt pictures that own their pixels.
 */
#include "game/picture/MapPictures.h"

#include <memory>

#include "game/picture/QtPixels.h"

std::array<QImage, 3> MakeMapTiles() {
    const std::array<PixelImage, 3> tiles = MakeMapTileImages();
    // ImageOver only looks at the tiles, which end with this function, so each image is copied.
    return {ImageOver(tiles[0]).copy(), ImageOver(tiles[1]).copy(), ImageOver(tiles[2]).copy()};
}

std::array<MaskedPicture, 6> MakeMapMarkers() {
    std::array<MaskedImage, 6> markers = MakeMapMarkerImages();
    const auto own = [&](int i) {
        return MaskedPicture(std::make_shared<const MaskedImage>(std::move(markers[i])));
    };
    return {own(0), own(1), own(2), own(3), own(4), own(5)};
}
