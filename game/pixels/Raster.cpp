/*
 * Copies pixels between images in software: masked, opaque, filled, compared and stretched.
 * MakeMaskedImage reads a mask once and stores its opaque stretches as runs, indexed by row; the
 * masked drawing calls then clip those runs and copy them without testing single pixels.
 * PixelStretcher keeps a table of source columns between calls and rebuilds it when the horizontal
 * geometry changes. Drawing clips to the target, so positions may be negative or reach past its
 * edges.
 */
#include "game/pixels/Raster.h"

#include <algorithm>
#include <cstring>

namespace {

// Four pixels at a time in portable vector registers.
using Pixels4 = std::uint32_t __attribute__((vector_size(16)));
inline Pixels4 Load4(const Pixel* p) {
    Pixels4 v;
    // Copying through memcpy lets p be any pixel address, not only one aligned to 16 bytes.
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}
inline void Store4(Pixel* p, Pixels4 v) {
    __builtin_memcpy(p, &v, sizeof v);
}

// Short rows with vector moves: a call to memcpy costs more than the copy itself here.
inline void CopyPixels(Pixel* __restrict to, const Pixel* __restrict from, int count) {
    if (count >= 64) {
        std::memcpy(to, from, static_cast<std::size_t>(count) * sizeof(Pixel));
        return;
    }
    int i = 0;
    // Ten pixels go as two blocks of four and then two single ones; the bound keeps a block from
    // reading beyond count.
    for (; i + 4 <= count; i += 4)
        Store4(to + i, Load4(from + i));
    for (; i < count; ++i)
        to[i] = from[i];
}

}  // namespace

// A mask pixel with lightness below 128 is opaque. The mask needs at least as many rows as the
// image, because the row index built here is later read by image row.
MaskedImage MakeMaskedImage(const ConstPixelView& image, const ConstPixelView& mask) {
    MaskedImage picture{PixelImage::CopyOf(image), {}, {}, {}, false};
    for (int y = 0; y < mask.height; ++y) {
        // Row y owns the runs from this entry up to the next row's entry; a row with no opaque
        // pixels has two equal entries.
        picture.firstRunOfRow.push_back(static_cast<int>(picture.runs.size()));
        const Pixel* row = mask.Row(y);
        for (int x = 0; x < mask.width;) {
            if (GrayOf(row[x]) >= 128) {
                ++x;
                continue;
            }
            // The inner loop stops at the first see-through pixel or the row's end, so x - left is
            // the run's length: opaque columns 2, 3 and 4 give left 2 and length 3.
            const int left = x;
            while (x < mask.width && GrayOf(row[x]) < 128)
                ++x;
            picture.runs.push_back({static_cast<std::int16_t>(y), static_cast<std::int16_t>(left),
                                    static_cast<std::int16_t>(x - left)});
        }
    }
    // One extra entry closes the last row, so reading firstRunOfRow[row + 1] works for it too.
    picture.firstRunOfRow.push_back(static_cast<int>(picture.runs.size()));
    // This reads both runs and firstRunOfRow, so it must wait until they are complete.
    picture.opaqueBox = OpaqueBoxOfPart(picture, picture.image.Rect());
    long opaque = 0;
    for (const OpaqueRun& run : picture.runs)
        opaque += run.length;
    // Runs never overlap, so their lengths add up to the full area only when no pixel is
    // see-through.
    picture.fullyOpaque = opaque == static_cast<long>(image.width) * image.height;
    return picture;
}

void DrawMasked(const PixelView& target, const MaskedImage& picture, int x, int y) {
    const int width = target.width, height = target.height;
    if (x >= width || y >= height || x + picture.image.Width() <= 0 ||
        y + picture.image.Height() <= 0)
        return;
    const ConstPixelView from = picture.image.View();
    for (const OpaqueRun& run : picture.runs) {
        const int ty = y + run.row;
        if (ty < 0 || ty >= height) continue;
        // Clipping happens in target columns, and subtracting x returns to picture columns. With x
        // = -3, a run at column 2 of length 4 would cover -1..2; it is cut to 0..2 and read from
        // picture column 3.
        const int left = std::max(x + run.left, 0);
        const int right = std::min(x + run.left + run.length, width);
        if (left >= right) continue;
        CopyPixels(target.Row(ty) + left, from.Row(run.row) + (left - x), right - left);
    }
}

void DrawOpaque(const PixelView& target, const ConstPixelView& picture, int x, int y) {
    const int left = std::max(x, 0), right = std::min(x + picture.width, target.width);
    const int top = std::max(y, 0), bottom = std::min(y + picture.height, target.height);
    if (left >= right) return;
    // When the picture's rows fill the target's and both strides agree, the rows lie in memory
    // alike and go as one block.
    if (left == 0 && right == target.width && picture.width == target.width &&
        picture.stride == target.stride && x == 0) {
        // A picture wholly above or below leaves bottom - top zero or negative, and a negative
        // count would turn huge as a size_t.
        if (top < bottom)
            std::memcpy(target.Row(top), picture.Row(top - y),
                        static_cast<std::size_t>(bottom - top) *
                            static_cast<std::size_t>(target.stride) * sizeof(Pixel));
        return;
    }
    for (int ty = top; ty < bottom; ++ty)
        CopyPixels(target.Row(ty) + left, picture.Row(ty - y) + (left - x), right - left);
}

