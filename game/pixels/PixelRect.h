#pragma once

#include <algorithm>

// A rectangle of pixels: left and top inclusive, a width and a height. A rectangle with no
// width or no height is empty, and every empty rectangle equals the default one.
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;

    static PixelRect FromEdges(int left, int top, int right, int bottom) {  // inclusive edges
        return PixelRect{left, top, right - left + 1, bottom - top + 1}.Normal();
    }

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    int Right() const { return left + width - 1; }
    int Bottom() const { return top + height - 1; }

    bool Contains(int x, int y) const {
        return x >= left && x <= Right() && y >= top && y <= Bottom();
    }
    // An empty rectangle is inside none.
    bool Contains(const PixelRect& other) const {
        return !IsEmpty() && !other.IsEmpty() && other.left >= left && other.top >= top &&
               other.Right() <= Right() && other.Bottom() <= Bottom();
    }
    PixelRect Translated(int dx, int dy) const {
        return IsEmpty() ? PixelRect{} : PixelRect{left + dx, top + dy, width, height};
    }
    PixelRect Intersected(const PixelRect& other) const {
        return FromEdges(std::max(left, other.left), std::max(top, other.top),
                         std::min(Right(), other.Right()), std::min(Bottom(), other.Bottom()));
    }
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect United(const PixelRect& other) const {
        if (IsEmpty()) return other.Normal();
        if (other.IsEmpty()) return *this;
        return FromEdges(std::min(left, other.left), std::min(top, other.top),
                         std::max(Right(), other.Right()), std::max(Bottom(), other.Bottom()));
    }
    PixelRect Normal() const { return IsEmpty() ? PixelRect{} : *this; }

    bool operator==(const PixelRect&) const = default;
};
