#pragma once

#include <array>

#include "game/core/GameListener.h"
#include "game/sound/GuideCue.h"
#include "game/sound/SoundEffects.h"

// Where the game's sounds go: a clip (numbered as SoundMixer's) to start after a delay.
class SoundSink {
  public:
    virtual ~SoundSink() = default;
    virtual void Play(int clip, int delayMilliseconds) = 0;
};

// Works out what the player hears from the events the rules handle: the effects when sound is
// on; when the guide is on, the guide's cue after a player tick that changed the view (a step,
// a turn, an enemy coming into view, moving in it or leaving it), and none while nothing
// changes. It listens in the sound's place of the state's listeners and changes nothing, so a
// game plays and records as it would without it.
class GameSounds : public GameListener {
  public:
    explicit GameSounds(SoundSink& sink) : sink_(sink) {}

    void SetEffectsOn(bool on) { effects_ = on; }
    // Turned on, the guide tells the view at the next player tick.
    void SetGuideOn(bool on) {
        guide_ = on;
        viewTold_ = false;
    }
    bool EffectsOn() const { return effects_; }
    bool GuideOn() const { return guide_; }
    // The pause and the resume.
    void Paused(bool paused);
    // The lives as the rules show them: heard at once, before a box the loss may open.
    void LivesShown(int lives);

    void GameStarting(const GameState& state) override;
    void EventHandled(const GameState& state, GameEvent event, int first, int second) override;
    void Paused(const GameState&, bool paused) override { Paused(paused); }

  private:
    void Effect(GameSound sound);
    void Guide(const GameState& state, bool newFloor);
    void Remember(const GameState& state);

    SoundSink& sink_;
    bool effects_ = false, guide_ = false;
    // The state after the last event; none right after a start.
    bool known_ = false;
    int x_ = 0, y_ = 0, visits_ = 0;
    // The view the guide last told and where the player stood and faced then; none right after
    // a start, so that the first tick tells it.
    bool viewTold_ = false;
    ViewReading view_;
    PlayerRecord viewFrom_{};
    int lives_ = MaxLives;
    bool lifeLost_ = false;  // since the last enemy tick
    std::array<Enemy, MaxEnemyNumber + 1> enemies_{};
};
