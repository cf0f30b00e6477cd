/*
 * Compares a tile with a same-sized block of an image, row by row, and names the first differing
 * pixel in image coordinates.
 */
#include "tests/support/PaintedGameFixture.h"

::testing::AssertionResult BlockEquals(const QImage& image, int x, int y, const QImage& tile) {
    // The tile's own size sets the bounds, so an empty tile matches anywhere.
    for (int ty = 0; ty < tile.height(); ++ty)
        for (int tx = 0; tx < tile.width(); ++tx)
            if (image.pixel(x + tx, y + ty) != tile.pixel(tx, ty))
                return ::testing::AssertionFailure()
                       << "pixel (" << x + tx << ", " << y + ty << ") differs";
    return ::testing::AssertionSuccess();
}
