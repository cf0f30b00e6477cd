/*
 * Checks the 8 x 8 pictures of the minimap pixel by pixel, then how they reach the window's
 * canvas. The first two tests build the pictures directly and need no game. The others draw
 * through a game with the map shown or hidden: tiles replace a whole block, while sprites change
 * just their red pixels. Cell (x, y) has its corner at (332 + 8x, 5 + 8y).
 */
#include "GameColours.h"
#include "GameFixture.h"
#include "Minimap.h"

namespace {

constexpr QRgb Red = 0xfff80000u;

QImage Block(const QImage& image, int x, int y) {
    return image.copy(x, y, 8, 8);
}

}  // namespace

TEST(MinimapPictures, TilesFollowTheirPixelRows) {
    const auto tiles = MakeMapList();
    const QRgb W = qRgb(248, 252, 248), S = qRgb(192, 192, 192), G = qRgb(128, 128, 128),
               B = qRgb(0, 0, 248), C = qRgb(0, 252, 248);
    const QRgb wallRow2[8] = {W, S, G, S, S, G, S, G};
    const QRgb dotRow3[8] = {S, W, B, C, C, B, W, G};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(tiles[WallTile].pixel(x, 2), wallRow2[x]) << x;
        EXPECT_EQ(tiles[FloorTile].pixel(x, 3), dotRow3[x]) << x;
        EXPECT_EQ(tiles[VisitedTile].pixel(x, 7), x == 0 ? S : G) << x;
        EXPECT_EQ(tiles[WallTile].pixel(x, 7), G);
    }
}

TEST(MinimapPictures, SpritesAreRedInsideTheirOutline) {
    const auto sprites = MakeKyaraList();
    struct Case {
        // Red is expected from column first to column last of the row, both included. Sprite 0,
        // for one, has columns 3 to 4 in row 1 and all eight in row 6.
        int index, row, first, last;
    };
    for (const Case c : {Case{0, 1, 3, 4}, Case{0, 6, 0, 7}, Case{1, 2, 0, 5}, Case{2, 1, 0, 7},
                         Case{3, 1, 6, 7}, Case{3, 3, 0, 7}, Case{5, 3, 1, 6}}) {
        // White is not a colour of the sprite's red part, so a pixel that is still white was left
        // alone by the mask.
        QImage canvas(8, 8, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        DrawMasked(canvas, sprites[c.index], 0, 0);
        for (int x = 0; x < 8; ++x) {
            const bool red = x >= c.first && x <= c.last;
            EXPECT_EQ(canvas.pixel(x, c.row), red ? Red : 0xffffffffu)
                << "sprite " << c.index << " row " << c.row << " column " << x;
        }
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(canvas.pixel(x, 0), 0xffffffffu);
    }
}

class MinimapDrawing : public GameFixture {};

TEST_F(MinimapDrawing, TileValuesAndHiddenMap) {
    const auto& tiles = LoadGamePictures().mapList;
    struct Case {
        std::uint8_t value;
        int tile;  // -1: nothing drawn
    };
    host.mapHidden = false;
    for (const Case c : {Case{0, WallTile}, Case{5, WallTile}, Case{6, FloorTile},
                         Case{7, VisitedTile}, Case{8, -1}, Case{9, -1}, Case{255, -1}}) {
        // Repainted for each value, so that a value that draws nothing leaves a blue block and not
        // the tile of the case before.
        host.canvas.fill(WindowBlue);
        DrawMinimapTile(game, 3, 4, c.value);
        const QImage block = Block(host.canvas, 332 + 24, 5 + 32);
        if (c.tile < 0) {
            QImage blue(8, 8, QImage::Format_RGB32);
            blue.fill(WindowBlue);
            EXPECT_EQ(block, blue) << "value " << int(c.value);
        } else {
            EXPECT_TRUE(BlockEquals(host.canvas, 332 + 24, 5 + 32, tiles[c.tile])) << int(c.value);
        }
    }

    host.mapHidden = true;
    host.canvas.fill(WindowBlue);
    // QImage shares its pixels until one of the copies is painted on, so this keeps the canvas as
    // it is now.
    const QImage before = host.canvas;
    DrawMinimapTile(game, 3, 4, 0);
    DrawMinimapSprite(game, 3, 4, 0);
    EXPECT_EQ(host.canvas, before);
}

TEST_F(MinimapDrawing, SpriteChangesOnlyItsRedPixels) {
    host.mapHidden = false;
    DrawMinimapTile(game, 0, 0, CellFloor);
    // Taken before the sprite is drawn, to compare the pixels around the diamond with the bare
    // tile.
    const QImage tile = Block(host.canvas, 332, 5);
    DrawMinimapSprite(game, 0, 0, EnemySprite);
    const QImage drawn = Block(host.canvas, 332, 5);
    // The diamond's half-width by row 1..6.
    const int halfWidth[8] = {0, 1, 2, 3, 3, 2, 1, 0};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // A half-width w covers columns 4 - w to 3 + w: in row 1, w = 1 gives columns 3 and 4,
            // in row 3, w = 3 gives 1 to 6.
            const bool red = y >= 1 && y <= 6 && x >= 4 - halfWidth[y] && x <= 3 + halfWidth[y];
            EXPECT_EQ(drawn.pixel(x, y), red ? Red : tile.pixel(x, y)) << x << "," << y;
        }
    }
}
