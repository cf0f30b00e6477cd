#pragma once

#include <benchmark/benchmark.h>

// Heap allocations made by this process so far.
long AllocationCount();

// Reports the allocations per iteration made since `before`.
inline void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations()));
}
