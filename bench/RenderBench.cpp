// One view frame: our renderer, beside memcpy of the bytes it overdraws (its floor) and beside
// the same frame composed with QPainter from premultiplied pictures (its peer).
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cstring>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/FrameCost.h"
#include "game/picture/RenderView.h"
#include "game/picture/ViewGeometry.h"

namespace {

void BM_RenderView(benchmark::State& run) {
    const GamePictures& pictures = LoadGamePictures();
    const ViewCells window = DearestViewWindow(pictures);
    QImage bitmap(ViewBitmapSize, ViewBitmapSize, QImage::Format_RGB32);
    int phase = 0;
    const long before = AllocationCount();
    for (auto _ : run) {
        RenderView(window, phase ^= 1, pictures, bitmap);
        benchmark::DoNotOptimize(bitmap.constBits());
    }
    ReportAllocations(run, before);
    run.counters["overdrawn px"] = OverdrawnPixels(pictures, window);
}
BENCHMARK(BM_RenderView);

void BM_RenderViewFloor_Memcpy(benchmark::State& run) {
    const long bytes =
        OverdrawnPixels(LoadGamePictures(), DearestViewWindow(LoadGamePictures())) * 4;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : run) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    run.SetBytesProcessed(run.iterations() * bytes);
}
BENCHMARK(BM_RenderViewFloor_Memcpy);

// The frame as QPainter draws it best: premultiplied pictures whose alpha is the mask.
class PainterFrame {
  public:
    explicit PainterFrame(const GamePictures& pictures) {
        background_ = pictures.viewBackground.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        for (int depth = 1; depth <= 4; ++depth)
            for (const MaskedPicture& picture : pictures.AtDepth(depth))
                levels_[depth - 1].push_back(Premultiplied(picture));
        for (const SideWall& wall : SideWalls) {
            const QRect area(wall.sx, wall.sy, wall.w, wall.h);
            walls_.emplace_back(wall,
                                Premultiplied(MakeMaskedPicture(pictures.sideWallSheet.copy(area),
                                                                pictures.sideWallMask.copy(area))));
        }
    }

    void Draw(const ViewCells& window, int phase, QImage& target) const {
        QPainter painter(&target);
        painter.drawImage(0, 0, background_);
        const auto v = [&](int lane, int depth) { return window[ViewIndex(lane, depth)]; };
        for (int depth = 4; depth >= 0; --depth) {
            for (const auto& [wall, image] : walls_)
                if (wall.depth == depth && IsWall(v(wall.lane, wall.depth)))
                    painter.drawImage(wall.x, wall.y, image);
            if (depth == 0) break;
            const DepthList& layout = ListForDepth(depth);
            const auto& list = levels_[depth - 1];
            for (int lane = FirstFaceLane(depth); lane <= LastFaceLane(depth); ++lane)
                if (IsWall(v(lane, depth)))
                    painter.drawImage(FaceLeft(depth, lane), FaceTop[depth],
                                      list[layout.wallIndex]);
            for (int lane = 0; lane < 5; ++lane)
                if (v(lane, depth) == CellFloor)
                    painter.drawImage(FaceLeft(depth, lane), FigureTop(depth, true, phase),
                                      list[layout.dotIndex]);
            for (int lane = 0; lane < 5; ++lane)
                if (v(lane, depth) == CellEnemy)
                    painter.drawImage(FaceLeft(depth, lane), FigureTop(depth, false, phase),
                                      list[layout.enemyIndex]);
        }
        painter.fillRect(0, 0, 180, 2, Qt::black);
        painter.fillRect(0, 178, 180, 2, Qt::black);
        painter.fillRect(0, 0, 2, 180, Qt::black);
        painter.fillRect(178, 0, 2, 180, Qt::black);
    }

  private:
    static QImage Premultiplied(const MaskedPicture& picture) {
        QImage image(picture.image.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        for (const OpaqueRun& run : picture.runs)
            for (int x = run.left; x < run.left + run.length; ++x)
                image.setPixel(x, run.row, picture.image.pixel(x, run.row));
        return image;
    }

    QImage background_;
    std::array<std::vector<QImage>, 4> levels_;
    std::vector<std::pair<SideWall, QImage>> walls_;
};

void BM_RenderViewPeer_QPainter(benchmark::State& run) {
    const GamePictures& pictures = LoadGamePictures();
    const PainterFrame frame(pictures);
    const auto window = DearestViewWindow(pictures);
    QImage target(180, 180, QImage::Format_ARGB32_Premultiplied);
    int phase = 0;
    for (auto _ : run) {
        frame.Draw(window, phase ^= 1, target);
        benchmark::DoNotOptimize(target.constBits());
    }
}
BENCHMARK(BM_RenderViewPeer_QPainter);

}  // namespace
