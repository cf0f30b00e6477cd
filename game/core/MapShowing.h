#pragma once

#include <cstdint>

#include "game/core/GameState.h"
#include "game/core/GameView.h"

// The top-down map changes only reach the view while the map is shown.
void ShowMapCell(const GameState& state, GameView& view, int x, int y, std::uint8_t value);
void ShowMapMarker(const GameState& state, GameView& view, int x, int y, int marker);
void ShowWholeMap(const GameState& state, GameView& view);
