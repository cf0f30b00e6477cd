/*
 * Copies and fills pixel images, giving each copy its own tightly packed storage.
 */
#include "game/pixels/PixelImage.h"

#include <algorithm>

PixelImage PixelImage::CopyOf(const ConstPixelView& view) {
    PixelImage image(view.width, view.height);
    // Rows are copied one at a time because the view's stride may exceed its width.
    for (int y = 0; y < view.height; ++y)
        std::copy_n(view.Row(y), view.width, image.View().Row(y));
    return image;
}

void PixelImage::Fill(Pixel colour) {
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

PixelImage PixelImage::Copy(const PixelRect& area) const {
    PixelImage part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        std::copy_n(&pixels_[Index(area.left, area.top + y)], area.width, part.View().Row(y));
    return part;
}
