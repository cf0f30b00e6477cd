#pragma once

#include "game/core/GameState.h"
#include "game/core/GameView.h"

// Hides the map behind a block of wall tiles, or shows it again.
void ToggleMapHidden(GameState& state, GameView& view);

// Clears the window, sets the view's size and moves the map and the lives bar beside it.
void SetViewSize(GameState& state, GameView& view, int width, int height);

// The view over the whole client area less the margin on every side.
void SetFullWindowView(GameState& state, GameView& view, int clientWidth, int clientHeight);

// The six fixed sizes, in menu order.
inline constexpr int FixedViewSizes[6] = {100, 200, 300, 400, 500, 600};
