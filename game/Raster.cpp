/*
 * Copies pixels between 32-bit images: masked, opaque, through AND and XOR, as a plain fill, or
 * stretched. Drawing is clipped to the target, so pictures may hang over its edges.
 * MakeMaskedPicture turns a mask into runs of opaque pixels once, and DrawMasked then copies those
 * runs without looking at the mask again. Pixels are handled as QRgb, so images must be in a
 * 32-bit format.
 */
#include "Raster.h"

#include <algorithm>
#include <cstring>

namespace {

inline QRgb* Row(QImage& image, int y) {
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}
// The const overload uses constScanLine, which never detaches a shared image as scanLine does.
inline const QRgb* Row(const QImage& image, int y) {
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

// Short rows copied with a plain loop: a call to memcpy costs more than the copy itself here.
inline void CopyPixels(QRgb* to, const QRgb* from, int count) {
    if (count >= 32) {
        std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(QRgb));
        return;
    }
    for (int i = 0; i < count; ++i)
        to[i] = from[i];
}

}  // namespace

QImage ToRgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Mask pixels darker than 128 are opaque. The runs follow the mask's size, so the picture must be
// at least as large, and run fields are 16-bit, which limits both sides to 32767.
MaskedPicture MakeMaskedPicture(const QImage& image, const QImage& mask) {
    MaskedPicture picture{ToRgb32(image), {}};
    const QImage bits = mask.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < bits.height(); ++y) {
        const QRgb* row = Row(bits, y);
        // x moves on inside the body: by one over a clear pixel, or past a whole run. Dark pixels
        // at 3, 4 and 5 give one run with left 3 and length 3.
        for (int x = 0; x < bits.width();) {
            if (qGray(row[x]) >= 128) {
                ++x;
                continue;
            }
            const int left = x;
            while (x < bits.width() && qGray(row[x]) < 128)
                ++x;
            picture.runs.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(left),
                                    static_cast<std::int16_t>(x - left)});
        }
    }
    return picture;
}

void DrawMasked(QImage& target, const MaskedPicture& picture, int x, int y) {
    const int width = target.width(), height = target.height();
    if (x >= width || y >= height || x + picture.image.width() <= 0 ||
        y + picture.image.height() <= 0)
        return;
    for (const OpaqueRun& run : picture.runs) {
        const int ty = y + run.row;
        if (ty < 0 || ty >= height) continue;
        // Clips the run to the target. At x = -4, a run with left 2 and length 5 covers target
        // columns -2..2; columns 0..2 are drawn, read from picture column 0 - (-4) = 4 onwards.
        const int left = std::max(x + run.left, 0);
        const int right = std::min(x + run.left + run.length, width);
        if (left >= right) continue;
        CopyPixels(Row(target, ty) + left, Row(picture.image, run.row) + (left - x), right - left);
    }
}

void DrawOpaque(QImage& target, const QImage& picture, int x, int y) {
    const int left = std::max(x, 0), right = std::min(x + picture.width(), target.width());
    const int top = std::max(y, 0), bottom = std::min(y + picture.height(), target.height());
    for (int ty = top; ty < bottom; ++ty)
        CopyPixels(Row(target, ty) + left, Row(picture, ty - y) + (left - x), right - left);
}

// A white mask pixel with a black sheet pixel keeps the target; a black mask pixel puts the
// sheet's colour there.
void AndXorBlit(QImage& target, int x, int y, int w, int h, const QImage& mask, const QImage& sheet,
                int sx, int sy) {
    const int left = std::max(x, 0), right = std::min(x + w, target.width());
    const int top = std::max(y, 0), bottom = std::min(y + h, target.height());
    for (int ty = top; ty < bottom; ++ty) {
        QRgb* to = Row(target, ty);
        // Shifted so that the target's column number indexes the mask directly: with x = 20 and sx
        // = 100, maskRow[20] is column 100.
        const QRgb* maskRow = Row(mask, ty - y + sy) + sx - x;
        const QRgb* sheetRow = Row(sheet, ty - y + sy) + sx - x;
        // The top byte of a 32-bit RGB pixel is always 0xff and stays so.
        for (int tx = left; tx < right; ++tx)
            to[tx] = ((to[tx] & maskRow[tx]) ^ sheetRow[tx]) | 0xff000000u;
    }
}

void FillRect(QImage& target, const QRect& area, QRgb colour) {
    // An area wholly outside gives an empty rectangle, whose bottom lies above its top, so the
    // loop does not run.
    const QRect clipped = area.intersected(target.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        std::fill_n(Row(target, y) + clipped.left(), clipped.width(), colour);
}

// Nearest-pixel stretch without blending. The source column for each target column is kept between
// calls, so repeated frames of the same size and place skip the divisions.
void StretchCopier::Copy(const QImage& source, QImage& target, const QRect& area) {
    if (area.width() <= 0 || area.height() <= 0) return;
    if (sourceWidth_ != source.width() || areaWidth_ != area.width() || areaLeft_ != area.left()) {
        sourceWidth_ = source.width();
        areaWidth_ = area.width();
        areaLeft_ = area.left();
        sourceColumn_.clear();
        for (int dx = 0; dx < area.width(); ++dx) {
            // Columns off the target get no entry, so entry 0 belongs to firstColumn even when the
            // area starts left of the target.
            if (area.left() + dx < 0 || area.left() + dx >= target.width()) continue;
            // From 180 to 300, dx 15 and 16 both read column 9 and dx 17 reads column 10. The
            // product is 64-bit so that it cannot overflow an int.
            sourceColumn_.push_back(static_cast<int>(std::int64_t{dx} * sourceWidth_ / areaWidth_));
        }
    }
    const int firstColumn = std::max(area.left(), 0);
    const int columns = static_cast<int>(sourceColumn_.size());
    const int top = std::max(area.top(), 0);
    const int bottom = std::min(area.top() + area.height(), target.height());
    // No source row is -1, so the first row drawn is always stretched and lastRow is set before it
    // is used.
    int lastSourceRow = -1;
    QRgb* lastRow = nullptr;
    for (int ty = top; ty < bottom; ++ty) {
        const int sourceRow =
            static_cast<int>(std::int64_t{ty - area.top()} * source.height() / area.height());
        QRgb* to = Row(target, ty) + firstColumn;
        // When enlarging, neighbouring target rows often share a source row; the finished row
        // above is copied instead of being stretched again.
        if (sourceRow == lastSourceRow) {
            std::memcpy(to, lastRow, static_cast<std::size_t>(columns) * sizeof(QRgb));
            continue;
        }
        const QRgb* from = Row(source, sourceRow);
        for (int i = 0; i < columns; ++i)
            to[i] = from[sourceColumn_[i]];
        lastSourceRow = sourceRow;
        lastRow = to;
    }
}
