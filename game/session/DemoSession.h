#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/core/Demo.h"
#include "game/core/DemoRecorder.h"
#include "game/core/DemoReplay.h"
#include "game/session/SessionClock.h"
#include "mapfile/FileError.h"

class GameView;
struct GameState;

// The session's demo, beside its pause: with --record every game started is recorded and the
// last one written to a file; with --replay a demo is played back at its recorded pace, and the
// viewer may hold it. Time comes from the session's clock, so tests run a replay on time of
// their own; the timer only wakes the replay when the clock says the next event is due.
class DemoSession {
  public:
    // What the demo tells: the replay's shown hold changed (the viewer's, or a pause in the
    // demo), the replay handled the demo's last event, the demo could not be written.
    struct Events {
        std::function<void()> replayHeldChanged, replayEnded;
        std::function<void(const std::string& path, const FileError& error)> notSaved;
    };

    // The rules' events of `state` are recorded from it or replayed into it, shown on `view`.
    DemoSession(GameState& state, GameView& view, SessionClock& clock, Events events = {});
    ~DemoSession();

    bool Recording() const { return recorder_ != nullptr; }
    bool Replaying() const { return replay_ != nullptr; }

    // Records every game started from now on; the last is written to `path`.
    void RecordInto(const std::string& path);
    // Writes the last game's demo now; false when it failed, which is told through the events.
    bool Save();
    // The last write of the demo failed.
    bool DemoLost() const { return demoLost_; }

    // Plays `demo` from its start. The demo is the only source of events: the session runs no
    // timer of the game meanwhile.
    void Replay(Demo demo);
    bool ReplayOver() const { return replay_ && replay_->AtEnd(); }
    std::size_t NextEventIndex() const { return replay_ ? replay_->NextIndex() : 0; }
    // The viewer holds the replay (with the pause keys), or lets it go on.
    bool ReplayHeld() const { return heldAt_.has_value(); }
    void HoldReplay(bool held);
    // The replayed game is paused in the demo itself.
    bool DemoPaused() const { return replay_ && replay_->Paused(); }
    // Handles every event the clock says is due, then waits for the next.
    void CatchUp();

  private:
    std::int64_t Now() const { return static_cast<std::int64_t>(clock_.Milliseconds()); }
    static void Tell(const std::function<void()>& event) {
        if (event) event();
    }

    GameState& state_;
    GameView& view_;
    SessionClock& clock_;
    Events events_;
    std::unique_ptr<DemoRecorder> recorder_;
    std::string demoPath_;
    bool demoLost_ = false;
    Demo demo_;
    std::unique_ptr<DemoReplay> replay_;
    std::unique_ptr<TimerDevice> wake_;
    std::int64_t replayStart_ = 0;
    std::optional<std::int64_t> heldAt_;  // when the viewer held the replay
    std::int64_t heldFor_ = 0;            // how long the viewer held it, in total
};
