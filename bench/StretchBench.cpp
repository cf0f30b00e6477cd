// The view stretched onto the window: ours, beside its floors (memcpy of the destination's
// bytes, and memset of them, which writes without reading) and QPainter::drawImage without
// smoothing (peer).
#include <benchmark/benchmark.h>

#include <QPainter>
#include <cstring>
#include <vector>

#include "bench/AllocationCount.h"
#include "game/picture/GamePictures.h"
#include "game/picture/Raster.h"

namespace {

QImage View() {
    // copy() makes a deep copy, so the benchmarks read pixels of their own and not the shared
    // picture's.
    return LoadGamePictures().viewBackground.copy();
}

void BM_Stretch(benchmark::State& run) {
    const QImage view = View();
    // Sized for the larger area below: 896 + 2 * 16 = 928 and 640 + 2 * 16 = 672, which leaves a
    // margin of 16 pixels on each side.
    QImage window(928, 672, QImage::Format_RGB32);
    const QRect area(16, 16, static_cast<int>(run.range(0)), static_cast<int>(run.range(1)));
    StretchCopier copier;
    // One copy before the count begins keeps whatever the copier sets up on its first call for
    // this size out of both the time and the allocations.
    copier.Copy(view, window, area);
    const long before = AllocationCount();
    for (auto _ : run) {
        copier.Copy(view, window, area);
        benchmark::DoNotOptimize(window.constBits());
    }
    ReportAllocations(run, before);
}
BENCHMARK(BM_Stretch)->Args({300, 300})->Args({896, 640});

void BM_StretchFloor_Memcpy(benchmark::State& run) {
    // Width times height times four bytes: 300 x 300 gives 360000. The buffer is contiguous,
    // whereas the real copy has to skip the rest of each window row.
    const std::size_t bytes = static_cast<std::size_t>(run.range(0) * run.range(1) * 4);
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : run) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_StretchFloor_Memcpy)->Args({300, 300})->Args({896, 640});

void BM_StretchFloor_Memset(benchmark::State& run) {
    const std::size_t bytes = static_cast<std::size_t>(run.range(0) * run.range(1) * 4);
    std::vector<char> to(bytes);
    for (auto _ : run) {
        std::memset(to.data(), 7, bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
// The same two sizes as the other stretch benchmarks, so that results compare pair by pair.
BENCHMARK(BM_StretchFloor_Memset)->Args({300, 300})->Args({896, 640});

void BM_StretchPeer_QPainter(benchmark::State& run) {
    const QImage view = View();
    QImage window(928, 672, QImage::Format_RGB32);
    const QRect area(16, 16, static_cast<int>(run.range(0)), static_cast<int>(run.range(1)));
    for (auto _ : run) {
        // The painter is opened and closed in each pass, so that cost is part of the peer's time.
        QPainter painter(&window);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(area, view);
        // Ends painting before the pixels are looked at, while the painter object is still in
        // scope.
        painter.end();
        benchmark::DoNotOptimize(window.constBits());
    }
}
BENCHMARK(BM_StretchPeer_QPainter)->Args({300, 300})->Args({896, 640});

}  // namespace
