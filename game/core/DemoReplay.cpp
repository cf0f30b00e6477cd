#include "game/core/DemoReplay.h"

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
    if (state.MapHidden != demo_.mapHidden) ToggleMapHidden(state, view);
    state.WantForward = demo_.wantForward;
    state.WantLeft = demo_.wantLeft;
    state.WantRight = demo_.wantRight;
    state.WantBack = demo_.wantBack;
    state.BobPhase = demo_.bobPhase;
    state.Random.Seed(demo_.randomState);
    MazeGrid cells;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(demo_.map, cells, enemyNumber);
    StartGameOnMap(state, view, cells, enemyNumber);
}

void DemoReplay::Differs(DemoDifference::Kind kind) {
    if (!difference_) difference_ = DemoDifference{kind, next_, demo_.events[next_]};
}

void DemoReplay::Step(GameState& state, GameView& view) {
    const DemoEvent& event = demo_.events[next_];
    using Kind = DemoDifference::Kind;
    switch (event.kind) {
        case GameEvent::PlayerTick:
            if (paused_) Differs(Kind::TickWhilePaused);
            if (!state.PlayerTimerRunning) Differs(Kind::TickWhileStopped);
            if (LatchedMove(state) != event.action) Differs(Kind::StateDiffers);
            PlayerTick(state, view);
            break;
        case GameEvent::EnemyTick:
            if (paused_) Differs(Kind::TickWhilePaused);
            if (!state.EnemyTimerRunning) Differs(Kind::TickWhileStopped);
            EnemyTick(state, view);
            break;
        case GameEvent::FinishCheck:
            if (paused_) Differs(Kind::TickWhilePaused);
            AnnounceFinish(state, view);
            break;
        case GameEvent::Action:
            QueueAction(state, static_cast<PlayerAction>(event.action));
            break;
        case GameEvent::EnemySpeed:
            SetEnemySpeed(state, view, event.first);
            break;
        case GameEvent::Pause:
        case GameEvent::Resume:
            paused_ = event.kind == GameEvent::Pause;
            break;
        case GameEvent::MapHidden:
            if (state.MapHidden != (event.action != 0)) ToggleMapHidden(state, view);
            break;
        case GameEvent::ViewSize:
            SetViewSize(state, view, {event.first, event.second});
            break;
    }
    tally_.Count(state, event.kind);
    if (EventCheck(state) != event.check) Differs(Kind::StateDiffers);
    ++next_;
}

DemoVerdict VerifyDemo(const Demo& demo) {
    GameState state;
    PrepareGame(state, demo.seed);
    NullGameView view;
    DemoReplay replay(demo);
    replay.Start(state, view);
    while (!replay.AtEnd())
        replay.Step(state, view);
    DemoVerdict verdict{replay.Outcome(state), replay.FirstDifference()};
    if (!verdict.difference && verdict.outcome != demo.outcome) {
        const DemoEvent last = demo.events.empty() ? DemoEvent{} : demo.events.back();
        verdict.difference =
            DemoDifference{DemoDifference::Kind::OutcomeDiffers, demo.events.size(), last};
    }
    return verdict;
}
