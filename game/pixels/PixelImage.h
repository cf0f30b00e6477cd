#pragma once

#include <cstdint>
#include <vector>

#include "game/pixels/PixelRect.h"

// One pixel as a 32-bit word 0xAARRGGBB, alpha always opaque: the layout of Qt's
// QImage::Format_RGB32, so that the desktop shows these pixels as they are.
using Pixel = std::uint32_t;

constexpr Pixel Rgb(int red, int green, int blue) {
    return 0xff000000u | static_cast<Pixel>(red) << 16 | static_cast<Pixel>(green) << 8 |
           static_cast<Pixel>(blue);
}
constexpr int RedOf(Pixel p) {
    return static_cast<int>(p >> 16 & 0xff);
}
constexpr int GreenOf(Pixel p) {
    return static_cast<int>(p >> 8 & 0xff);
}
constexpr int BlueOf(Pixel p) {
    return static_cast<int>(p & 0xff);
}
// Lightness 0..255, weighted as Qt's qGray.
constexpr int GrayOf(Pixel p) {
    return (RedOf(p) * 11 + GreenOf(p) * 16 + BlueOf(p) * 5) / 32;
}

// Pixels someone else owns: rows of `width` pixels, `stride` pixels apart.
struct PixelView {
    Pixel* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;

    Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    PixelRect Rect() const { return {0, 0, width, height}; }
};

struct ConstPixelView {
    const Pixel* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;

    ConstPixelView() = default;
    ConstPixelView(const Pixel* pixels, int width, int height, int stride)
        : pixels(pixels), width(width), height(height), stride(stride) {}
    ConstPixelView(const PixelView& view)  // NOLINT: every view reads too
        : ConstPixelView(view.pixels, view.width, view.height, view.stride) {}

    const Pixel* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
    PixelRect Rect() const { return {0, 0, width, height}; }
};

// A picture that owns its pixels, rows packed. Its pixels stay where they are for its life:
// a view of them, or a Qt image over them, stays valid.
class PixelImage {
  public:
    PixelImage() = default;
    PixelImage(int width, int height, Pixel fill = Rgb(0, 0, 0))
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill) {}
    // A copy of the pixels `view` shows.
    static PixelImage CopyOf(const ConstPixelView& view);

    int Width() const { return width_; }
    int Height() const { return height_; }
    PixelRect Rect() const { return {0, 0, width_, height_}; }
    Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
    Pixel At(int x, int y) const { return pixels_[Index(x, y)]; }
    PixelView View() { return {pixels_.data(), width_, height_, width_}; }
    ConstPixelView View() const { return {pixels_.data(), width_, height_, width_}; }
    void Fill(Pixel colour);
    // The pixels of `area`, which lies inside.
    PixelImage Copy(const PixelRect& area) const;

    bool operator==(const PixelImage&) const = default;

  private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
};
