/*
 * Builds the game's set of pictures once and shares it. LoadViewArt reads the PNG resources into
 * pixel images, MakeGameImages turns them into the shared GameImages, and Load wraps those in Qt
 * images that look at the same pixels. The shared GameImages therefore have to outlive the plain
 * QImages beside them. A missing resource ends the load with an exception.
 */
#include "game/picture/GamePictures.h"

#include <QString>
#include <stdexcept>

#include "game/picture/QtPixels.h"
#include "game/pixels/ViewGeometry.h"

namespace {

QImage LoadResource(const QString& name) {
    QImage image(QStringLiteral(":/pictures/") + name);
    if (image.isNull()) throw std::runtime_error("missing picture " + name.toStdString());
    return ToRgb32(image);
}

PixelImage LoadPixels(const QString& name) {
    const QImage image = LoadResource(name);
    // Copied because the QImage that owns these pixels ends with this function.
    return PixelImage::CopyOf(PixelsOf(image));
}

// One of the shared pictures, sharing their ownership.
MaskedPicture Face(const std::shared_ptr<const GameImages>& images, const MaskedImage& image) {
    // The aliasing constructor: the pointer is to one picture, the count is that of the whole
    // GameImages, so a MaskedPicture kept alone still holds all of them alive.
    return MaskedPicture(std::shared_ptr<const MaskedImage>(images, &image));
}

std::array<MaskedPicture, 6> MarkerFaces(const std::shared_ptr<const GameImages>& images) {
    const auto& m = images->mapMarkers;
    return {Face(images, m[0]), Face(images, m[1]), Face(images, m[2]),
            Face(images, m[3]), Face(images, m[4]), Face(images, m[5])};
}

GamePictures Load() {
    const auto images = std::make_shared<const GameImages>(MakeGameImages(LoadViewArt()));
    GamePictures pictures{images,
                          {ImageOver(images->mapTiles[0]), ImageOver(images->mapTiles[1]),
                           ImageOver(images->mapTiles[2])},
                          MarkerFaces(images),
                          ImageOver(images->viewBackground),
                          ImageOver(images->sideWallSheet),
                          ImageOver(images->sideWallMask),
                          Face(images, images->sideWalls),
                          {},
                          {}};
    for (std::size_t i = 0; i < pictures.sideWallBoxes.size(); ++i)
        pictures.sideWallBoxes[i] = ToQRect(images->sideWallBoxes[i]);
    // Depth 1 goes to index 0, depth 4 to index 3.
    for (int depth = 1; depth <= 4; ++depth)
        for (const MaskedImage& image : images->AtDepth(depth))
            pictures.depthPictures[depth - 1].push_back(Face(images, image));
    return pictures;
}

}  // namespace

ViewArt LoadViewArt() {
    ViewArt art;
    art.background = LoadPixels("view_background.png");
    art.sideWallSheet = LoadPixels("side_wall_sheet.png");
    art.sideWallMask = LoadPixels("side_wall_mask.png");
    for (int depth = 1; depth <= 4; ++depth) {
        art.depthStrips[depth - 1] = LoadPixels(QStringLiteral("depth%1.png").arg(depth));
        art.depthMasks[depth - 1] = LoadPixels(QStringLiteral("depth%1_mask.png").arg(depth));
    }
    return art;
}

const MaskedPicture& GamePictures::PictureOf(const MaskedImage* image) const {
    // Matches by address, so an equal copy of a picture is not found and ends in the throw.
    if (image == sideWalls.pixels.get()) return sideWalls;
    for (const auto& list : depthPictures)
        for (const MaskedPicture& picture : list)
            if (picture.pixels.get() == image) return picture;
    for (const MaskedPicture& marker : mapMarkers)
        if (marker.pixels.get() == image) return marker;
    throw std::logic_error("a picture that is not among the game's");
}

const GamePictures& LoadGamePictures() {
    // Made on the first call; if Load throws, nothing is kept and the next call tries again.
    static const GamePictures pictures = Load();
    return pictures;
}
