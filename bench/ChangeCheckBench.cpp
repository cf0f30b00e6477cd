// The check that finds what changed between two frames of the view, on an unchanged frame
// (every tick where nothing moved), beside memcmp of the same rows (its floor).
#include <benchmark/benchmark.h>

#include <cstring>

#include "game/picture/GamePictures.h"
#include "game/picture/Raster.h"

namespace {

void BM_ChangeCheck_Unchanged(benchmark::State& run) {
    const QImage a = LoadGamePictures().viewBackground.copy();
    const QImage b = a.copy();
    for (auto _ : run)
        benchmark::DoNotOptimize(ChangedArea(a, b));
}
BENCHMARK(BM_ChangeCheck_Unchanged);

void BM_ChangeCheckFloor_Memcmp(benchmark::State& run) {
    const QImage a = LoadGamePictures().viewBackground.copy();
    const QImage b = a.copy();
    const std::size_t rowBytes = static_cast<std::size_t>(a.width()) * 4;
    for (auto _ : run) {
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            differing += std::memcmp(a.constScanLine(y), b.constScanLine(y), rowBytes) != 0;
        benchmark::DoNotOptimize(differing);
    }
}
BENCHMARK(BM_ChangeCheckFloor_Memcmp);

}  // namespace
