// One view frame, for each scene and for both renderers (skipping hidden pictures, and
// drawing every picture), beside its floors (memcpy and memset of exactly the pixels that
// renderer writes for that scene) and its peer (QPainter drawing exactly the same pictures).
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/AllocationCount.h"
#include "bench/FrameScenes.h"
#include "bench/FrameWork.h"
#include "game/pixels/ViewGeometry.h"

namespace {

// These values are also the first argument of the benchmarks below, read as range(0); range(1) is
// an index into FrameScenes.
constexpr int Skipping = 0, Everything = 1;

void Render(int renderer, const FrameScene& scene, QImage& target, FrameDrawLog* log = nullptr) {
    const GamePictures& pictures = LoadGamePictures();
    if (renderer == Skipping)
        RenderView(scene.cells, scene.bobPhase, pictures, target, log);
    else
        RenderEveryPicture(scene.cells, scene.bobPhase, pictures, target, log);
}

// Renders the scene once, outside timed loops, into a throwaway image. The log left behind says
// which pixels were written, and the floors and the peer take their amount of work from it.
FrameDrawLog LogOf(int renderer, const FrameScene& scene) {
    QImage target(ViewBitmapSize, ViewBitmapSize, QImage::Format_RGB32);
    FrameDrawLog log;
    Render(renderer, scene, target, &log);
    return log;
}

void Label(benchmark::State& run) {
    const FrameScene& scene = FrameScenes[run.range(1)];
    run.SetLabel(std::string(run.range(0) == Skipping ? "skipping hidden, " : "every picture, ") +
                 scene.name);
    // LogOf renders the scene again here, so this function belongs after the timed loop.
    run.counters["written px"] = static_cast<double>(WrittenPixels(LogOf(run.range(0), scene)));
}

void BM_Frame(benchmark::State& run) {
    const FrameScene& scene = FrameScenes[run.range(1)];
    QImage target(ViewBitmapSize, ViewBitmapSize, QImage::Format_RGB32);
    // Read after the target exists, so that the image's own allocation is not counted.
    const long before = AllocationCount();
    for (auto _ : run) {
        Render(static_cast<int>(run.range(0)), scene, target);
        benchmark::DoNotOptimize(target.constBits());
    }
    // Comes before Label, which allocates an image, a log and a string of its own that would
    // otherwise fall into the count.
    ReportAllocations(run, before);
    Label(run);
}

void BM_FrameFloor_Memcpy(benchmark::State& run) {
    // Four bytes a pixel, as in the Format_RGB32 target: 1000 written pixels make 4000 bytes.
    const std::size_t bytes =
        static_cast<std::size_t>(WrittenPixels(LogOf(run.range(0), FrameScenes[run.range(1)]))) * 4;
    // Both buffers are filled on construction, so their pages are already touched when timing
    // starts.
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : run) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        // Makes the compiler treat the written bytes as read, so that it cannot drop the copy.
        benchmark::ClobberMemory();
    }
    Label(run);
}

void BM_FrameFloor_Memset(benchmark::State& run) {
    const std::size_t bytes =
        static_cast<std::size_t>(WrittenPixels(LogOf(run.range(0), FrameScenes[run.range(1)]))) * 4;
    std::vector<char> to(bytes);
    for (auto _ : run) {
        std::memset(to.data(), 7, bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    Label(run);
}

void BM_FramePeer_QPainter(benchmark::State& run) {
    // Built once before the loop, so that the render that yields the log stays out of the peer's
    // time.
    const PainterFrame frame(LoadGamePictures(), LogOf(run.range(0), FrameScenes[run.range(1)]));
    // Premultiplied ARGB is a format QPainter draws to efficiently, which keeps the comparison
    // fair; it also takes four bytes a pixel.
    QImage target(ViewBitmapSize, ViewBitmapSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : run) {
        frame.Draw(target);
        benchmark::DoNotOptimize(target.constBits());
    }
    Label(run);
}

// Registers both renderers for scenes 0 to 2, six runs a benchmark. The limit must not pass the
// number of entries in FrameScenes, since range(1) indexes it unchecked.
void Scenes(benchmark::internal::Benchmark* bench) {
    for (int scene = 0; scene < 3; ++scene)
        for (int renderer : {Skipping, Everything})
            bench->Args({renderer, scene});
}

BENCHMARK(BM_Frame)->Apply(Scenes);
BENCHMARK(BM_FrameFloor_Memcpy)->Apply(Scenes);
BENCHMARK(BM_FrameFloor_Memset)->Apply(Scenes);
BENCHMARK(BM_FramePeer_QPainter)->Apply(Scenes);

}  // namespace
