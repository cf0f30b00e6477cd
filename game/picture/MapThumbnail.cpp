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

// A tile's colour when a cell is too small for its pattern: the one most of its pixels have
// (the wall's grey, the floor's white), so that the maze stands out as the tiles show it.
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
    const int cell = size / GridColumns;
    if (cell < 1) return {};
    static const std::array<QImage, 3> tiles = [] {
        std::array<QImage, 3> made = MakeMapTiles();
        for (QImage& tile : made)
            tile = tile.convertToFormat(QImage::Format_RGB32);
        return made;
    }();
    static const std::array<QRgb, 3> colours = {MainColour(tiles[0]), MainColour(tiles[1]),
                                                MainColour(tiles[2])};
    const int scale = cell / MapCellSize;  // whole tiles when above 0
    const int side = scale > 0 ? MapCellSize * scale : cell;
    QImage picture(GridColumns * side, GridRows * side, QImage::Format_RGB32);
    // Row by row, cell by cell: a run of the tile's row, each pixel repeated `scale` times, or
    // a run of the tile's colour.
    for (int y = 0; y < picture.height(); ++y) {
        QRgb* out = reinterpret_cast<QRgb*>(picture.scanLine(y));
        const int cellY = y / side, tileRow = scale > 0 ? y % side / scale : 0;
        for (int cellX = 0; cellX < GridColumns; ++cellX) {
            const int tile = TileOf(maze.At(cellX, cellY));
            if (scale == 0) {
                std::fill_n(out, side, colours[tile]);
                out += side;
                continue;
            }
            const auto* in = reinterpret_cast<const QRgb*>(tiles[tile].constScanLine(tileRow));
            for (int x = 0; x < MapCellSize; ++x) {
                std::fill_n(out, scale, in[x]);
                out += scale;
            }
        }
    }
    return picture;
}
