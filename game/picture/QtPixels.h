#pragma once

#include <QImage>
#include <QRect>

#include "game/pixels/PixelImage.h"
#include "game/pixels/PixelRect.h"

// Qt's images and rectangles as the pixel library's, and back, without touching a pixel: the
// images are 32-bit RGB, the library's own layout.

inline PixelView PixelsOf(QImage& image) {
    Q_ASSERT(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);
    return {reinterpret_cast<Pixel*>(image.bits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / sizeof(Pixel))};
}

inline ConstPixelView PixelsOf(const QImage& image) {
    Q_ASSERT(image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32);
    return {reinterpret_cast<const Pixel*>(image.constBits()), image.width(), image.height(),
            static_cast<int>(image.bytesPerLine() / sizeof(Pixel))};
}

// A read-only Qt image over the picture's own pixels: valid while the picture lives.
inline QImage ImageOver(const PixelImage& picture) {
    const ConstPixelView view = picture.View();
    return QImage(reinterpret_cast<const uchar*>(view.pixels), view.width, view.height,
                  static_cast<qsizetype>(view.stride) * sizeof(Pixel), QImage::Format_RGB32);
}

inline QRect ToQRect(const PixelRect& rect) {
    return rect.IsEmpty() ? QRect() : QRect(rect.left, rect.top, rect.width, rect.height);
}

inline PixelRect ToPixelRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}
