#pragma once

#include <functional>
#include <optional>

#include "game/core/GameListener.h"

// The stage being played and its time, as the rules tell them: the player's ticks make the
// time, and the finish check that ends the game gives the stage's result, before its box.
// Only a stage's game counts; any other game leaves stage play.
class StageProgress : public GameListener {
  public:
    // A stage finished: its index, its time in tenths of a second, and the lives left.
    using Finished = std::function<void(int stage, int tenths, int lives)>;
    explicit StageProgress(Finished finished) : finished_(std::move(finished)) {}

    // The stage's game has started (only once it did: a refused map changes nothing).
    void Started(int stage);
    // Another game has started: stage play ends.
    void Leave() { current_.reset(); }
    std::optional<int> Current() const { return current_; }

    void GameStarting(const GameState& state) override;
    void EventHandled(const GameState& state, GameEvent event, int first, int second) override;

  private:
    Finished finished_;
    std::optional<int> current_;
    int ticks_ = 0;
    int visitCount_ = 0;  // after the last event: the finish check takes it back to 0
};
