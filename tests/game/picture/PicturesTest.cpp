/*
 * Checks the loaded view pictures against the geometry tables that place them. Masked pictures are
 * judged by their opaque runs, whose bounds must match the boxes listed for each depth and outside
 * which the image must be black. The side wall sheet is judged by its mask, where black means wall
 * and white means see-through, and the background by a few sampled colours.
 */
#include <gtest/gtest.h>

#include "game/picture/GamePictures.h"
#include "game/pixels/ViewGeometry.h"

namespace {

QRect OpaqueBox(const MaskedPicture& picture) {
    // Starts as a null rectangle, which a union ignores, so the result bounds the runs alone and
    // stays null for a picture without runs.
    QRect box;
    for (const OpaqueRun& run : picture.runs)
        box |= QRect(run.left, run.row, run.length, 1);
    return box;
}

bool OneBit(const QImage& mask) {
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (const QRgb p = mask.pixel(x, y); p != 0xff000000u && p != 0xffffffffu) return false;
    return true;
}

// Black wherever the picture is see-through.
bool BlackOutsideRuns(const MaskedPicture& picture) {
    // A scratch map of the picture: white at first, then black under the runs. Pixels still white
    // are see-through, and there the image itself must be black.
    QImage opaque(picture.image.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    for (const OpaqueRun& run : picture.runs)
        for (int x = run.left; x < run.left + run.length; ++x)
            opaque.setPixel(x, run.row, 0);
    for (int y = 0; y < opaque.height(); ++y)
        for (int x = 0; x < opaque.width(); ++x)
            if (opaque.pixel(x, y) != 0xff000000u && picture.image.pixel(x, y) != 0xff000000u)
                return false;
    return true;
}

}  // namespace

TEST(ViewPictures, DepthListsHaveTheirSizesOrdersAndBoxes) {
    const GamePictures& pictures = LoadGamePictures();
    for (int depth = 1; depth <= 4; ++depth) {
        const DepthList& layout = ListForDepth(depth);
        const auto& list = pictures.AtDepth(depth);
        // Stops the test on a wrong count, because the checks below index the list with the
        // layout's positions.
        ASSERT_EQ(static_cast<int>(list.size()), layout.pictures) << depth;
        const QRect whole(0, 0, layout.size, layout.size);
        for (const MaskedPicture& picture : list) {
            EXPECT_EQ(picture.image.size(), whole.size());
            EXPECT_TRUE(BlackOutsideRuns(picture)) << "depth " << depth;
        }
        EXPECT_EQ(OpaqueBox(list[layout.wallIndex]), whole);
        // Box edges are inclusive, hence the QRect built from two corner points: left 10 and right
        // 19 make a width of 10.
        const Box dot = layout.dot, enemy = layout.enemy;
        EXPECT_EQ(OpaqueBox(list[layout.dotIndex]),
                  QRect(QPoint(dot.left, dot.top), QPoint(dot.right, dot.bottom)))
            << "depth " << depth;
        EXPECT_EQ(OpaqueBox(list[layout.enemyIndex]),
                  QRect(QPoint(enemy.left, enemy.top), QPoint(enemy.right, enemy.bottom)))
            << "depth " << depth;
    }
    // level2's two unused pictures are opaque: boards, then flat light grey from column 42.
    for (int index : {1, 2}) {
        const MaskedPicture& picture = pictures.AtDepth(2)[index];
        EXPECT_EQ(OpaqueBox(picture), QRect(0, 0, 96, 96));
        // Two distant points of the grey part must agree, one of them on its first column, 42; the
        // point at column 20 lies in the boards and must match picture 0.
        EXPECT_EQ(picture.image.pixel(42, 50), picture.image.pixel(95, 10));
        EXPECT_EQ(picture.image.pixel(20, 50), pictures.AtDepth(2)[0].image.pixel(20, 50));
    }
}

TEST(ViewPictures, BackgroundAndSideWallSheet) {
    const GamePictures& pictures = LoadGamePictures();
    EXPECT_EQ(pictures.viewBackground.size(), QSize(180, 180));
    EXPECT_EQ(pictures.sideWallSheet.size(), QSize(162, 180));
    EXPECT_EQ(pictures.sideWallMask.size(), QSize(162, 180));
    EXPECT_TRUE(OneBit(pictures.sideWallMask));
    for (int y = 0; y < 180; ++y) {
        for (int x = 0; x < 162; ++x) {
            // See-through pixels must be black in the sheet as well as white in the mask, the same
            // pairing BlackOutsideRuns checks for the masked pictures.
            if (pictures.sideWallMask.pixel(x, y) == 0xffffffffu) {
                ASSERT_EQ(pictures.sideWallSheet.pixel(x, y), 0xff000000u) << x << "," << y;
            }
        }
    }

    // Each strip's tall and short edges as the sheet's layout gives them.
    const auto wall = [&](int x, int y) {
        return pictures.sideWallMask.pixel(x, y) == 0xff000000u;
    };
    for (const SideWallStrip& s : SideWallStrips) {
        for (int y = s.tallTop; y <= s.tallBottom; ++y)
            EXPECT_TRUE(wall(s.tallColumn, y));
        // A tall edge may start at row 0, where there is no row above to look at. The short edge
        // is checked just outside both ends, so its listed rows must be the exact limits of the
        // wall in that column.
        EXPECT_FALSE(s.tallTop > 0 && wall(s.tallColumn, s.tallTop - 1));
        EXPECT_TRUE(wall(s.shortColumn, s.shortTop) && wall(s.shortColumn, s.shortBottom));
        EXPECT_FALSE(wall(s.shortColumn, s.shortTop - 1));
        EXPECT_FALSE(wall(s.shortColumn, s.shortBottom + 1));
    }
    // The ceiling is green at the top, the horizon near black, the floor brown at the bottom.
    const QColor top = pictures.viewBackground.pixelColor(90, 3),
                 horizon = pictures.viewBackground.pixelColor(90, 85),
                 bottom = pictures.viewBackground.pixelColor(60, 175);
    EXPECT_GT(top.green(), top.red() + 50);
    // The value of a colour is its largest channel, so this keeps red, green and blue all below
    // 40.
    EXPECT_LT(horizon.value(), 40);
    EXPECT_GT(bottom.red(), bottom.blue() + 50);
}
