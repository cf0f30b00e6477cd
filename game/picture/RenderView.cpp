/*
 * Runs the pixel library's view renderers on a Qt image. Render is the shared path: it passes the
 * pictures and the target on and, when a log is wanted, translates the library's draw records into
 * FrameDraw entries.
 */
#include "game/picture/RenderView.h"

#include "game/picture/QtPixels.h"

namespace {

using Renderer = void (*)(const ViewCells&, int, const GameImages&, const PixelView&,
                          ImageDrawLog*);

void Render(Renderer render, const ViewCells& cells, int bobPhase, const GamePictures& pictures,
            QImage& target, FrameDrawLog* log) {
    if (!log) return render(cells, bobPhase, *pictures.images, PixelsOf(target), nullptr);
    ImageDrawLog drawn;
    render(cells, bobPhase, *pictures.images, PixelsOf(target), &drawn);
    // Appends, so earlier entries in log stay; PictureOf throws for a picture outside the set.
    for (const ImageDraw& draw : drawn)
        log->push_back(
            {&pictures.PictureOf(draw.picture), ToQRect(draw.source), QPoint(draw.x, draw.y)});
}

}  // namespace

void RenderView(const ViewCells& cells, int bobPhase, const GamePictures& pictures, QImage& target,
                FrameDrawLog* log) {
    // The Renderer type picks the library's overload here, not this function.
    Render(&::RenderView, cells, bobPhase, pictures, target, log);
}

void RenderEveryPicture(const ViewCells& cells, int bobPhase, const GamePictures& pictures,
                        QImage& target, FrameDrawLog* log) {
    Render(&::RenderEveryPicture, cells, bobPhase, pictures, target, log);
}

void DrawSideWall(QImage& target, const GamePictures& pictures, int x, int y, int w, int h, int sx,
                  int sy) {
    DrawSideWall(PixelsOf(target), *pictures.images, x, y, w, h, sx, sy);
}
