#pragma once

#include <cstdint>

#include "game/core/GameState.h"

// A small fingerprint of what the rules decide (the actors, the counts, the lives, the
// generator, the waiting steps), taken after each event.
std::uint32_t EventCheck(const GameState& state);
// The whole state that the rules read or write, the cells included.
std::uint64_t StateDigest(const GameState& state);
