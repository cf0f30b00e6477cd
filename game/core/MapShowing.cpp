/*
 * Passes map drawing on to the view only while MapHidden is false; the whole map comes from
 * ShownCells, enemies included.
 */
#include "game/core/MapShowing.h"

void ShowMapCell(const GameState& state, GameView& view, int x, int y, std::uint8_t value) {
    if (!state.MapHidden) view.ShowMapCell(x, y, value);
}

void ShowMapMarker(const GameState& state, GameView& view, int x, int y, int marker) {
    if (!state.MapHidden) view.ShowMapMarker(x, y, marker);
}

void ShowWholeMap(const GameState& state, GameView& view) {
    if (!state.MapHidden) view.ShowWholeMap(state.ShownCells);
}
