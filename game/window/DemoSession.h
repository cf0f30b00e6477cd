#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/core/Demo.h"
#include "game/core/DemoRecorder.h"
#include "game/core/DemoReplay.h"

class GameView;
struct GameState;

// The window's demo, beside its pause: with --record every game started in the window is
// recorded and the last one written to a file; with --replay a demo is played back at its
// recorded pace, and the viewer may hold it. Time comes from the clock passed in, so tests
// run a replay on time of their own; the timer only wakes the replay when the clock says the
// next event is due.
class DemoSession : public QObject {
    Q_OBJECT
  public:
    // Milliseconds from any fixed moment.
    using Clock = DemoRecorder::Clock;

    // The rules' events of `state` are recorded from it or replayed into it, shown on `view`;
    // time comes from `clock`, the machine's steady clock when none is given.
    DemoSession(GameState& state, GameView& view, Clock clock = {});
    ~DemoSession() override;

    bool Recording() const { return recorder_ != nullptr; }
    bool Replaying() const { return replay_ != nullptr; }

    // Records every game started from now on; the last is written to `path`.
    void RecordInto(const std::string& path);
    // Writes the last game's demo now. A failure is told in one line on standard error,
    // "PATH: cannot be written (REASON)", and by SaveFailed; false then.
    bool Save();
    // The last write of the demo failed: the program ends with status 1.
    bool DemoLost() const { return demoLost_; }

    // Plays `demo` from its start. The demo is the only source of events: the window runs no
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

  signals:
    // The demo at `name` (as shown) could not be written, for `reason`.
    void SaveFailed(const QString& name, const QString& reason);
    // What the replay shows held has changed: the viewer's hold, or a pause in the demo.
    void ReplayHeldChanged();
    // The replay has handled the demo's last event.
    void ReplayEnded();

  private:
    std::int64_t Now() const { return static_cast<std::int64_t>(clock_()); }

    GameState& state_;
    GameView& view_;
    Clock clock_;
    std::unique_ptr<DemoRecorder> recorder_;
    std::string demoPath_;
    bool demoLost_ = false;
    Demo demo_;
    std::unique_ptr<DemoReplay> replay_;
    QTimer wake_;
    std::int64_t replayStart_ = 0;
    std::optional<std::int64_t> heldAt_;  // when the viewer held the replay
    std::int64_t heldFor_ = 0;            // how long the viewer held it, in total
};
