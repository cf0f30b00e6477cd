#pragma once

#include <cstdint>
#include <vector>

#include "game/pixels/PixelImage.h"

// The picture operations the game draws with, clipped to the target.

// A picture drawn through a one-bit mask: only its opaque pixels reach the target. The opaque
// pixels are kept as runs per row, so drawing is a few row copies.
struct OpaqueRun {
    std::int16_t row, left, length;
};

struct MaskedImage {
    PixelImage image;
    std::vector<OpaqueRun> runs;     // in row order
    std::vector<int> firstRunOfRow;  // runs of row y: firstRunOfRow[y] .. firstRunOfRow[y + 1]
    PixelRect opaqueBox;             // the smallest rectangle holding every opaque pixel
    bool fullyOpaque = false;
};

// `mask`, of the image's size, is dark where the picture is opaque and light where it is
// see-through.
MaskedImage MakeMaskedImage(const ConstPixelView& image, const ConstPixelView& mask);

void DrawMasked(const PixelView& target, const MaskedImage& picture, int x, int y);
// The part `source` of the picture, drawn with its top-left corner at (x, y).
void DrawMaskedPart(const PixelView& target, const MaskedImage& picture, const PixelRect& source,
                    int x, int y);
// The opaque pixels' bounding box within the part `source`, in the part's own coordinates.
PixelRect OpaqueBoxOfPart(const MaskedImage& picture, const PixelRect& source);
void DrawOpaque(const PixelView& target, const ConstPixelView& picture, int x, int y);

void FillRect(const PixelView& target, const PixelRect& area, Pixel colour);

// The smallest rectangle where two pictures of the same size differ; empty when they agree.
// Rows are compared whole first, so an unchanged frame costs about a memcmp.
PixelRect ChangedArea(const ConstPixelView& a, const ConstPixelView& b);

// Nearest-neighbour stretch of all of `source` onto `area` of `target`. The column table is
// kept between calls and rebuilt only when the sizes change. With `only`, just the target
// pixels inside it are written: a frame that changed in part is stretched in part.
class PixelStretcher {
  public:
    void Copy(const ConstPixelView& source, const PixelView& target, const PixelRect& area);
    void Copy(const ConstPixelView& source, const PixelView& target, const PixelRect& area,
              const PixelRect& only);

  private:
    void Copy(const ConstPixelView& source, const PixelView& target, const PixelRect& area,
              const PixelRect* only);
    void ScaleRow(const Pixel* from, Pixel* to) const;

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
