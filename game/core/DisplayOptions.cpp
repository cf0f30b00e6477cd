#include "game/core/DisplayOptions.h"

#include "game/core/GameRecorder.h"
#include "game/core/MapShowing.h"

void ToggleMapHidden(GameState& state, GameView& view) {
    state.MapHidden = !state.MapHidden;
    view.ShowMapHidden(state.MapHidden);
    if (state.MapHidden)
        view.CoverMap();
    else
        ShowWholeMap(state, view);
    RecordEvent(state, GameEvent::MapHidden, state.MapHidden);
}

void SetViewSize(GameState& state, GameView& view, int width, int height) {
    state.Layout.ViewWidth = width;
    state.Layout.ViewHeight = height;
    state.Layout.MinimapLeft = width + MapGap;
    view.ShowLayout(state.Layout);
    ShowWholeMap(state, view);
    RecordEvent(state, GameEvent::ViewSize, width, height);
}

void SetFullWindowView(GameState& state, GameView& view, int clientWidth, int clientHeight) {
    SetViewSize(state, view, clientWidth - 2 * ViewMargin, clientHeight - 2 * ViewMargin);
}
