#pragma once

#include "testing/PaintingGameView.h"
#include "tests/support/GameFixture.h"

// A game whose view paints what the rules tell it, for tests of what the window shows.
class PaintedGameFixture : public GameFixtureWith<PaintingGameView> {
  protected:
    QRgb Pixel(int x, int y) const { return view.canvas.pixel(x, y); }
};

// The 8 x 8 block of `image` at (x, y) equals `tile`.
::testing::AssertionResult BlockEquals(const QImage& image, int x, int y, const QImage& tile);
