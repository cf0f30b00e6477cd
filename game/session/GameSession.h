#pragma once

#include <cstdint>
#include <string>

#include "game/core/GameState.h"
#include "game/session/DemoSession.h"
#include "game/session/GamePause.h"
#include "game/session/PlayerCommand.h"
#include "game/session/SessionOutput.h"
#include "game/session/SessionTimer.h"
#include "game/session/StageProgress.h"

// Why the game may be held without the pause command: the front end tells these as they
// happen, and the session holds when the player asked it to (or always, for a pad unplugged
// during a game).
enum class SessionEvent {
    Minimized,     // minimised, or hidden
    Inactive,      // another program's window came to the front
    PadUnplugged,  // a game controller was unplugged
    PadMenu,       // a game controller opened a menu: held until Start, as when unplugged
};

// One game below its window, with no widget: the state, the player's, the enemies' and the
// finish check's timers, the pause, recording and replay, the stage progress and the list of
// the rules' listeners; and the one place where the player's commands arrive, from the keys,
// the pads, the front end's own events. It tells its front end what to show through a
// SessionOutput, and times everything on a SessionClock.
class GameSession : private GameView {
  public:
    // `seed` seeds the game's one generator. `stageFinished` is told a stage's result (its
    // index, time in tenths of a second and lives left) before the finish box.
    GameSession(SessionOutput& output, SessionClock& clock, std::uint32_t seed,
                StageProgress::Finished stageFinished);
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const GameState& State() const { return state_; }
    GameState& State() { return state_; }

    // What the player asks for, from any source: a move reaches the rules unless the game is
    // held or a demo plays; pause holds or resumes; start, open and the menu are asked of the
    // front end (the menu holds a running game first); a game is asked for only when none
    // runs and nothing is held.
    void Command(PlayerCommand command);
    // Something happened to the front end that may hold the game.
    void Happened(SessionEvent event);
    // Which of the front end's events hold the game (a pad unplugged always does).
    void HoldWhen(bool minimized, bool inactive) {
        holdWhenMinimized_ = minimized;
        holdWhenInactive_ = inactive;
    }

    // The pause: the timers stop, moves are ignored until resumed. In a replay, the viewer's
    // hold instead.
    bool Held() const { return pause_.Held() || demos_.ReplayHeld(); }
    // Held as the caption and the view show it: by the player, or in the demo.
    bool ShownHeld() const { return Held() || demos_.DemoPaused(); }
    void Hold();
    void Resume();

    // Starts a game on the map at `path`: throws MapFileError or MapRefusedError, in which case
    // the game in progress goes on. A stage's game is `stage`; any other leaves stage play.
    void Play(const std::string& path, std::optional<int> stage = std::nullopt);
    // The same for a map file's bytes (a page's map): a refusal names `shownName`.
    void PlayBytes(const MapFileContent& bytes, const std::string& shownName,
                   std::optional<int> stage = std::nullopt);
    const StageProgress& Stages() const { return stages_; }
    // The stages have changed: no stage is played any more.
    void LeaveStages() { stages_.Leave(); }

    // The settings that change the game as it runs.
    void ToggleMapHidden();
    void SetEnemySpeed(int milliseconds);
    void ChooseViewSize(int choice);
    void SetViewSize(const ViewSize& size);

    // The timers' work, callable directly too (tests and benchmarks tick the game themselves).
    void TickPlayer();
    void TickEnemies();
    void CheckFinish();

    // --record: every game started is recorded, the last one written to `path` when the player
    // dies and when SaveDemo is called.
    void RecordInto(const std::string& path) { demos_.RecordInto(path); }
    bool SaveDemo() { return demos_.Save(); }
    // --replay: the demo is the only source of events; no timer of the game runs, and no
    // command starts or changes a game. The pause command holds the replay.
    void Replay(Demo demo);
    const DemoSession& Demos() const { return demos_; }
    DemoSession& Demos() { return demos_; }

  private:
    // A game has started: a stage's, or one that leaves stage play.
    void FollowStage(std::optional<int> stage);
    // GameView: the rules' output, passed on to the front end; the timers, the messages and
    // the held mark are the session's to handle first.
    void ShowMapCell(int x, int y, std::uint8_t value) override;
    void ShowMapMarker(int x, int y, int marker) override;
    void ShowWholeMap(const MazeGrid& cells) override;
    void CoverMap() override;
    void ShowMapHidden(bool hidden) override;
    void ShowView(const ViewCells& cells, int bobPhase) override;
    void ShowViewSize(const ViewSize& size) override;
    void ShowCounts(int visits, int floorTotal) override;
    void ShowMessage(GameMessage message) override;
    void ShowTimers(bool playerRunning, bool enemyRunning) override;
    void ShowEnemyPeriod(int milliseconds) override;
    void ShowLives(int lives, bool shown) override;

    SessionOutput& output_;
    SessionClock& clock_;
    GameState state_;
    SessionTimer playerTimer_, enemyTimer_, finishTimer_;
    GamePause pause_{playerTimer_, enemyTimer_, finishTimer_};
    StageProgress stages_;
    DemoSession demos_;
    bool holdWhenMinimized_ = false, holdWhenInactive_ = false;
};
