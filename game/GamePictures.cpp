/*
 * Loads the pictures from the program's resources and prepares them for drawing. Load turns strips
 * and masks into MaskedPictures and works out where each side wall lands on the view;
 * LoadGamePictures keeps the result for the whole run.
 */
#include "GamePictures.h"

#include <QString>
#include <stdexcept>

#include "ViewGeometry.h"

namespace {

// A missing or unreadable picture throws, so loading stops instead of going on with a null image.
QImage LoadResource(const QString& name) {
    QImage image(QStringLiteral(":/pictures/") + name);
    if (image.isNull()) throw std::runtime_error("missing picture " + name.toStdString());
    return image;
}

std::vector<MaskedPicture> LoadDepthList(int depth) {
    const DepthList& list = ListForDepth(depth);
    const QImage strip = LoadResource(QStringLiteral("level%1.png").arg(depth));
    const QImage mask = LoadResource(QStringLiteral("level%1_mask.png").arg(depth));
    std::vector<MaskedPicture> pictures;
    for (int i = 0; i < list.pictures; ++i) {
        // The strip holds square pictures side by side: number 2 starts at x = 2 * size.
        const QRect area(i * list.size, 0, list.size, list.size);
        pictures.push_back(MakeMaskedPicture(strip.copy(area), mask.copy(area)));
    }
    return pictures;
}

GamePictures Load() {
    GamePictures pictures{MakeMapList(),
                          MakeKyaraList(),
                          ToRgb32(LoadResource("image2.png")),
                          ToRgb32(LoadResource("kabe.png")),
                          ToRgb32(LoadResource("kabe_buck.png")),
                          {},
                          {},
                          {}};
    pictures.sideWalls = MakeMaskedPicture(pictures.kabe, pictures.kabe_buck);
    for (std::size_t i = 0; i < SideWalls.size(); ++i) {
        const SideWall& wall = SideWalls[i];
        // The wall's opaque box is moved to its place on the view and cut to the 180 x 180 frame.
        pictures.sideWallBoxes[i] =
            OpaqueBoxOfPart(pictures.sideWalls, QRect(wall.sx, wall.sy, wall.w, wall.h))
                .translated(wall.x, wall.y)
                .intersected(QRect(0, 0, 180, 180));
    }
    for (int depth = 1; depth <= 4; ++depth)
        pictures.levels[depth - 1] = LoadDepthList(depth);
    return pictures;
}

}  // namespace

const GamePictures& LoadGamePictures() {
    // Loaded on the first call; if Load throws, the next call tries again.
    static const GamePictures pictures = Load();
    return pictures;
}
