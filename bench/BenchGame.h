#pragma once

#include <cstdint>

#include "game/core/GameState.h"
#include "testing/PaintingGameView.h"

// A game on the bundled map, the map shown, with `enemyNumber` enemies placed.
struct BenchGame {
    BenchGame(std::uint32_t seed, std::int32_t enemyNumber);

    PaintingGameView view;
    GameState state;
};
