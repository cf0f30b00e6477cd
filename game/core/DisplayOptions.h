#pragma once

#include "game/core/GameState.h"
#include "game/core/GameView.h"

// Hides the map behind a block of wall tiles, or shows it again.
void ToggleMapHidden(GameState& state, GameView& view);

// Clears the window, sets the view's size and moves the map and the lives bar beside it: the
// full window's size as the window measured it, or a demo's.
void SetViewSize(GameState& state, GameView& view, const ViewSize& size);

// One of the View menu's fixed sizes, by its place in the menu (0..5).
void ChooseViewSize(GameState& state, GameView& view, int choice);
