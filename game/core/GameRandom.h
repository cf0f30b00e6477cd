#pragma once

#include <cstdint>

// The game's one pseudo-random generator: a 32-bit linear congruential generator, scaled by
// multiplication so that every result of Next(n) is equally likely to within 2^-32.
class GameRandom {
  public:
    void Seed(std::uint32_t seed) { state_ = seed; }
    // The whole state: a generator seeded with it draws what this one will draw next.
    std::uint32_t State() const { return state_; }

    // A uniform integer r with 0 <= r < n, for n > 0.
    int Next(int n) {
        state_ = state_ * 0x08088405u + 1u;
        return static_cast<int>((std::uint64_t{state_} * static_cast<std::uint32_t>(n)) >> 32);
    }

  private:
    std::uint32_t state_ = 0;
};
