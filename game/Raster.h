#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

// The picture operations the game draws with, on 32-bit RGB images, clipped to the target.

// A picture drawn through a one-bit mask: only its opaque pixels reach the target. The opaque
// pixels are kept as runs per row, so drawing is a few row copies.
struct OpaqueRun {
    std::int16_t row, left, length;
};

struct MaskedPicture {
    QImage image;
    std::vector<OpaqueRun> runs;
};

// `mask` is black where the picture is opaque and white where it is see-through.
MaskedPicture MakeMaskedPicture(const QImage& image, const QImage& mask);

void DrawMasked(QImage& target, const MaskedPicture& picture, int x, int y);
void DrawOpaque(QImage& target, const QImage& picture, int x, int y);

// target := (target AND mask) XOR sheet over the w x h rectangle at (x, y), both sources taken
// at (sx, sy); mask pixels are all ones (white) or all zeros (black).
void AndXorBlit(QImage& target, int x, int y, int w, int h, const QImage& mask, const QImage& sheet,
                int sx, int sy);

void FillRect(QImage& target, const QRect& area, QRgb colour);

// Nearest-neighbour stretch of all of `source` onto `area` of `target`. The column table is
// kept between calls and rebuilt only when the sizes change.
class StretchCopier {
  public:
    void Copy(const QImage& source, QImage& target, const QRect& area);

  private:
    std::vector<int> sourceColumn_;
    int sourceWidth_ = -1;
    int areaWidth_ = -1;
    int areaLeft_ = 0;
};

// A picture converted once to the format the raster code draws on.
QImage ToRgb32(const QImage& image);
