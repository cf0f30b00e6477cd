/*
 * Turns the view's art into ready-to-draw pictures: the masks become runs of opaque pixels once,
 * here, so that later drawing need not read them. The side walls stay together on one sheet with a
 * box for each, while the depth strips are cut into separate pictures.
 */
#include "game/pixels/GameImages.h"

#include "game/pixels/ViewGeometry.h"

namespace {

std::vector<MaskedImage> DepthPictures(const ViewArt& art, int depth) {
    const DepthList& list = ListForDepth(depth);
    const PixelImage& strip = art.depthStrips[depth - 1];
    const PixelImage& mask = art.depthMasks[depth - 1];
    std::vector<MaskedImage> pictures;
    for (int i = 0; i < list.pictures; ++i) {
        // The pictures stand side by side in the strip: with size 10, picture 2 covers columns 20
        // to 29.
        const PixelRect area{i * list.size, 0, list.size, list.size};
        pictures.push_back(MakeMaskedImage(strip.Copy(area).View(), mask.Copy(area).View()));
    }
    return pictures;
}

}  // namespace

GameImages MakeGameImages(const ViewArt& art) {
    GameImages images{MakeMapTileImages(),
                      MakeMapMarkerImages(),
                      art.background,
                      art.sideWallSheet,
                      art.sideWallMask,
                      {},
                      {},
                      {}};
    images.sideWalls = MakeMaskedImage(images.sideWallSheet.View(), images.sideWallMask.View());
    for (std::size_t i = 0; i < SideWalls.size(); ++i) {
        const SideWall& wall = SideWalls[i];
        // The box comes back relative to the wall's corner on the sheet, so moving it by (x, y)
        // gives view coordinates, which are then clipped to the bitmap.
        images.sideWallBoxes[i] =
            OpaqueBoxOfPart(images.sideWalls, PixelRect{wall.sx, wall.sy, wall.w, wall.h})
                .Translated(wall.x, wall.y)
                .Intersected(PixelRect{0, 0, ViewBitmapSize, ViewBitmapSize});
    }
    for (int depth = 1; depth <= 4; ++depth)
        images.depthPictures[depth - 1] = DepthPictures(art, depth);
    return images;
}
