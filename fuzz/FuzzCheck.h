#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant is a finding: said, then the fuzzer stops on it.
inline void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken invariant: %s\n", what);
    std::abort();
}
