#include "game/picture/MapPictures.h"

namespace {

QRgb PaletteColour(char code) {
    switch (code) {
        case 'R':
            return qRgb(248, 0, 0);
        case 'W':
            return qRgb(248, 252, 248);
        case 'S':
            return qRgb(192, 192, 192);
        case 'G':
            return qRgb(128, 128, 128);
        case 'B':
            return qRgb(0, 0, 248);
        case 'C':
            return qRgb(0, 252, 248);
        default:
            return qRgb(0, 0, 0);
    }
}

QImage TileFromRows(const std::array<const char*, 8>& rows) {
    QImage tile(MapCellSize, MapCellSize, QImage::Format_RGB32);
    for (int y = 0; y < MapCellSize; ++y)
        for (int x = 0; x < MapCellSize; ++x)
            tile.setPixel(x, y, PaletteColour(rows[y][x]));
    return tile;
}

struct Span {
    int from, to;
};

// Red pixels in rows 1..6 as column spans; everything else is see-through.
MaskedPicture SpriteFromSpans(const std::array<Span, 6>& spans) {
    QImage image(MapCellSize, MapCellSize, QImage::Format_RGB32);
    QImage mask(MapCellSize, MapCellSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    mask.fill(Qt::white);
    for (int row = 0; row < 6; ++row) {
        for (int x = spans[row].from; x <= spans[row].to; ++x) {
            image.setPixel(x, row + 1, PaletteColour('R'));
            mask.setPixel(x, row + 1, qRgb(0, 0, 0));
        }
    }
    return MakeMaskedPicture(image, mask);
}

}  // namespace

std::array<QImage, 3> MakeMapTiles() {
    return {
        TileFromRows({"WWWWWWWG", "WGSSSSGG", "WSGSSGSG", "WSSGGSSG", "WSSGGSSG", "WSGSSGSG",
                      "WGSSSSGG", "GGGGGGGG"}),
        TileFromRows({"SSSSSSSS", "SWWWWWWG", "SWWWWWWG", "SWWWWWWG", "SWWWWWWG", "SWWWWWWG",
                      "SWWWWWWG", "SGGGGGGG"}),
        TileFromRows({"SSSSSSSS", "SWWWWWWG", "SWWBBWWG", "SWBCCBWG", "SWBCCBWG", "SWWBBWWG",
                      "SWWWWWWG", "SGGGGGGG"}),
    };
}

std::array<MaskedPicture, 6> MakeMapMarkers() {
    const std::array<Span, 6> diamond{{{3, 4}, {2, 5}, {1, 6}, {1, 6}, {2, 5}, {3, 4}}};
    return {
        SpriteFromSpans({{{3, 4}, {2, 5}, {2, 5}, {1, 6}, {1, 6}, {0, 7}}}),
        SpriteFromSpans({{{0, 1}, {0, 5}, {0, 7}, {0, 7}, {0, 5}, {0, 1}}}),
        SpriteFromSpans({{{0, 7}, {1, 6}, {1, 6}, {2, 5}, {2, 5}, {3, 4}}}),
        SpriteFromSpans({{{6, 7}, {2, 7}, {0, 7}, {0, 7}, {2, 7}, {6, 7}}}),
        SpriteFromSpans(diamond),
        SpriteFromSpans(diamond),
    };
}
