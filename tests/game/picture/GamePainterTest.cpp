#include "game/core/GameRandom.h"
#include "game/core/GameView.h"
#include "game/picture/GameColours.h"
#include "game/picture/GamePainter.h"
#include "testing/MapBuilder.h"
#include "tests/support/PaintedGameFixture.h"

namespace {

constexpr QRgb Red = 0xfff80000u;

QImage Block(const QImage& image, int x, int y) {
    return image.copy(x, y, 8, 8);
}

}  // namespace

TEST(MinimapPictures, TilesFollowTheirPixelRows) {
    const auto tiles = MakeMapTiles();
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
    const auto sprites = MakeMapMarkers();
    struct Case {
        int index, row, first, last;
    };
    for (const Case c : {Case{0, 1, 3, 4}, Case{0, 6, 0, 7}, Case{1, 2, 0, 5}, Case{2, 1, 0, 7},
                         Case{3, 1, 6, 7}, Case{3, 3, 0, 7}, Case{5, 3, 1, 6}}) {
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

class GamePainterTest : public ::testing::Test {
  protected:
    GamePainterTest() : canvas(928, 672, QImage::Format_RGB32) { canvas.fill(WindowBlue); }

    QImage canvas;
    GamePainter painter{canvas, LoadGamePictures()};
};

TEST_F(GamePainterTest, TileValues) {
    const auto& tiles = LoadGamePictures().mapTiles;
    struct Case {
        std::uint8_t value;
        int tile;  // -1: nothing drawn
    };
    for (const Case c : {Case{0, WallTile}, Case{5, WallTile}, Case{6, FloorTile},
                         Case{7, VisitedTile}, Case{8, -1}, Case{9, -1}, Case{255, -1}}) {
        canvas.fill(WindowBlue);
        const QRect changed = painter.DrawMapCell(3, 4, c.value);
        if (c.tile < 0) {
            QImage blue(8, 8, QImage::Format_RGB32);
            blue.fill(WindowBlue);
            EXPECT_EQ(Block(canvas, 332 + 24, 5 + 32), blue) << "value " << int(c.value);
            EXPECT_TRUE(changed.isEmpty());
        } else {
            EXPECT_TRUE(BlockEquals(canvas, 332 + 24, 5 + 32, tiles[c.tile])) << int(c.value);
            EXPECT_EQ(changed, QRect(332 + 24, 5 + 32, 8, 8));
        }
    }
}

TEST_F(GamePainterTest, MarkerChangesOnlyItsRedPixels) {
    painter.DrawMapCell(0, 0, CellFloor);
    const QImage tile = Block(canvas, 332, 5);
    EXPECT_EQ(painter.DrawMapMarker(0, 0, EnemyMarker), QRect(332, 5, 8, 8));
    const QImage drawn = Block(canvas, 332, 5);
    // The diamond's half-width by row 1..6.
    const int halfWidth[8] = {0, 1, 2, 3, 3, 2, 1, 0};
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool red = y >= 1 && y <= 6 && x >= 4 - halfWidth[y] && x <= 3 + halfWidth[y];
            EXPECT_EQ(drawn.pixel(x, y), red ? Red : tile.pixel(x, y)) << x << "," << y;
        }
    }
}

// The view sits at the margin, the map a margin past its right edge; the full window's view is
// the client area less the margins, which puts its map beyond the client area.
TEST(ViewLayout, ViewAndMapPlaces) {
    struct Case {
        ViewSize size;
        QRect view;
        QPoint map;
    };
    for (const Case c : {Case{{100, 100}, QRect(16, 16, 100, 100), QPoint(132, 5)},
                         Case{{300, 300}, QRect(16, 16, 300, 300), QPoint(332, 5)},
                         Case{{500, 500}, QRect(16, 16, 500, 500), QPoint(532, 5)},
                         Case{{896, 640}, QRect(16, 16, 896, 640), QPoint(928, 5)}}) {
        EXPECT_EQ(LayOutView(c.size).view, c.view) << c.size.Width;
        EXPECT_EQ(LayOutView(c.size).map, c.map) << c.size.Width;
    }
    EXPECT_EQ(FullWindowViewSize(QSize(928, 672)), (ViewSize{896, 640}));
    EXPECT_EQ(FullWindowViewSize(QSize(20, 10)), (ViewSize{-12, -22}));  // no room at all
}

TEST_F(GamePainterTest, LayOutClearsAndMovesTheMap) {
    canvas.fill(qRgb(1, 2, 3));
    EXPECT_EQ(painter.LayOut({100, 100}), canvas.rect());
    EXPECT_EQ(canvas.pixel(0, 0), WindowBlue);
    EXPECT_EQ(canvas.pixel(927, 671), WindowBlue);
    EXPECT_EQ(painter.CoverMap(), QRect(132, 5, 29 * 8, 21 * 8));
    EXPECT_TRUE(BlockEquals(canvas, 132, 5, LoadGamePictures().mapTiles[WallTile]));
}

// From the full window to a small view: the old view and map are cleared to the window's blue,
// the map is drawn at its new place, and a full window's map lies beyond the client area.
TEST_F(GamePainterTest, ClearingFromLargeToSmall) {
    const auto isBlue = [this](const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (canvas.pixel(x, y) != WindowBlue) return false;
        return true;
    };
    const MazeGrid open = OpenField();
    painter.LayOut({896, 640});
    EXPECT_TRUE(painter.DrawWholeMap(open).intersected(canvas.rect()).isEmpty());
    EXPECT_TRUE(isBlue(canvas.rect()));

    canvas.fill(qRgb(1, 2, 3));  // the old view and map
    painter.LayOut({200, 200});
    painter.DrawWholeMap(open);
    EXPECT_TRUE(isBlue(QRect(0, 0, 232, 672)));
    EXPECT_TRUE(isBlue(QRect(232, 173, 696, 499)));
    EXPECT_TRUE(BlockEquals(canvas, 232, 5, LoadGamePictures().mapTiles[WallTile]));
    EXPECT_TRUE(BlockEquals(canvas, 240, 13, LoadGamePictures().mapTiles[FloorTile]));
}

