/*
 * Joins the game's rules to its timers, pause, stages, demo and output. Timers run the rules on
 * the shared state, and the rules call back into the session as their view. Most of those calls go
 * straight to the output; messages, timer states and the enemy period are first fitted to the
 * pause and the demo. During a replay the session's timers stay off, and holding or resuming acts
 * on the demo instead.
 */
#include "game/session/GameSession.h"

#include "game/core/DisplayOptions.h"
#include "game/core/EnemyTick.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"

GameSession::GameSession(SessionOutput& output, SessionClock& clock, std::uint32_t seed,
                         StageProgress::Finished stageFinished)
    : output_(output),
      clock_(clock),
      playerTimer_(clock.MakeTimer("playerTimer", false, [this] { TickPlayer(); }),
                   PlayerTickPeriod, false),
      enemyTimer_(clock.MakeTimer("enemyTimer", false, [this] { TickEnemies(); }),
                  InitialEnemyPeriod, false),
      finishTimer_(clock.MakeTimer("finishTimer", false, [this] { CheckFinish(); }),
                   FinishCheckPeriod, true),
      stages_(std::move(stageFinished)),
      demos_(state_, *this, clock,
             {[this] { output_.ShowHeld(); }, [this] { output_.ShowHeld(); },
              [this](const std::string& path, const FileError& error) {
                  output_.DemoNotSaved(path, error);
              }}) {
    PrepareGame(state_, seed);
    state_.Listeners.Set(ListenerRole::StageProgress, &stages_);
}

GameSession::~GameSession() {
    // The state was given a bare pointer to stages_, so it is withdrawn before that member is
    // destroyed.
    state_.Listeners.Leave(ListenerRole::StageProgress, &stages_);
}

void GameSession::Command(PlayerCommand command) {
    // A replay takes no command that would start or change a game.
    const bool replaying = demos_.Replaying();
    switch (command) {
        case PlayerCommand::Pause:
            Held() ? Resume() : Hold();
            return;
        case PlayerCommand::Start:
            if (!replaying) output_.StartWanted();
            return;
        case PlayerCommand::Open:
            if (!replaying) output_.OpenWanted();
            return;
        case PlayerCommand::GameIfNone:
            // Asks for a game only when none is running, held or replayed, so it cannot cut one
            // short.
            if (!state_.PlayerTimerRunning && !Held() && !replaying) output_.StartWanted();
            return;
        case PlayerCommand::Menu:
            // A running game is held before the menu is asked for, so it does not go on behind the
            // menu.
            Happened(SessionEvent::PadMenu);
            output_.MenuWanted();
            return;
        default:
            break;
    }
    // Nothing moves while the game is held or a demo plays.
    if (Held() || replaying) return;
    // A command that stands for no move gives an empty result here and is dropped.
    if (const auto move = MoveOf(command)) QueueAction(state_, *move);
}

void GameSession::Happened(SessionEvent event) {
    switch (event) {
        case SessionEvent::Minimized:
            if (holdWhenMinimized_) Hold();
            break;
        case SessionEvent::Inactive:
            if (holdWhenInactive_) Hold();
            break;
        case SessionEvent::PadUnplugged:
        case SessionEvent::PadMenu:
            // Only during a game.
            if (state_.PlayerTimerRunning) Hold();
            break;
    }
}

void GameSession::Hold() {
    // No ShowHeld here: the demo session tells of the changed hold through its event, which the
    // constructor ties to ShowHeld.
    if (demos_.Replaying()) {
        demos_.HoldReplay(true);
        return;
    }
    // False when already held, so the rules are told of a pause once and not again by, say, a
    // minimized window that then turns inactive.
    if (!pause_.Hold()) return;
    TellPaused(state_, true);
    output_.ShowHeld();
}

void GameSession::Resume() {
    if (demos_.Replaying()) {
        demos_.HoldReplay(false);
        return;
    }
    if (!pause_.Resume()) return;
    TellPaused(state_, false);
    output_.ShowHeld();
}

void GameSession::Play(const std::string& path, std::optional<int> stage) {
    StartGame(state_, *this, path);
    FollowStage(stage);
}

void GameSession::PlayBytes(const MapFileContent& bytes, const std::string& shownName,
                            std::optional<int> stage) {
    StartGameOnBytes(state_, *this, bytes, shownName);
    FollowStage(stage);
}

