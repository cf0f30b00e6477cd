/*
 * Takes the log of masked draws from a rendered frame and uses it twice: to count the pixels those
 * draws write, and to replay the same frame through QPainter. In both, a picture contributes only
 * its opaque runs that fall within the draw's source rectangle.
 */
#include "bench/FrameWork.h"

#include <QPainter>
#include <algorithm>

#include "game/pixels/ViewGeometry.h"

namespace {

constexpr int FrameLinePixels = 4 * 2 * ViewBitmapSize;

// Cuts the source rectangle out of the picture. The image starts transparent and only opaque runs
// are copied, which turns the mask into alpha. With source columns 10 to 19, a run over columns 5
// to 12 is cut to 10 to 12 and lands in columns 0 to 2.
QImage PremultipliedPart(const MaskedPicture& picture, const QRect& source) {
    QImage image(source.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (const OpaqueRun& run : picture.runs) {
        if (run.row < source.top() || run.row > source.bottom()) continue;
        const int first = std::max<int>(run.left, source.left());
        const int last = std::min<int>(run.left + run.length - 1, source.right());
        for (int x = first; x <= last; ++x)
            image.setPixel(x - source.left(), run.row - source.top(),
                           picture.image.pixel(x, run.row));
    }
    return image;
}

}  // namespace

long WrittenPixels(const FrameDrawLog& log) {
    const QRect bitmap(0, 0, ViewBitmapSize, ViewBitmapSize);
    long pixels = static_cast<long>(ViewBitmapSize) * ViewBitmapSize + FrameLinePixels;
    for (const FrameDraw& draw : log) {
        for (const OpaqueRun& run : draw.picture->runs) {
            if (run.row < draw.source.top() || run.row > draw.source.bottom()) continue;
            const int first = std::max<int>(run.left, draw.source.left());
            const int last = std::min<int>(run.left + run.length - 1, draw.source.right());
            // The run lies beside the source rectangle; going on would build a rectangle of zero
            // or negative width.
            if (first > last) continue;
            // Moves the run from picture to bitmap coordinates: with at.x 100 and source left 10,
            // picture column 12 becomes bitmap column 102.
            const QRect onBitmap(draw.at.x() + first - draw.source.left(),
                                 draw.at.y() + run.row - draw.source.top(), last - first + 1, 1);
            pixels += onBitmap.intersected(bitmap).width();
        }
    }
    return pixels;
}

// Conversion and cutting happen once here, so Draw does nothing but paint. The images are the
// frame's own, and the log isn't needed afterwards.
PainterFrame::PainterFrame(const GamePictures& pictures, const FrameDrawLog& log)
    : background_(pictures.viewBackground.convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
    for (const FrameDraw& draw : log)
        draws_.emplace_back(draw.at, PremultipliedPart(*draw.picture, draw.source));
}

void PainterFrame::Draw(QImage& target) const {
    QPainter painter(&target);
    painter.drawImage(0, 0, background_);
    // Log order matters: later pictures cover earlier ones.
    for (const auto& [at, image] : draws_)
        painter.drawImage(at, image);
    // The frame line comes last, over any picture that reaches the bitmap's edge.
    painter.fillRect(0, 0, ViewBitmapSize, 2, Qt::black);
    painter.fillRect(0, ViewBitmapSize - 2, ViewBitmapSize, 2, Qt::black);
    painter.fillRect(0, 0, 2, ViewBitmapSize, Qt::black);
    painter.fillRect(ViewBitmapSize - 2, 0, 2, ViewBitmapSize, Qt::black);
}
