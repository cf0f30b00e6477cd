/*
 * Runs a recorded demo through the game's rules and finds the first place where the result departs
 * from the recording. Start must come first, then the events in order through Step or Handle,
 * which compare the state's check value after each one. A difference does not stop the replay; it
 * is kept and the rest still runs. Both verify functions drive this loop without a display, one
 * from memory and one from a file, and end in the same verdict.
 */
#include "game/core/DemoReplay.h"

#include "game/core/DemoFile.h"
#include "game/core/DisplayOptions.h"
#include "game/core/EnemyTick.h"
#include "game/core/NullGameView.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"
#include "game/core/StateFingerprint.h"

void DemoReplay::Start(GameState& state, GameView& view) {
    next_ = 0;
    paused_ = false;
    tally_ = DemoTally{};
    difference_.reset();
    state.Seed = demo_.seed;
    if (state.EnemyPeriod != static_cast<int>(demo_.enemyPeriod))
        SetEnemySpeed(state, view, static_cast<int>(demo_.enemyPeriod));
    if (const ViewSize size{demo_.viewWidth, demo_.viewHeight}; state.View != size)
        SetViewSize(state, view, size);
    // The call flips the setting, so it may run only when the two differ.
    if (state.MapHidden != demo_.mapHidden) ToggleMapHidden(state, view);
    state.WantForward = demo_.wantForward;
    state.WantLeft = demo_.wantLeft;
    state.WantRight = demo_.wantRight;
    state.WantBack = demo_.wantBack;
    state.BobPhase = demo_.bobPhase;
    // Seeded after the settings and right before the start, so that whatever the start draws comes
    // from the recorded state.
    state.Random.Seed(demo_.randomState);
    MazeGrid cells;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(demo_.map, cells, enemyNumber);
    StartGameOnMap(state, view, cells, enemyNumber);
}

// Later differences are dropped, since they often just follow from the first. The index is right
// because Handle moves next_ on only at its end.
void DemoReplay::Differs(DemoDifference::Kind kind, const DemoEvent& event) {
    if (!difference_) difference_ = DemoDifference{kind, next_, event};
}

void DemoReplay::Handle(GameState& state, GameView& view, const DemoEvent& event) {
    using Kind = DemoDifference::Kind;
    switch (event.kind) {
        case GameEvent::PlayerTick:
            if (paused_) Differs(Kind::TickWhilePaused, event);
            if (!state.PlayerTimerRunning) Differs(Kind::TickWhileStopped, event);
            // The latched move is compared before PlayerTick runs, because the tick may change the
            // state it is read from.
            if (LatchedMove(state) != event.action) Differs(Kind::StateDiffers, event);
            PlayerTick(state, view);
            break;
        case GameEvent::EnemyTick:
            if (paused_) Differs(Kind::TickWhilePaused, event);
            if (!state.EnemyTimerRunning) Differs(Kind::TickWhileStopped, event);
            EnemyTick(state, view);
            break;
        case GameEvent::FinishCheck:
            if (paused_) Differs(Kind::TickWhilePaused, event);
            AnnounceFinish(state, view);
            break;
        case GameEvent::Action:
            QueueAction(state, static_cast<PlayerAction>(event.action));
            break;
        case GameEvent::EnemySpeed:
            SetEnemySpeed(state, view, event.first);
            break;
        // A second Pause compares true with true, and a Resume while running compares false with
        // false; both count as a difference. The flag then follows the event either way.
        case GameEvent::Pause:
        case GameEvent::Resume:
            // A game is recorded from its start, unpaused, and each pause ends before the next:
            // anything else would show the replay held where the game was not.
            if (paused_ == (event.kind == GameEvent::Pause)) Differs(Kind::StateDiffers, event);
            paused_ = event.kind == GameEvent::Pause;
            break;
        case GameEvent::MapHidden:
            // The event holds the setting reached, not a flip: action 1 with the map already
            // hidden changes nothing.
            if (state.MapHidden != (event.action != 0)) ToggleMapHidden(state, view);
            break;
        case GameEvent::ViewSize:
            SetViewSize(state, view, {event.first, event.second});
            break;
    }
    tally_.Count(state, event.kind);
    if (EventCheck(state) != event.check) Differs(Kind::StateDiffers, event);
    ++next_;
}

namespace {

// The replay's verdict once every event was handled: the first difference, else the outcome's.
DemoVerdict Verdict(const DemoReplay& replay, const GameState& state, const DemoOutcome& recorded,
                    std::size_t eventCount, const DemoEvent& last) {
    DemoVerdict verdict{replay.Outcome(state), replay.FirstDifference()};
    // The outcome is compared only when the events all agreed, so an earlier and more exact
    // difference is not replaced.
    if (!verdict.difference && verdict.outcome != recorded)
        verdict.difference = DemoDifference{DemoDifference::Kind::OutcomeDiffers, eventCount, last};
    return verdict;
}

}  // namespace

DemoVerdict VerifyDemo(const Demo& demo) {
    GameState state;
    PrepareGame(state, demo.seed);
    NullGameView view;
    // The replay keeps a reference to the demo, which must outlive it.
    DemoReplay replay(demo);
    replay.Start(state, view);
    while (!replay.AtEnd())
        replay.Step(state, view);
    return Verdict(replay, state, demo.outcome, demo.events.size(),
                   demo.events.empty() ? DemoEvent{} : demo.events.back());
}

DemoVerdict VerifyDemoAt(const std::string& path, DemoOutcome& recorded) {
    // Checked whole first: a file that is no demo is refused before a single event is replayed.
    DemoEvent event;
    // Reading to the end is the whole check, as Next throws at the first fault; the events
    // themselves are discarded.
    for (DemoFileReader check(path); check.Next(event);) {
    }
    DemoFileReader file(path);
    GameState state;
    PrepareGame(state, file.Start().seed);
    NullGameView view;
    // This demo has no events in it, so AtEnd is true at once and Step has nothing to take. The
    // loop must be led by the file and go through Handle.
    DemoReplay replay(file.Start());
    replay.Start(state, view);
    DemoEvent last;
    while (file.Next(event)) {
        replay.Handle(state, view, event);
        last = event;
    }
    // Valid only now that Next has returned false.
    recorded = file.Outcome();
    return Verdict(replay, state, recorded, file.EventCount(), last);
}