// The box of opaque pixels within source, measured from source's own corner even where source
// sticks out of the picture. It is empty when the part holds none.
PixelRect OpaqueBoxOfPart(const MaskedImage& picture, const PixelRect& source) {
    const PixelRect part = source.Intersected(picture.image.Rect());
    PixelRect box;
    for (int row = part.top; row <= part.Bottom(); ++row) {
        for (int i = picture.firstRunOfRow[row]; i < picture.firstRunOfRow[row + 1]; ++i) {
            const OpaqueRun& run = picture.runs[i];
            // A run outside the part's columns intersects to an empty rectangle, which United
            // ignores.
            box = box.United(PixelRect{run.left, row, run.length, 1}.Intersected(part));
        }
    }
    return box.Translated(-source.left, -source.top);
}

void DrawMaskedPart(const PixelView& target, const MaskedImage& picture, const PixelRect& source,
                    int x, int y) {
    const PixelRect part = source.Intersected(picture.image.Rect());
    if (part.IsEmpty()) return;
    // Adding dx and dy takes a picture position to the target. With source.left 40 and x = -5, dx
    // is -45, so picture column 45 is the first to land on the target.
    const int dx = x - source.left, dy = y - source.top;
    // The part's rows and columns that land on the target.
    const int top = std::max(part.top, -dy),
              bottom = std::min(part.Bottom(), target.height - 1 - dy);
    const int left = std::max(part.left, -dx),
              right = std::min(part.Right(), target.width - 1 - dx);
    if (top > bottom || left > right) return;
    const ConstPixelView from = picture.image.View();
    for (int row = top; row <= bottom; ++row) {
        // The row index leads straight to this row's runs, so a small part of a tall sheet costs
        // only its own rows.
        for (int i = picture.firstRunOfRow[row]; i < picture.firstRunOfRow[row + 1]; ++i) {
            const OpaqueRun& run = picture.runs[i];
            const int first = std::max<int>(run.left, left);
            const int last = std::min<int>(run.left + run.length - 1, right);
            if (first <= last)
                CopyPixels(target.Row(row + dy) + first + dx, from.Row(row) + first,
                           last - first + 1);
        }
    }
}

void FillRect(const PixelView& target, const PixelRect& area, Pixel colour) {
    // With no overlap this is the default rectangle, whose Bottom() is -1, so the loop does not
    // run.
    const PixelRect clipped = area.Intersected(target.Rect());
    for (int y = clipped.top; y <= clipped.Bottom(); ++y)
        std::fill_n(target.Row(y) + clipped.left, clipped.width, colour);
}

// The smallest rectangle holding the pixels that differ, or an empty one when none do. b must be
// at least as large as a, whose size sets the rows and columns compared.
PixelRect ChangedArea(const ConstPixelView& a, const ConstPixelView& b) {
    const int width = a.width, height = a.height;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Pixel);
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < height; ++y) {
        const Pixel* rowA = a.Row(y);
        const Pixel* rowB = b.Row(y);
        if (std::memcmp(rowA, rowB, rowBytes) == 0) continue;
        int first = 0;
        // Neither scan needs a bound: the rows are known to differ, so each stops at a differing
        // pixel at the latest.
        while (rowA[first] == rowB[first])
            ++first;
        int last = width - 1;
        while (rowA[last] == rowB[last])
            --last;
        if (top < 0) top = y;
        bottom = y;
        // The rectangle spans all differing rows: changes at column 5 of row 2 and column 9 of row
        // 4 give columns 5..9, rows 2..4.
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return top < 0 ? PixelRect{} : PixelRect::FromEdges(left, top, right, bottom);
}

namespace {

// Each source pixel written `width` times, the next pixel's stores overwriting what overshoots
// its run; the last run is written exactly, within the row.
template <int width>
void SplatRow(const Pixel* pixel, const std::vector<int>& repeats, Pixel* to) {
    const std::size_t last = repeats.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        const Pixel p = pixel[i];
        if constexpr (width == 2) {
            const std::uint64_t two = std::uint64_t{p} << 32 | p;
            __builtin_memcpy(to, &two, sizeof two);
        } else {
            const Pixels4 four{p, p, p, p};
            Store4(to, four);
            if constexpr (width == 8) Store4(to + 4, four);
        }
        // The step is the true run length, not the width stored: in a run of 3 with width 4, the
        // next pixel starts on the fourth one written.
        to += repeats[i];
    }
    std::fill_n(to, repeats[last], pixel[last]);
}

}  // namespace

