#include "game/sound/GameSounds.h"

#include <cstdlib>
#include <utility>

#include "game/sound/GuideCue.h"
#include "game/sound/SoundMixer.h"

namespace {

constexpr int StepBits = 0xF, StepWaiting = 0x10;

// Within two steps of the player, around corners as through walls.
bool Near(const Enemy& enemy, const GameState& state) {
    return std::abs(enemy.X - state.Player.X) + std::abs(enemy.Y - state.Player.Y) <= 2;
}

}  // namespace

void GameSounds::Paused(bool paused) {
    Effect(paused ? GameSound::Paused : GameSound::Resumed);
}

void GameSounds::Effect(GameSound sound) {
    if (effects_) sink_.Play(static_cast<int>(sound), 0);
}

void GameSounds::LivesShown(int lives) {
    if (lives < lives_) {
        lifeLost_ = true;
        Effect(lives == 0 ? GameSound::Died : GameSound::LifeLost);
    }
    lives_ = lives;
}

void GameSounds::GameStarting(const GameState&) {
    known_ = false;
    viewTold_ = false;
}

void GameSounds::EventHandled(const GameState& state, GameEvent event, int first, int) {
    if (known_ && event == GameEvent::PlayerTick) {
        const bool moved = state.Player.X != x_ || state.Player.Y != y_;
        const bool newFloor = state.VisitCount > visits_;
        if ((first & StepWaiting) && (first & StepBits) && !moved)
            Effect(GameSound::Bump);
        else if (moved)
            Effect(newFloor ? GameSound::NewFloorStep : GameSound::Step);
        if (guide_) Guide(state, newFloor);
    } else if (event == GameEvent::PlayerTick && guide_) {
        Guide(state, false);  // the view where the game starts
    }
    if (known_ && event == GameEvent::EnemyTick && !std::exchange(lifeLost_, false)) {
        bool near = false;
        for (int i = 0; i <= state.EnemyNumber && i <= MaxEnemyNumber; ++i)
            near = near || (state.Enemies[i] != enemies_[i] && Near(state.Enemies[i], state));
        if (near) Effect(GameSound::EnemyNear);
    }
    // The finish check sets the count back to 0 when every floor cell was visited.
    if (known_ && event == GameEvent::FinishCheck && visits_ != 0 && state.VisitCount == 0)
        Effect(GameSound::Finished);
    Remember(state);
}

// The view is told again only when it changed: the player stepped or turned, or what the view
// shows (an enemy in it) changed at the tick's refresh. A tick that changed nothing is silent.
void GameSounds::Guide(const GameState& state, bool newFloor) {
    const ViewReading view = ReadView(state.ViewWindow);
    const PlayerRecord from = state.Player;  // a tick leaves no step pending
    if (viewTold_ && view == view_ && from.X == viewFrom_.X && from.Y == viewFrom_.Y &&
        from.Dir == viewFrom_.Dir)
        return;
    viewTold_ = true;
    view_ = view;
    viewFrom_ = from;
    const GuideCue cue = CueFor(view, newFloor);
    for (int i = 0; i < cue.count; ++i)
        sink_.Play(FirstGuideClip + cue.blips[i].clip, cue.blips[i].startMilliseconds);
}

void GameSounds::Remember(const GameState& state) {
    known_ = true;
    x_ = state.Player.X;
    y_ = state.Player.Y;
    visits_ = state.VisitCount;
    enemies_ = state.Enemies;
}
