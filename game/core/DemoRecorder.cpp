/*
 * Builds a Demo while a game is played. GameStarting takes a snapshot of the map and settings and
 * clears what an earlier game left; EventHandled then appends one timed event with a check value
 * of the state and passes it to the tally. Recorded joins the events so far with the tally's
 * outcome. The replay uses the same tally, so a change in how it counts affects both sides of the
 * comparison.
 */
#include "game/core/DemoRecorder.h"

#include <chrono>

#include "game/core/DemoFormat.h"
#include "game/core/StateFingerprint.h"

void DemoTally::Count(const GameState& state, GameEvent event) {
    switch (event) {
        case GameEvent::PlayerTick:
            ++playerTicks_;
            // The caption changes only with a first visit, and shows the count it reached.
            if (state.VisitCount != 0) visits_ = static_cast<std::uint32_t>(state.VisitCount);
            break;
        case GameEvent::EnemyTick:
            ++enemyTicks_;
            break;
        case GameEvent::FinishCheck:
            // The check announces the end by taking the count back to 0.
            if (visitCount_ != 0 && state.VisitCount == 0) finished_ = true;
            // Needs the count left by the previous event: 57 before and 0 now means finished,
            // while 0 before and 0 now does not. The caption's 57 stays in visits_, which a zero
            // never overwrites.
            break;
        default:
            break;
    }
    visitCount_ = state.VisitCount;
}

DemoOutcome DemoTally::Outcome(const GameState& state) const {
    DemoOutcome outcome;
    outcome.visits = visits_;
    outcome.floorCells = static_cast<std::uint32_t>(state.FloorTotal);
    outcome.lives = static_cast<std::uint32_t>(state.Lives);
    outcome.finished = finished_;
    outcome.died = state.Lives == 0;
    outcome.playerTicks = playerTicks_;
    outcome.enemyTicks = enemyTicks_;
    outcome.digest = StateDigest(state);
    return outcome;
}

std::uint64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// An empty function, which is the default argument, selects the steady clock; a test can pass a
// clock of its own.
DemoRecorder::DemoRecorder(Clock clock) : clock_(clock ? std::move(clock) : SteadyMilliseconds) {}

void DemoRecorder::GameStarting(const GameState& state) {
    started_ = true;
    origin_ = clock_();
    demo_ = Demo{};
    tally_ = DemoTally{};
    demo_.map = EncodeMapFile(state.MapCells, state.EnemyNumber);
    demo_.seed = state.Seed;
    // The replay puts this generator state back just before StartGameOnMap, so the two runs agree
    // only if it is taken at that same point of the start.
    demo_.randomState = state.Random.State();
    demo_.enemyPeriod = static_cast<std::uint32_t>(state.EnemyPeriod);
    demo_.viewWidth = static_cast<std::int16_t>(state.View.Width);
    demo_.viewHeight = static_cast<std::int16_t>(state.View.Height);
    demo_.mapHidden = state.MapHidden;
    demo_.wantForward = state.WantForward;
    demo_.wantLeft = state.WantLeft;
    demo_.wantRight = state.WantRight;
    demo_.wantBack = state.WantBack;
    demo_.bobPhase = state.BobPhase;
}

void DemoRecorder::EventHandled(const GameState& state, GameEvent event, int first, int second) {
    if (!started_ || demo_.events.size() >= DemoMaxEvents) return;
    DemoEvent recorded;
    // A clock that stepped back (it should not) keeps the times in order.
    const std::uint64_t now = std::max(clock_(), origin_);
    const std::uint32_t before = demo_.events.empty() ? 0 : demo_.events.back().milliseconds;
    // With origin 1000, a last event at 500 and a clock reading 1400, the elapsed 400 is raised to
    // 500. Elapsed time is capped before it is narrowed, as a wrapped value would look like an
    // early time.
    recorded.milliseconds = std::max(
        before, static_cast<std::uint32_t>(std::min<std::uint64_t>(now - origin_, UINT32_MAX)));
    // A demo holds a day of play, as its reader accepts; a longer game keeps its first day.
    if (recorded.milliseconds > DemoMaxMilliseconds) return;
    recorded.kind = event;
    if (event == GameEvent::PlayerTick || event == GameEvent::Action ||
        event == GameEvent::MapHidden) {
        recorded.action = static_cast<std::uint8_t>(first);
    } else {
        recorded.first = static_cast<std::int16_t>(first);
        recorded.second = static_cast<std::int16_t>(second);
    }
    recorded.check = EventCheck(state);
    demo_.events.push_back(recorded);
    // Reached only for events that were kept, so the tick tallies never exceed the number of
    // events, as DecodeDemoOutcome demands.
    tally_.Count(state, event);
}

void DemoRecorder::Paused(const GameState& state, bool paused) {
    // Both values are 0, the only ones the decoder accepts for these kinds.
    EventHandled(state, paused ? GameEvent::Pause : GameEvent::Resume, 0, 0);
}

Demo DemoRecorder::Recorded(const GameState& state) const {
    Demo demo = demo_;
    demo.outcome = tally_.Outcome(state);
    return demo;
}
