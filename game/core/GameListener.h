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

// What a listener hears from the rules: a new game on a map, then every event once the rules
// have handled it, in that order; and the game held or let go, an event of its own that the
// session (not the rules) tells. Output only: nothing here changes the game. A listener hears
// the rules from the state's list and passes nothing on to another.
class GameListener {
  public:
    virtual ~GameListener() = default;

    // The map is in MapCells and EnemyNumber; the actors are not placed yet.
    virtual void GameStarting(const GameState& state) = 0;
    virtual void EventHandled(const GameState& state, GameEvent event, int first = 0,
                              int second = 0) = 0;
    virtual void Paused(const GameState& /*state*/, bool /*paused*/) {}
};

// Tells every listener of the state, in the list's order.
inline void RecordEvent(const GameState& state, GameEvent event, int first = 0, int second = 0) {
    state.Listeners.ForEach(
        [&](GameListener& listener) { listener.EventHandled(state, event, first, second); });
}
inline void TellGameStarting(const GameState& state) {
    state.Listeners.ForEach([&](GameListener& listener) { listener.GameStarting(state); });
}
inline void TellPaused(const GameState& state, bool paused) {
    state.Listeners.ForEach([&](GameListener& listener) { listener.Paused(state, paused); });
}
