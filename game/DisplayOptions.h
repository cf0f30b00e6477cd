#pragma once

#include "Game.h"

// Hides the map behind a block of wall tiles, or shows it again.
void K2Click(Game& game);

// Clears the window, sets the view's size and moves the map and the lives bar beside it.
void SetViewSize(Game& game, int width, int height);

// The view over the whole client area less a 16-pixel border.
void SetFullWindowView(Game& game);

// The six fixed sizes, in menu order.
inline constexpr int FixedViewSizes[6] = {100, 200, 300, 400, 500, 600};
