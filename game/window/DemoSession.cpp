/*
 * Records games through a listener on the game state, and replays a demo by stepping through it as
 * its events fall due on the clock. Replay, the end of a hold and the wake timer all lead to
 * CatchUp, which handles what is due and sets the timer for the next event. Time held is taken
 * off, so a hold delays events without skipping them.
 */
#include "game/window/DemoSession.h"
#include "game/core/DemoFile.h"

#include <QString>
#include <algorithm>
#include <cstdio>

#include "app/ErrorTexts.h"
#include "dialogs/FileNames.h"
#include "game/core/GameState.h"
#include "mapfile/FileError.h"

DemoSession::DemoSession(GameState& state, GameView& view, Clock clock)
    : state_(state), view_(view), clock_(clock ? std::move(clock) : SteadyMilliseconds) {
    // A child, so that tests find it by its name; a member, so it goes with the session.
    wake_.setParent(this);
    wake_.setObjectName(QStringLiteral("replayTimer"));
    wake_.setTimerType(Qt::PreciseTimer);
    wake_.setSingleShot(true);
    connect(&wake_, &QTimer::timeout, this, &DemoSession::CatchUp);
}

DemoSession::~DemoSession() {
    // The state was given a plain pointer to the recorder, which is destroyed with this session.
    state_.Listeners.Leave(ListenerRole::DemoRecorder, recorder_.get());
}

void DemoSession::RecordInto(const std::string& path) {
    demoPath_ = path;
    recorder_ = std::make_unique<DemoRecorder>(clock_);
    state_.Listeners.Set(ListenerRole::DemoRecorder, recorder_.get());
}

bool DemoSession::Save() {
    if (!recorder_ || !recorder_->HasGame()) return true;
    try {
        WriteDemoFile(demoPath_, recorder_->Recorded(state_));
        demoLost_ = false;
        return true;
    } catch (const FileError& error) {
        demoLost_ = true;
        const QString name = ShownFileName(demoPath_);
        const QString reason = FileErrorReason(error);
        std::fprintf(stderr, "%s: cannot be written (%s)\n", qPrintable(name), qPrintable(reason));
        emit SaveFailed(name, reason);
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
    // Started at 1000 and held for 500 in all, a clock of 4000 gives 2500: events up to and
    // including that time are due.
    const std::int64_t now = Now() - replayStart_ - heldFor_;
    const bool wasOver = replay_->AtEnd();
    while (!replay_->AtEnd() && replay_->NextEvent().milliseconds <= now) {
        // Read before the step, after which NextEvent no longer means this event.
        const GameEvent kind = replay_->NextEvent().kind;
        replay_->Step(state_, view_);
        if (kind == GameEvent::Pause || kind == GameEvent::Resume) emit ReplayHeldChanged();
    }
    if (replay_->AtEnd()) {
        wake_.stop();
        // Later calls find the replay already over and do not announce the end again.
        if (!wasOver) emit ReplayEnded();
    } else
        // A wait longer than a timer holds (a demo may span weeks) is taken in steps.
        wake_.start(static_cast<int>(
            std::min<std::int64_t>(replay_->NextEvent().milliseconds - now, 1 << 30)));
}

void DemoSession::HoldReplay(bool held) {
    if (!replay_ || held == ReplayHeld()) return;
    if (held) {
        heldAt_ = Now();
        wake_.stop();
    } else {
        heldFor_ += Now() - *heldAt_;
        heldAt_.reset();
    }
    emit ReplayHeldChanged();
    // CatchUp returns at once while heldAt_ is set, so it must come after the reset.
    if (!held) CatchUp();
}
