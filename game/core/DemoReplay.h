#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "game/core/Demo.h"
#include "game/core/DemoRecorder.h"
#include "game/core/GameView.h"

// Where a replay first went another way than the recording.
struct DemoDifference {
    enum class Kind {
        StateDiffers,      // the rules left another state after the event
        TickWhileStopped,  // a tick of a timer that the rules have stopped
        TickWhilePaused,   // a tick while the game is paused
        OutcomeDiffers,    // every event agreed, the end did not
    };
    Kind kind;
    std::size_t index;  // of the event; the event count for the outcome
    DemoEvent event;
};

// Plays a demo through the rules, event by event, and compares each step with the recording.
// The random numbers come from the generator state the demo holds; nothing depends on a
// clock or on the order of timers.
class DemoReplay {
  public:
    explicit DemoReplay(const Demo& demo) : demo_(demo) {}

    // Starts the demo's game with the demo's settings, as the recording window did.
    void Start(GameState& state, GameView& view);
    bool AtEnd() const { return next_ >= demo_.events.size(); }
    std::size_t NextIndex() const { return next_; }
    const DemoEvent& NextEvent() const { return demo_.events[next_]; }
    // Handles the next event through the rules (a pause or a resume changes nothing there).
    void Step(GameState& state, GameView& view) { Handle(state, view, demo_.events[next_]); }
    // The same for an event read from elsewhere (a file read a block at a time), in order.
    void Handle(GameState& state, GameView& view, const DemoEvent& event);
    bool Paused() const { return paused_; }

    const std::optional<DemoDifference>& FirstDifference() const { return difference_; }
    DemoOutcome Outcome(const GameState& state) const { return tally_.Outcome(state); }

  private:
    void Differs(DemoDifference::Kind kind, const DemoEvent& event);

    const Demo& demo_;
    std::size_t next_ = 0;
    bool paused_ = false;
    DemoTally tally_;
    std::optional<DemoDifference> difference_;
};

struct DemoVerdict {
    DemoOutcome outcome;  // as the replay ended
    // Nothing when every event and the outcome equal the recording.
    std::optional<DemoDifference> difference;
};

// Replays the whole demo through the rules alone, as fast as they run.
DemoVerdict VerifyDemo(const Demo& demo);
// The same for the demo file at `path`, read a block at a time, so that memory stays the same
// whatever its length; the file is checked whole before anything is replayed. `recorded` gets
// the outcome it holds. Throws DemoError when it is not a demo.
DemoVerdict VerifyDemoAt(const std::string& path, DemoOutcome& recorded);