void PixelStretcher::ScaleRow(const Pixel* from, Pixel* to) const {
    // Run i belongs to source column firstSourceColumn_ + i, which is not i itself when the area's
    // left side is cut off.
    const Pixel* pixel = from + firstSourceColumn_;
    switch (splat_) {
        case 2:
            SplatRow<2>(pixel, repeats_, to);
            return;
        case 4:
            SplatRow<4>(pixel, repeats_, to);
            return;
        case 8:
            SplatRow<8>(pixel, repeats_, to);
            return;
        default:
            for (std::size_t i = 0; i < sourceColumn_.size(); ++i)
                to[i] = from[sourceColumn_[i]];
    }
}

void PixelStretcher::Copy(const ConstPixelView& source, const PixelView& target,
                          const PixelRect& area) {
    Copy(source, target, area, nullptr);
}

void PixelStretcher::Copy(const ConstPixelView& source, const PixelView& target,
                          const PixelRect& area, const PixelRect& only) {
    Copy(source, target, area, &only);
}

void PixelStretcher::Copy(const ConstPixelView& source, const PixelView& target,
                          const PixelRect& area, const PixelRect* only) {
    if (area.width <= 0 || area.height <= 0) return;
    // The column table depends on these four values alone, so repeated frames at the same place
    // reuse it. Vertical changes do not matter, as rows are worked out on each call.
    if (sourceWidth_ != source.width || areaWidth_ != area.width || areaLeft_ != area.left ||
        targetWidth_ != target.width) {
        sourceWidth_ = source.width;
        areaWidth_ = area.width;
        areaLeft_ = area.left;
        targetWidth_ = target.width;
        sourceColumn_.clear();
        repeats_.clear();
        for (int dx = 0; dx < area.width; ++dx) {
            if (area.left + dx < 0 || area.left + dx >= target.width) continue;
            // Rounding down spreads 4 source columns over 10 as 0 0 0 1 1 2 2 2 3 3, which gives
            // repeats of 3, 2, 3, 2. The 64-bit product avoids overflow.
            sourceColumn_.push_back(static_cast<int>(std::int64_t{dx} * sourceWidth_ / areaWidth_));
        }
        for (std::size_t i = 0; i < sourceColumn_.size(); ++i) {
            if (i == 0 || sourceColumn_[i] != sourceColumn_[i - 1])
                repeats_.push_back(1);
            else
                ++repeats_.back();
        }
        firstSourceColumn_ = sourceColumn_.empty() ? 0 : sourceColumn_.front();
        // Upscaling covers every source column in turn; shrinking skips some: look them up.
        const int most = repeats_.empty() ? 0 : *std::max_element(repeats_.begin(), repeats_.end());
        // The store width is the smallest of 2, 4 and 8 that covers the longest run: a longest run
        // of 3 takes 4. Zero selects the table lookup, also for runs over 8.
        splat_ = areaWidth_ < sourceWidth_ || most > 8 ? 0 : most <= 2 ? 2 : most <= 4 ? 4 : 8;
    }
    const int firstColumn = std::max(area.left, 0);
    const int columns = static_cast<int>(sourceColumn_.size());
    int top = std::max(area.top, 0);
    int bottom = std::min(area.top + area.height, target.height);
    // The columns to write, as indexes into the column table; all of them unless told.
    int fromColumn = 0, toColumn = columns;
    if (only) {
        // only is in target coordinates with inclusive edges, hence the + 1 for the exclusive
        // bottom and right.
        top = std::max(top, only->top);
        bottom = std::min(bottom, only->Bottom() + 1);
        fromColumn = std::max(only->left - firstColumn, 0);
        toColumn = std::min(only->Right() + 1 - firstColumn, columns);
        if (fromColumn >= toColumn) return;
    }
    const bool wholeRows = fromColumn == 0 && toColumn == columns;
    int lastSourceRow = -1;
    Pixel* lastRow = nullptr;
    for (int ty = top; ty < bottom; ++ty) {
        // Rows round down just as columns do, and DrawView's changed area relies on that same
        // rule.
        const int sourceRow =
            static_cast<int>(std::int64_t{ty - area.top} * source.height / area.height);
        Pixel* to = target.Row(ty) + firstColumn + fromColumn;
        // A row that repeats the one above is a copy of it.
        if (sourceRow == lastSourceRow) {
            // lastRow was written in this call with the same column range, so it holds exactly the
            // pixels needed.
            std::memcpy(to, lastRow,
                        static_cast<std::size_t>(toColumn - fromColumn) * sizeof(Pixel));
            continue;
        }
        if (wholeRows) {
            ScaleRow(source.Row(sourceRow), to);
        } else {
            const Pixel* from = source.Row(sourceRow);
            // ScaleRow writes from the table's first column to its last, so a narrower range is
            // looked up column by column.
            for (int i = fromColumn; i < toColumn; ++i)
                to[i - fromColumn] = from[sourceColumn_[i]];
        }
        lastSourceRow = sourceRow;
        lastRow = to;
    }
}
