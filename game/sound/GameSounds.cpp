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

void GameSounds::GameStarting(const GameState& state) {
    known_ = false;
    if (next_) next_->GameStarting(state);
}

void GameSounds::EventHandled(const GameState& state, GameEvent event, int first, int second) {
    if (next_) next_->EventHandled(state, event, first, second);
    if (known_ && event == GameEvent::PlayerTick) {
        const bool moved = state.Player.X != x_ || state.Player.Y != y_;
        const bool newFloor = state.VisitCount > visits_;
        if ((first & StepWaiting) && (first & StepBits) && !moved)
            Effect(GameSound::Bump);
        else if (moved)
            Effect(newFloor ? GameSound::NewFloorStep : GameSound::Step);
        if (guide_) {
            const GuideCue cue = CueFor(ReadView(state.ViewWindow), newFloor);
            for (int i = 0; i < cue.count; ++i)
                sink_.Play(FirstGuideClip + cue.blips[i].clip, cue.blips[i].startMilliseconds);
        }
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

void GameSounds::Remember(const GameState& state) {
    known_ = true;
    x_ = state.Player.X;
    y_ = state.Player.Y;
    visits_ = state.VisitCount;
    enemies_ = state.Enemies;
}