TEST_F(GamePainterTest, ViewRepaintsOnlyWhatChangedSinceTheLastFrameAtThatPlace) {
    ViewCells cells;
    cells.fill(CellVisited);
    EXPECT_EQ(painter.DrawView(cells, 0), QRect(16, 16, 300, 300));  // first frame: all of it
    EXPECT_TRUE(painter.DrawView(cells, 1).isEmpty());               // no figures: nothing bobs
    cells[ViewIndex(2, 4)] = CellWall;  // a face far ahead, pixels 72..107 of the bitmap
    const QRect changed = painter.DrawView(cells, 1);
    EXPECT_EQ(changed,
              QRect(QPoint(16 + 72 * 300 / 180, 16 + 72 * 300 / 180),
                    QPoint(16 + (108 * 300 + 179) / 180 - 1, 16 + (108 * 300 + 179) / 180 - 1)));
    for (const QPoint p : {QPoint(90, 90), QPoint(72, 72), QPoint(107, 107)})
        EXPECT_EQ(canvas.pixel(16 + (p.x() * 300 + 179) / 180, 16 + (p.y() * 300 + 179) / 180),
                  painter.ViewBitmap().pixel(p));

    painter.LayOut({200, 200});
    EXPECT_EQ(painter.DrawView(cells, 1), QRect(16, 16, 200, 200));  // a new place: all of it
}

// Frame after frame, whatever changed, the window's view is the whole stretch of the last frame.
TEST_F(GamePainterTest, PartialRepaintsAddUpToTheWholeFrame) {
    GameRandom random;
    random.Seed(9);
    const std::uint8_t values[] = {CellWall, CellFloor, CellVisited, CellEnemy};
    ViewCells cells;
    cells.fill(CellVisited);
    StretchCopier reference;
    for (int frame = 0; frame < 120; ++frame) {
        // Mostly small changes, now and then a new scene, as steps and bobbing give.
        const int changes = frame % 10 == 0 ? 25 : random.Next(3);
        for (int i = 0; i < changes; ++i)
            cells[random.Next(25)] = values[random.Next(4)];
        painter.DrawView(cells, frame % 2);
        QImage expected = canvas.copy();
        reference.Copy(painter.ViewBitmap(), expected, QRect(16, 16, 300, 300));
        ASSERT_EQ(canvas, expected) << "frame " << frame;
    }
}

namespace {

int picturesMade = 0;
const GamePictures& CountedPictures() {
    ++picturesMade;
    return LoadGamePictures();
}

}  // namespace

// The window's painter makes the pictures when it first draws one, never before, and only once;
// what it draws is what a painter given them at once draws.
TEST(GamePainterPictures, AreMadeWhenFirstDrawnAndDrawTheSame) {
    picturesMade = 0;
    QImage lazyCanvas(928, 672, QImage::Format_RGB32), eagerCanvas = lazyCanvas;
    GamePainter lazy(lazyCanvas, &CountedPictures), eager(eagerCanvas, LoadGamePictures());
    for (GamePainter* painter : {&lazy, &eager})
        painter->LayOut(ViewSize{});
    EXPECT_EQ(picturesMade, 0);  // the blue of a window with no game needs none
    ViewCells cells{};
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = i % 3 == 0 ? CellWall : CellFloor;
    for (GamePainter* painter : {&lazy, &eager}) {
        painter->DrawView(cells, 0);
        painter->DrawMapCell(3, 4, CellFloor);
        painter->DrawMapMarker(3, 4, East);
        painter->CoverMap();
        painter->DrawView(cells, 1);
    }
    EXPECT_EQ(picturesMade, 1);
    EXPECT_EQ(lazyCanvas, eagerCanvas);
}

// Full screen: the largest square view that leaves room for the map, a whole multiple of the
// 180-pixel bitmap where one fits, the view and the map centred together. Client areas are the
// screens less a 19-pixel menu bar.
TEST(ViewLayout, FullScreenFillsWithWholeMultiples) {
    struct Case {
        QSize client;
        QRect view;
        QPoint map;
    };
    for (const Case c : {
             Case{{1280, 1005}, QRect(66, 52, 900, 900), QPoint(982, 41)},    // 1280 x 1024
             Case{{1920, 1061}, QRect(386, 80, 900, 900), QPoint(1302, 69)},  // 1920 x 1080
             Case{{1024, 749}, QRect(118, 104, 540, 540), QPoint(674, 93)},   // 1024 x 768
             Case{{640, 461}, QRect(16, 50, 360, 360), QPoint(392, 39)},      // the map limits
             Case{{400, 281}, QRect(16, 80, 120, 120), QPoint(152, 69)},      // below one bitmap
         }) {
        const FullScreenPlace fitted = FitViewToScreen(c.client);
        const ViewLayout layout = LayOutView(fitted.size, fitted.origin);
        EXPECT_EQ(layout.view, c.view) << c.client.width();
        EXPECT_EQ(layout.map, c.map) << c.client.width();
        // Centred: as much room left of the view as right of the map, within a pixel.
        const int right = c.client.width() - (layout.map.x() + 29 * 8);
        EXPECT_LE(std::abs(layout.view.left() - right), 1) << c.client.width();
        EXPECT_LE(std::abs(layout.view.top() - (c.client.height() - layout.view.bottom() - 1)), 1)
            << c.client.width();
    }
}
