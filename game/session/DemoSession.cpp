/*
 * Records games through a listener on the game state, or plays a demo back by stepping its events
 * as the session clock passes their times. CatchUp drives the replay: it handles what is due and
 * sets the wake timer for the next event. It runs at the start, on each wake and when a hold is
 * released.
 */
#include "game/session/DemoSession.h"
#include "game/core/DemoFile.h"

#include <algorithm>

#include "game/core/GameState.h"

DemoSession::DemoSession(GameState& state, GameView& view, SessionClock& clock, Events events)
    : state_(state),
      view_(view),
      clock_(clock),
      events_(std::move(events)),
      wake_(clock.MakeTimer("replayTimer", true, [this] { CatchUp(); })) {}

DemoSession::~DemoSession() {
    state_.Listeners.Leave(ListenerRole::DemoRecorder, recorder_.get());
}

void DemoSession::RecordInto(const std::string& path) {
    demoPath_ = path;
    recorder_ = std::make_unique<DemoRecorder>([this] { return clock_.Milliseconds(); });
    state_.Listeners.Set(ListenerRole::DemoRecorder, recorder_.get());
}

bool DemoSession::Save() {
    // Nothing recorded yet counts as success, so callers need no check of their own.
    if (!recorder_ || !recorder_->HasGame()) return true;
    try {
        WriteDemoFile(demoPath_, recorder_->Recorded(state_));
        demoLost_ = false;
        return true;
    } catch (const FileError& error) {
        demoLost_ = true;
        if (events_.notSaved) events_.notSaved(demoPath_, error);
        return false;
    }
}

void DemoSession::Replay(Demo demo) {
    demo_ = std::move(demo);
    replay_ = std::make_unique<DemoReplay>(demo_);
    heldAt_.reset();
    heldFor_ = 0;
    replay_->Start(state_, view_);
    replayStart_ = Now();
    CatchUp();
}

void DemoSession::CatchUp() {
    if (!replay_ || heldAt_) return;
    // The demo's own time leaves out the holds: started at 1000 and held for 500 in all, a clock
    // at 4000 gives 2500, and events up to 2500 are due.
    const std::int64_t now = Now() - replayStart_ - heldFor_;
    // Keeps replayEnded from being told again when CatchUp runs on a replay already over.
    const bool wasOver = replay_->AtEnd();
    while (!replay_->AtEnd() && replay_->NextEvent().milliseconds <= now) {
        // Read before the step, after which NextEvent is a different one.
        const GameEvent kind = replay_->NextEvent().kind;
        replay_->Step(state_, view_);
        if (kind == GameEvent::Pause || kind == GameEvent::Resume) Tell(events_.replayHeldChanged);
    }
    if (replay_->AtEnd()) {
        wake_->Stop();
        if (!wasOver) Tell(events_.replayEnded);
    } else
        // A wait longer than a timer holds (a demo may span weeks) is taken in steps.
        wake_->Start(static_cast<int>(
            std::min<std::int64_t>(replay_->NextEvent().milliseconds - now, 1 << 30)));
}

void DemoSession::HoldReplay(bool held) {
    if (!replay_ || held == ReplayHeld()) return;
    if (held) {
        heldAt_ = Now();
        wake_->Stop();
    } else {
        heldFor_ += Now() - *heldAt_;
        heldAt_.reset();
    }
    Tell(events_.replayHeldChanged);
    // Holding stopped the wake timer, so this call is what sets it going again.
    if (!held) CatchUp();
}
