/*
 * Builds the map's small pictures from patterns written in the code. Tiles come from rows of
 * colour letters and are opaque; markers come from column spans, which paint an image and its mask
 * together before MakeMaskedImage joins them. The order of each returned array is what callers
 * index by.
 */
#include "game/pixels/MapImages.h"

namespace {

Pixel PaletteColour(char code) {
    switch (code) {
        case 'R':
            return Rgb(248, 0, 0);
        case 'W':
            return Rgb(248, 252, 248);
        case 'S':
            return Rgb(192, 192, 192);
        case 'G':
            return Rgb(128, 128, 128);
        case 'B':
            return Rgb(0, 0, 248);
        case 'C':
            return Rgb(0, 252, 248);
        default:
            return Rgb(0, 0, 0);
    }
}

// Each string is one row from the top, so it needs at least MapCellSize characters.
PixelImage TileFromRows(const std::array<const char*, 8>& rows) {
    PixelImage tile(MapCellSize, MapCellSize);
    for (int y = 0; y < MapCellSize; ++y)
        for (int x = 0; x < MapCellSize; ++x)
            tile.At(x, y) = PaletteColour(rows[y][x]);
    return tile;
}

struct Span {
    int from, to;
};

// Red pixels in rows 1..6 as column spans; everything else is see-through.
MaskedImage SpriteFromSpans(const std::array<Span, 6>& spans) {
    PixelImage image(MapCellSize, MapCellSize, Rgb(0, 0, 0));
    PixelImage mask(MapCellSize, MapCellSize, Rgb(255, 255, 255));
    for (int row = 0; row < 6; ++row) {
        // Both ends are included: {3, 4} paints columns 3 and 4. Span row 0 lands on picture row
        // 1, which leaves rows 0 and 7 see-through.
        for (int x = spans[row].from; x <= spans[row].to; ++x) {
            image.At(x, row + 1) = PaletteColour('R');
            // Black in the mask marks the pixel as opaque; the white it was filled with hides the
            // rest.
            mask.At(x, row + 1) = Rgb(0, 0, 0);
        }
    }
    return MakeMaskedImage(image.View(), mask.View());
}

}  // namespace

std::array<PixelImage, 3> MakeMapTileImages() {
    // The order must match WallTile, VisitedTile and FloorTile, since those constants index this
    // array.
    return {
        TileFromRows({"WWWWWWWG", "WGSSSSGG", "WSGSSGSG", "WSSGGSSG", "WSSGGSSG", "WSGSSGSG",
                      "WGSSSSGG", "GGGGGGGG"}),
        TileFromRows({"SSSSSSSS", "SWWWWWWG", "SWWWWWWG", "SWWWWWWG", "SWWWWWWG", "SWWWWWWG",
                      "SWWWWWWG", "SGGGGGGG"}),
        TileFromRows({"SSSSSSSS", "SWWWWWWG", "SWWBBWWG", "SWBCCBWG", "SWBCCBWG", "SWWBBWWG",
                      "SWWWWWWG", "SGGGGGGG"}),
    };
}

std::array<MaskedImage, 6> MakeMapMarkerImages() {
    const std::array<Span, 6> diamond{{{3, 4}, {2, 5}, {1, 6}, {1, 6}, {2, 5}, {3, 4}}};
    // The first four point up, right, down and left: the first widens from columns 3..4 at the top
    // to 0..7 at the bottom.
    return {
        SpriteFromSpans({{{3, 4}, {2, 5}, {2, 5}, {1, 6}, {1, 6}, {0, 7}}}),
        SpriteFromSpans({{{0, 1}, {0, 5}, {0, 7}, {0, 7}, {0, 5}, {0, 1}}}),
        SpriteFromSpans({{{0, 7}, {1, 6}, {1, 6}, {2, 5}, {2, 5}, {3, 4}}}),
        SpriteFromSpans({{{6, 7}, {2, 7}, {0, 7}, {0, 7}, {2, 7}, {6, 7}}}),
        SpriteFromSpans(diamond),
        SpriteFromSpans(diamond),
    };
}
