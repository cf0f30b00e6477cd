#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Demo.h"

// Counts what a demo's outcome reports, event by event, in the recording and in the replay
// alike.
class DemoTally {
  public:
    void Count(const GameState& state, GameEvent event);
    DemoOutcome Outcome(const GameState& state) const;

  private:
    std::uint32_t visits_ = 0;  // as the caption shows them
    std::int32_t visitCount_ = 0;
    bool finished_ = false;
    std::uint32_t playerTicks_ = 0, enemyTicks_ = 0;
};

// Milliseconds of the machine's steady clock, from a fixed moment.
std::uint64_t SteadyMilliseconds();

// Records the last game started into a demo: the map and the start, then each event with its
// time. Recording allocates only when the event list grows.
class DemoRecorder : public GameListener {
  public:
    // Milliseconds from any fixed moment; the recorder counts from each game's start.
    using Clock = std::function<std::uint64_t()>;
    explicit DemoRecorder(Clock clock = {});

    void GameStarting(const GameState& state) override;
    void EventHandled(const GameState& state, GameEvent event, int first, int second) override;
    // Pause and resume are recorded as events of the game.
    void Paused(const GameState& state, bool paused) override;

    bool HasGame() const { return started_; }
    // The demo so far, its outcome taken from the state as it stands.
    Demo Recorded(const GameState& state) const;

  private:
    Clock clock_;
    bool started_ = false;
    std::uint64_t origin_ = 0;
    Demo demo_;
    DemoTally tally_;
};
