#pragma once

#include <cstdint>

#include "game/core/GameState.h"

// The events the rules handle, as a demo keeps them. The numbers are stored in demo files.
enum class GameEvent : std::uint8_t {
    PlayerTick = 1,  // with the move it carried: LatchedMove before the tick
    EnemyTick = 2,
    FinishCheck = 3,
    Action = 4,      // a key that changed the latched move: the PlayerAction
    EnemySpeed = 5,  // the enemies' new period in milliseconds
    Pause = 6,
    Resume = 7,
    MapHidden = 8,  // the map hidden or shown
    ViewSize = 9,   // the view's new width and height
};
inline constexpr int FirstGameEvent = 1, LastGameEvent = 9;

// What a recorder hears from the rules: a new game on a map, then every event once the rules
// have handled it, in that order. Output only: nothing here changes the game.
class GameRecorder {
  public:
    virtual ~GameRecorder() = default;

    // The map is in MapCells and EnemyNumber; the actors are not placed yet.
    virtual void GameStarting(const GameState& state) = 0;
    virtual void EventHandled(const GameState& state, GameEvent event, int first = 0,
                              int second = 0) = 0;
};

// Tells the state's recorder, when it has one.
inline void RecordEvent(const GameState& state, GameEvent event, int first = 0, int second = 0) {
    if (state.Recorder) state.Recorder->EventHandled(state, event, first, second);
}