// A game begun without a stage number leaves the stages, so that it is not followed as the stage
// played before it.
void GameSession::FollowStage(std::optional<int> stage) {
    if (stage)
        stages_.Started(*stage);
    else
        stages_.Leave();
}

// The leading :: here and in the next three methods picks the free function of the same name;
// without it the name would find the method itself.
void GameSession::ToggleMapHidden() {
    ::ToggleMapHidden(state_, *this);
}

void GameSession::SetEnemySpeed(int milliseconds) {
    ::SetEnemySpeed(state_, *this, milliseconds);
}

void GameSession::ChooseViewSize(int choice) {
    ::ChooseViewSize(state_, *this, choice);
}

void GameSession::SetViewSize(const ViewSize& size) {
    ::SetViewSize(state_, *this, size);
}

void GameSession::TickPlayer() {
    PlayerTick(state_, *this);
}

void GameSession::TickEnemies() {
    EnemyTick(state_, *this);
}

void GameSession::CheckFinish() {
    AnnounceFinish(state_, *this);
}

void GameSession::Replay(Demo demo) {
    // Comes before the timers are switched off, because letting go of a pause turns the finish
    // timer on and may restart the other two. It also ends a hold of the game while the ordinary
    // pause still answers; once demos_ replays, Resume reaches only the demo.
    Resume();
    playerTimer_.SetEnabled(false);
    enemyTimer_.SetEnabled(false);
    finishTimer_.SetEnabled(false);
    demos_.Replay(std::move(demo));
}

void GameSession::ShowMapCell(int x, int y, std::uint8_t value) {
    output_.ShowMapCell(x, y, value);
}

void GameSession::ShowMapMarker(int x, int y, int marker) {
    output_.ShowMapMarker(x, y, marker);
}

void GameSession::ShowWholeMap(const MazeGrid& cells) {
    output_.ShowWholeMap(cells);
}

void GameSession::CoverMap() {
    output_.CoverMap();
}

void GameSession::ShowMapHidden(bool hidden) {
    output_.ShowMapHidden(hidden);
}

void GameSession::ShowView(const ViewCells& cells, int bobPhase) {
    output_.ShowView(cells, bobPhase);
}

void GameSession::ShowViewSize(const ViewSize& size) {
    output_.ShowViewSize(size);
}

void GameSession::ShowCounts(int visits, int floorTotal) {
    output_.ShowCounts(visits, floorTotal);
}

void GameSession::ShowMessage(GameMessage message) {
    const bool finished = message == GameMessage::Finished;
    // With no demo in play the message is shown at once, inside the rules' call; only the offer
    // after a finish is put off.
    if (!demos_.Recording() && !demos_.Replaying()) {
        output_.ShowMessage(message);
        // The next stage is offered once the finish check that showed the box has ended.
        if (finished) clock_.Later([this] { output_.FinishBoxClosed(); });
        return;
    }
    // Recorded or replayed, the box opens once the rules have handled the event that shows
    // it, so that every event is whole in the demo and the replay's events run behind it. A
    // death ends the game: its demo is written before the box.
    clock_.Later([this, message, finished] {
        // Save does nothing when no recorder exists, as in a plain replay. If writing fails, that
        // is told through DemoNotSaved and the death message still follows.
        if (message == GameMessage::Died) demos_.Save();
        output_.ShowMessage(message);
        if (finished) output_.FinishBoxClosed();
    });
}

void GameSession::ShowTimers(bool playerRunning, bool enemyRunning) {
    // Rules run by the replay also report timer states; obeying them would let live ticks run
    // beside the demo's.
    if (demos_.Replaying()) return;  // the demo says when each tick comes
    // A game started while held is played at once. Not an event of the new game's demo: it
    // starts unheld.
    if (pause_.Resume()) output_.ShowHeld();
    // Set after the pause has let go, since resuming puts back the states the timers had when
    // held; in the other order those would overwrite the new game's.
    playerTimer_.SetEnabled(playerRunning);
    enemyTimer_.SetEnabled(enemyRunning);
}

void GameSession::ShowEnemyPeriod(int milliseconds) {
    // The enemy timer stays off during a replay, so the period the demo's events report is not
    // applied to it.
    if (demos_.Replaying()) return;
    enemyTimer_.SetInterval(milliseconds);
}

void GameSession::ShowLives(int lives, bool shown) {
    output_.ShowLives(lives, shown);
}
