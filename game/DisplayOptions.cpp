/*
 * Handles the display menu: hiding the map, and laying out the view, the map and the lives bar for
 * a new view size.
 */
#include "DisplayOptions.h"

#include "GameColours.h"
#include "Minimap.h"

void K2Click(Game& game) {
    if (game.host.MapHidden()) {
        // The flag changes first because DrawWholeMinimap draws nothing while the map is hidden.
        game.host.SetMapHidden(false);
        DrawWholeMinimap(game);
    } else {
        game.host.SetMapHidden(true);
        CoverMinimapWithWalls(game);
    }
}

void SetViewSize(Game& game, int width, int height) {
    GameState& state = game.state;
    const QRect client(QPoint(0, 0), game.host.ClientSize());
    FillRect(game.host.Canvas(), client, WindowBlue);
    game.host.CanvasChanged(client);
    // An empty area differs from the next view's, so ShowView reports its whole area again.
    state.ShownViewArea = QRect();

    state.ViewWidth = width;
    state.ViewHeight = height;
    state.MinimapLeft = state.ViewWidth + 32;
    game.host.Lives().SetLeft(state.MinimapLeft);
    DrawWholeMinimap(game);
}

void SetFullWindowView(Game& game) {
    const QSize client = game.host.ClientSize();
    SetViewSize(game, client.width() - 32, client.height() - 32);
}
