#include "game/picture/MapThumbnail.h"

#include <algorithm>
#include <array>
#include <map>

#include "game/picture/MapPictures.h"

namespace {

int TileOf(std::uint8_t value) {
    if (IsWall(value)) return WallTile;
    return value == CellVisited ? VisitedTile : FloorTile;
}

// A tile's colour: the one most of its pixels have (the wall's grey, the floor's white), so
// that the maze stands out as the tiles show it.
QRgb MainColour(const QImage& tile) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            ++counts[tile.pixel(x, y)];
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

}  // namespace

QImage MapThumbnail(const MazeGrid& maze, int size) {
    const int side = size / GridColumns;
    if (side < 1) return {};
    static const std::array<QRgb, 3> colours = [] {
        const std::array<QImage, 3> tiles = MakeMapTiles();
        std::array<QRgb, 3> made;
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i] = MainColour(tiles[i].convertToFormat(QImage::Format_RGB32));
        return made;
    }();
    QImage picture(GridColumns * side, GridRows * side, QImage::Format_RGB32);
    // Row by row: a run of each cell's colour; the rows of one cell are alike.
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        if (y % side != 0) {
            std::copy_n(reinterpret_cast<const QRgb*>(picture.constScanLine(y - 1)),
                        picture.width(), out);
            continue;
        }
        for (int cellX = 0; cellX < GridColumns; ++cellX) {
            std::fill_n(out, side, colours[TileOf(maze.At(cellX, y / side))]);
            out += side;
        }
    }
    return picture;
}
