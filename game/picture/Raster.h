#pragma once

#include <QImage>
#include <memory>
#include <vector>

#include "game/pixels/Raster.h"

// The pixel library's picture operations on Qt's 32-bit RGB images, clipped to the target.

// A masked picture of the pixel library, seen through Qt: its pixels as an image (not a copy),
// its runs and its box. Copies share the one picture.
struct MaskedPicture {
    explicit MaskedPicture(std::shared_ptr<const MaskedImage> pixels);

    std::shared_ptr<const MaskedImage> pixels;  // what is drawn
    QImage image;
    const std::vector<OpaqueRun>& runs;  // in row order
    QRect opaqueBox;                     // the smallest rectangle holding every opaque pixel
    bool fullyOpaque;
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
    PixelStretcher stretcher_;
};

// A picture converted once to the format the raster code draws on.
QImage ToRgb32(const QImage& image);
