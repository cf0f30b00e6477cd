/*
 * Changes how the map and view are shown: each change updates the state, then the view, and is
 * recorded last.
 */
#include "game/core/DisplayOptions.h"

#include "game/core/GameListener.h"
#include "game/core/MapShowing.h"

void ToggleMapHidden(GameState& state, GameView& view) {
    state.MapHidden = !state.MapHidden;
    view.ShowMapHidden(state.MapHidden);
    if (state.MapHidden)
        view.CoverMap();
    else
        ShowWholeMap(state, view);
    // Passes the value after the flip, which the replay compares with its own state before
    // toggling.
    RecordEvent(state, GameEvent::MapHidden, state.MapHidden);
}

void SetViewSize(GameState& state, GameView& view, const ViewSize& size) {
    state.View = size;
    view.ShowViewSize(size);
    ShowWholeMap(state, view);
    RecordEvent(state, GameEvent::ViewSize, size.Width, size.Height);
}

void ChooseViewSize(GameState& state, GameView& view, int choice) {
    SetViewSize(state, view, {FixedViewSizes[choice], FixedViewSizes[choice]});
}
