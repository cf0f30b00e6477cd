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
    std::vector<OpaqueRun> runs;     // in row order
    std::vector<int> firstRunOfRow;  // runs of row y: firstRunOfRow[y] .. firstRunOfRow[y + 1]
    QRect opaqueBox;                 // the smallest rectangle holding every opaque pixel
    bool fullyOpaque = false;
};

// `mask` is black where the picture is opaque and white where it is see-through.
MaskedPicture MakeMaskedPicture(const QImage& image, const QImage& mask);

void DrawMasked(QImage& target, const MaskedPicture& picture, int x, int y);
// The part `source` of the picture, drawn with its top-left corner at (x, y).
void DrawMaskedPart(QImage& target, const MaskedPicture& picture, const QRect& source, int x,
                    int y);
// The opaque pixels' bounding box within the part `source`, in the part's own coordinates.
QRect OpaqueBoxOfPart(const MaskedPicture& picture, const QRect& source);
void DrawOpaque(QImage& target, const QImage& picture, int x, int y);

void FillRect(QImage& target, const QRect& area, QRgb colour);

// The smallest rectangle where two pictures of the same size and format differ; empty when
// they agree. Rows are compared whole first, so an unchanged frame costs about a memcmp.
QRect ChangedArea(const QImage& a, const QImage& b);

// Nearest-neighbour stretch of all of `source` onto `area` of `target`. The column table is
// kept between calls and rebuilt only when the sizes change. With `only`, just the target
// pixels inside it are written: a frame that changed in part is stretched in part.
class StretchCopier {
  public:
    void Copy(const QImage& source, QImage& target, const QRect& area, const QRect& only = QRect());

  private:
    void ScaleRow(const QRgb* from, QRgb* to) const;

    std::vector<int> sourceColumn_;
    // When upscaling: how many target columns each source column covers, from the first
    // visible one, and how many pixels one store writes (2, 4 or 8, at least the most).
    std::vector<int> repeats_;
    int firstSourceColumn_ = 0;
    int splat_ = 0;
    int sourceWidth_ = -1;
    int areaWidth_ = -1;
    int areaLeft_ = 0;
    int targetWidth_ = -1;
};

// A picture converted once to the format the raster code draws on.
QImage ToRgb32(const QImage& image);
