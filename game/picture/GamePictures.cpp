#include "game/picture/GamePictures.h"

#include <QString>
#include <stdexcept>

#include "game/picture/ViewGeometry.h"

namespace {

QImage LoadResource(const QString& name) {
    QImage image(QStringLiteral(":/pictures/") + name);
    if (image.isNull()) throw std::runtime_error("missing picture " + name.toStdString());
    return image;
}

std::vector<MaskedPicture> LoadDepthList(int depth) {
    const DepthList& list = ListForDepth(depth);
    const QImage strip = LoadResource(QStringLiteral("depth%1.png").arg(depth));
    const QImage mask = LoadResource(QStringLiteral("depth%1_mask.png").arg(depth));
    std::vector<MaskedPicture> pictures;
    for (int i = 0; i < list.pictures; ++i) {
        const QRect area(i * list.size, 0, list.size, list.size);
        pictures.push_back(MakeMaskedPicture(strip.copy(area), mask.copy(area)));
    }
    return pictures;
}

GamePictures Load() {
    GamePictures pictures{MakeMapTiles(),
                          MakeMapMarkers(),
                          ToRgb32(LoadResource("view_background.png")),
                          ToRgb32(LoadResource("side_wall_sheet.png")),
                          ToRgb32(LoadResource("side_wall_mask.png")),
                          {},
                          {},
                          {}};
    pictures.sideWalls = MakeMaskedPicture(pictures.sideWallSheet, pictures.sideWallMask);
    for (std::size_t i = 0; i < SideWalls.size(); ++i) {
        const SideWall& wall = SideWalls[i];
        pictures.sideWallBoxes[i] =
            OpaqueBoxOfPart(pictures.sideWalls, QRect(wall.sx, wall.sy, wall.w, wall.h))
                .translated(wall.x, wall.y)
                .intersected(QRect(0, 0, ViewBitmapSize, ViewBitmapSize));
    }
    for (int depth = 1; depth <= 4; ++depth)
        pictures.depthPictures[depth - 1] = LoadDepthList(depth);
    return pictures;
}

}  // namespace

const GamePictures& LoadGamePictures() {
    static const GamePictures pictures = Load();
    return pictures;
}
