/*
 * Checks the pixel routines under the painter: stretching a picture into an area, drawing a masked
 * picture over a target's edges, and finding the bounds of what differs between two images.
 * Expected pixels are mostly worked out one by one from a plain formula, and targets start in a
 * flat colour so that stray writes show.
 */
#include <gtest/gtest.h>

#include "game/core/GameRandom.h"
#include "game/picture/Raster.h"

namespace {

// A view-sized picture of random colours, so that every misplaced pixel shows.
QImage NoisePicture(std::uint32_t seed) {
    QImage picture(180, 180, QImage::Format_RGB32);
    GameRandom random;
    random.Seed(seed);
    // The fixed seed repeats the same picture on each run. Alpha is set to 255 because reading a
    // pixel of an RGB32 image gives it that way.
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 180; ++x)
            picture.setPixel(x, y, 0xff000000u | random.Next(1 << 24));
    return picture;
}

}  // namespace

TEST(StretchCopier, ExactNearestNeighbourAtEverySize) {
    const QImage source = NoisePicture(3);

    struct Case {
        QRect area;
    };
    // The first size comes round again at the end, so anything the copier keeps from the sizes
    // between must not leak into it.
    StretchCopier copier;  // one copier across sizes, as the window keeps it
    for (const Case c : {Case{QRect(16, 16, 300, 300)}, Case{QRect(16, 16, 896, 640)},
                         Case{QRect(16, 16, 100, 100)}, Case{QRect(16, 16, 180, 180)},
                         Case{QRect(16, 16, 600, 600)}, Case{QRect(16, 16, 1500, 1500)},
                         Case{QRect(16, 16, 300, 300)}}) {
        QImage target(928, 672, QImage::Format_RGB32);
        target.fill(Qt::blue);
        copier.Copy(source, target, c.area);
        // The 1500-pixel area runs past the target. Only the drawing is clipped; the scale still
        // comes from the full area.
        const QRect visible = c.area & target.rect();
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
                // Source positions round down. At 300 wide, target columns 16 and 17 show source
                // column 0 and column 18 shows 2 * 180 / 300 = 1; at 100 wide, column 18 shows 3,
                // and source column 2 is skipped.
                const QRgb expected = visible.contains(x, y)
                                          ? source.pixel((x - 16) * 180 / c.area.width(),
                                                         (y - 16) * 180 / c.area.height())
                                          : qRgb(0, 0, 255);
                ASSERT_EQ(target.pixel(x, y), expected)
                    << c.area.width() << "x" << c.area.height() << " at " << x << "," << y;
            }
        }
    }
}

TEST(MaskedDrawing, ClipsAtEveryEdge) {
    QImage image(6, 6, QImage::Format_RGB32), mask(6, 6, QImage::Format_RGB32);
    image.fill(qRgb(200, 10, 10));
    mask.fill(Qt::black);
    mask.setPixel(2, 2, qRgb(255, 255, 255));  // one see-through pixel
    const MaskedPicture picture = MakeMaskedPicture(image, mask);
    // A hole in the middle does not shrink the box, so the box alone cannot tell that a picture is
    // solid; fullyOpaque has to.
    EXPECT_EQ(picture.opaqueBox, QRect(0, 0, 6, 6));
    EXPECT_FALSE(picture.fullyOpaque);

    // At (7, 7) the hole lands on (9, 9), the last target pixel; at the other places it falls
    // outside. At (-6, 0) the picture ends just left of the target and nothing may be drawn.
    for (const QPoint at :
         {QPoint(-3, -3), QPoint(7, 7), QPoint(-5, 8), QPoint(2, -4), QPoint(-6, 0)}) {
        QImage target(10, 10, QImage::Format_RGB32);
        target.fill(Qt::white);
        DrawMasked(target, picture, at.x(), at.y());
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                const QPoint p(x - at.x(), y - at.y());
                const bool drawn = QRect(0, 0, 6, 6).contains(p) && p != QPoint(2, 2);
                ASSERT_EQ(target.pixel(x, y), drawn ? qRgb(200, 10, 10) : qRgb(255, 255, 255))
                    << "at " << at.x() << "," << at.y() << " pixel " << x << "," << y;
            }
        }
    }
}

TEST(ChangedArea, BoundsEveryDifferingPixel) {
    QImage a(180, 180, QImage::Format_RGB32);
    a.fill(qRgb(10, 20, 30));
    struct Case {
        std::vector<QPoint> changed;
        QRect area;
    };
    const Case cases[] = {
        {{}, QRect()},
        {{{0, 0}}, QRect(0, 0, 1, 1)},
        {{{179, 179}}, QRect(179, 179, 1, 1)},
        {{{5, 100}, {170, 3}}, QRect(QPoint(5, 3), QPoint(170, 100))},
        {{{90, 40}, {90, 41}, {20, 41}}, QRect(QPoint(20, 40), QPoint(90, 41))},
    };
    for (const Case& c : cases) {
        QImage b = a.copy();
        // One step of blue is the smallest change a pixel can have. With (5, 100) and (170, 3),
        // the left and bottom come from one point, the top and right from the other.
        for (const QPoint p : c.changed)
            b.setPixel(p, qRgb(10, 20, 31));
        EXPECT_EQ(ChangedArea(a, b), c.area) << c.changed.size() << " pixels";
        EXPECT_EQ(ChangedArea(b, a), c.area);
    }
}

TEST(StretchCopier, WritesOnlyInsideTheGivenPart) {
    const QImage source = NoisePicture(5);
    StretchCopier copier;
    for (const QRect area :
         {QRect(16, 16, 896, 640), QRect(16, 16, 300, 300), QRect(16, 16, 100, 100)}) {
        QImage whole(928, 672, QImage::Format_RGB32);
        whole.fill(Qt::blue);
        copier.Copy(source, whole, area);
        // The third part starts near the area's last corner and reaches past it, so just 4 by 6 of
        // its pixels may be written.
        for (const QRect only :
             {QRect(16, 16, area.width(), 9), QRect(100, 40, 37, 61),
              QRect(area.right() - 3, area.bottom() - 5, 20, 20), QRect(0, 0, 928, 672)}) {
            QImage part(928, 672, QImage::Format_RGB32);
            part.fill(Qt::blue);
            // The part limits what is written without moving the scale: in the 300-wide area,
            // column 100 still shows source column 84 * 180 / 300 = 50, as in the whole copy.
            copier.Copy(source, part, area, only);
            for (int y = 0; y < 672; y += 1)
                for (int x = 0; x < 928; x += 1)
                    ASSERT_EQ(part.pixel(x, y),
                              (only & area).contains(x, y) ? whole.pixel(x, y) : qRgb(0, 0, 255))
                        << area.width() << " wide, part " << only.x() << "," << only.y() << " at "
                        << x << "," << y;
        }
    }
}
