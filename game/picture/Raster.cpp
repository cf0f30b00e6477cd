/*
 * Adapts Qt types to the pixel library: the drawing and comparing functions wrap their images as
 * pixel views, convert rectangles, call the library's function and convert a returned rectangle
 * back. PixelsOf asserts a 32-bit format, so other images must pass through ToRgb32 first.
 */
#include "game/picture/Raster.h"

#include "game/picture/QtPixels.h"

// The parameter has the member's name and is moved from first, so the later initialisers read
// this->pixels. runs is a reference into that shared picture, valid while something still owns it.
MaskedPicture::MaskedPicture(std::shared_ptr<const MaskedImage> pixels)
    : pixels(std::move(pixels)),
      image(ImageOver(this->pixels->image)),
      runs(this->pixels->runs),
      opaqueBox(ToQRect(this->pixels->opaqueBox)),
      fullyOpaque(this->pixels->fullyOpaque) {}

QImage ToRgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

MaskedPicture MakeMaskedPicture(const QImage& image, const QImage& mask) {
    // Named locals, because the views below only borrow their pixels.
    const QImage pixels = ToRgb32(image), maskPixels = ToRgb32(mask);
    return MaskedPicture(std::make_shared<const MaskedImage>(
        MakeMaskedImage(PixelsOf(pixels), PixelsOf(maskPixels))));
}

void DrawMasked(QImage& target, const MaskedPicture& picture, int x, int y) {
    DrawMasked(PixelsOf(target), *picture.pixels, x, y);
}

void DrawOpaque(QImage& target, const QImage& picture, int x, int y) {
    DrawOpaque(PixelsOf(target), PixelsOf(picture), x, y);
}

QRect OpaqueBoxOfPart(const MaskedPicture& picture, const QRect& source) {
    return ToQRect(OpaqueBoxOfPart(*picture.pixels, ToPixelRect(source)));
}

void DrawMaskedPart(QImage& target, const MaskedPicture& picture, const QRect& source, int x,
                    int y) {
    DrawMaskedPart(PixelsOf(target), *picture.pixels, ToPixelRect(source), x, y);
}

void FillRect(QImage& target, const QRect& area, QRgb colour) {
    FillRect(PixelsOf(target), ToPixelRect(area), colour);
}

QRect ChangedArea(const QImage& a, const QImage& b) {
    return ToQRect(ChangedArea(PixelsOf(a), PixelsOf(b)));
}

void StretchCopier::Copy(const QImage& source, QImage& target, const QRect& area,
                         const QRect& only) {
    // A null rectangle means no limit, so the whole area is written.
    if (only.isNull())
        stretcher_.Copy(PixelsOf(source), PixelsOf(target), ToPixelRect(area));
    else
        stretcher_.Copy(PixelsOf(source), PixelsOf(target), ToPixelRect(area), ToPixelRect(only));
}
