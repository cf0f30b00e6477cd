/*
 * Holds a fixed table of scripted games and plays one into the caller's state and view. Ticks are
 * called directly rather than by timers, so the sequence depends on the case and not on elapsed
 * time.
 */
#include "testing/PictureCases.h"

#include "game/core/DisplayOptions.h"
#include "game/core/EnemyTick.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"
#include "mapfile/MapPlayability.h"
#include "mapfile/RandomMaze.h"
#include "testing/MapBuilder.h"
#include "testing/MoveLetters.h"

const std::vector<PictureCase>& PictureCases() {
    static const std::vector<PictureCase> cases = {
        {"sample maze, 300, map shown", 0, 3, 7, 2, true, "f>ff<ff.f", 1},
        {"full window, hidden map, 31 enemies", 11, 30, 1, 6, false, "ffff>fff<ff", 2},
        {"100, map shown", 5, 7, 2, 0, true, "ff>ff>ff<f<fff", 1},
        {"600, map shown", 7, 12, 3, 5, true, "f<ff>fbf>ff", 1},
        {"200, hidden map", 9, 7, 4, 1, false, "ffrflf>f", 1},
        {"400, side steps", 3, 20, 5, 3, true, "flflfrfr>ff<ffl", 2},
        {"500, fast enemies", 13, 30, 6, 4, true, "f.f.f.>f.f", 3},
    };
    return cases;
}

bool PlayPictureCase(const PictureCase& c, GameState& state, GameView& view) {
    const MazeGrid maze = c.mazeSeed == 0 ? SampleMaze() : RandomMaze(c.mazeSeed);
    // Refused before the state or the view is touched.
    if (WhyMapCannotBePlayed(maze, c.enemyNumber)) return false;
    PrepareGame(state, c.gameSeed);
    // Choice 6 gives the view 896 x 640, leaving 32 pixels of the canvas in each direction.
    if (c.viewChoice < FullWindowChoice)
        ChooseViewSize(state, view, c.viewChoice);
    else
        SetViewSize(state, view, ViewSize{CaseCanvasWidth - 32, CaseCanvasHeight - 32});
    // This is a toggle, so it shows the map only when the state arrives with it hidden.
    if (c.mapShown) ToggleMapHidden(state, view);
    StartGameOnMap(state, view, maze, c.enemyNumber);
    for (const char* move = c.moves; *move && state.PlayerTimerRunning; ++move) {
        // A '.' queues nothing, but the player's tick still runs.
        if (const auto action = MoveForLetter(*move)) QueueAction(state, *action);
        PlayerTick(state, view);
        for (int i = 0; i < c.enemyTicksPerMove && state.EnemyTimerRunning; ++i)
            EnemyTick(state, view);
    }
    return true;
}
