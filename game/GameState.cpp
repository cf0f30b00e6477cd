/*
 * Sets the game's state to its start-up values, before any map is loaded.
 */
#include "GameState.h"

void FormCreate(GameState& state, std::uint32_t seed) {
    state.Random.Seed(seed);
    state.ViewWidth = 300;
    state.ViewHeight = 300;
    state.MinimapLeft = state.ViewWidth + 32;
    state.MinimapTop = 5;
    state.EnemyNumber = 0;
    state.FloorTotal = 0;
    state.VisitCount = 0;
    state.BobPhase = 1;
    state.ViewBitmap = QImage(ViewBitmapSize, ViewBitmapSize, QImage::Format_RGB32);
    state.ViewBitmap.fill(Qt::black);
    // A deep copy, so drawing into ViewBitmap leaves the remembered frame alone.
    state.ShownView = state.ViewBitmap.copy();
    state.ShownViewArea = QRect();
    state.WantForward = state.WantRight = state.WantLeft = state.WantBack = false;
}
