#include <gtest/gtest.h>

#include <QRect>

#include "game/picture/GamePictures.h"
#include "game/picture/QtPixels.h"
#include "game/pixels/PixelRect.h"
#include "game/pixels/ViewArt.h"

// The pixel library's rectangles answer as Qt's do, on which the drawing code was written, for
// the rectangles it meets: the empty one and rectangles of some size (an empty rectangle is
// always the default one, where Qt keeps a place for it).
TEST(PixelRect, AnswersAsQtsRectangles) {
    const QRect rects[] = {QRect(),
                           QRect(0, 0, 1, 1),
                           QRect(3, 4, 10, 2),
                           QRect(-5, -5, 8, 8),
                           QRect(12, 5, 1, 9),
                           QRect(0, 0, 180, 180),
                           QRect(13, 6, 4, 4),
                           QRect(40, 40, 3, 3)};
    for (const QRect& a : rects) {
        const PixelRect pa = ToPixelRect(a);
        EXPECT_EQ(pa.IsEmpty(), a.isEmpty());
        EXPECT_EQ(ToQRect(pa.Translated(7, -3)), a.isEmpty() ? QRect() : a.translated(7, -3));
        for (const QRect& b : rects) {
            const PixelRect pb = ToPixelRect(b);
            EXPECT_EQ(ToQRect(pa.Intersected(pb)), a.intersected(b))
                << "a " << a.x() << "," << a.y();
            if (!a.isEmpty() && !b.isEmpty()) {
                EXPECT_EQ(ToQRect(pa.United(pb)), a.united(b));
            }
            EXPECT_EQ(pa.Contains(pb), a.contains(b));
        }
        for (const QPoint p : {QPoint(3, 4), QPoint(12, 5), QPoint(13, 5), QPoint(-5, 2)})
            EXPECT_EQ(pa.Contains(p.x(), p.y()), a.contains(p));
    }
}

// The page draws the view's art when it starts; the desktop reads it from the PNG files. Both
// must be the same pixels.
TEST(ViewArt, DrawnArtIsThePngFilesPixelForPixel) {
    const ViewArt drawn = MakeViewArt(), read = LoadViewArt();
    EXPECT_TRUE(drawn.background == read.background);
    EXPECT_TRUE(drawn.sideWallSheet == read.sideWallSheet);
    EXPECT_TRUE(drawn.sideWallMask == read.sideWallMask);
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(drawn.depthStrips[i] == read.depthStrips[i]) << "depth " << i + 1;
        EXPECT_TRUE(drawn.depthMasks[i] == read.depthMasks[i]) << "depth " << i + 1;
    }
}
