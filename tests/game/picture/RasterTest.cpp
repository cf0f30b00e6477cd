#include <gtest/gtest.h>

#include "game/core/GameRandom.h"
#include "game/picture/Raster.h"

TEST(StretchCopier, ExactNearestNeighbourAtEverySize) {
    QImage source(180, 180, QImage::Format_RGB32);
    GameRandom random;
    random.Seed(3);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 180; ++x)
            source.setPixel(x, y, 0xff000000u | random.Next(1 << 24));

    struct Case {
        QRect area;
    };
    StretchCopier copier;  // one copier across sizes, as the window keeps it
    for (const Case c : {Case{QRect(16, 16, 300, 300)}, Case{QRect(16, 16, 896, 640)},
                         Case{QRect(16, 16, 100, 100)}, Case{QRect(16, 16, 180, 180)},
                         Case{QRect(16, 16, 600, 600)}, Case{QRect(16, 16, 1500, 1500)},
                         Case{QRect(16, 16, 300, 300)}}) {
        QImage target(928, 672, QImage::Format_RGB32);
        target.fill(Qt::blue);
        copier.Copy(source, target, c.area);
        const QRect visible = c.area & target.rect();
        for (int y = 0; y < target.height(); ++y) {
            for (int x = 0; x < target.width(); ++x) {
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
    EXPECT_EQ(picture.opaqueBox, QRect(0, 0, 6, 6));
    EXPECT_FALSE(picture.fullyOpaque);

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
