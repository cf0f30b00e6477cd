#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/sound/GameSounds.h"
#include "game/sound/SoundMixer.h"

struct GameState;

// The game's sound in a page: the same effects, guide and mixer as the desktop's, mixed when
// the page's audio asks for frames. Off until turned on, as on the desktop; the clips are made
// the first time sound or the guide is wanted, and nothing is started while the page's audio
// has not begun (a browser starts it only after a key or a click) or while it is muted.
class PageSound : public SoundSink {
  public:
    PageSound() = default;
    ~PageSound() override;
    // The game whose rules the sounds hear, once it exists.
    void HearRulesOf(GameState& state) { state_ = &state; }
    PageSound(const PageSound&) = delete;
    PageSound& operator=(const PageSound&) = delete;

    void SetEffectsOn(bool on);
    void SetGuideOn(bool on);
    bool EffectsOn() const { return sounds_.EffectsOn(); }
    bool GuideOn() const { return sounds_.GuideOn(); }
    // 1..4.
    void SetVolumeStep(int step);
    void SetMuted(bool muted);
    // The page's audio runs: clips are started from now on.
    void SetAudioRunning(bool running) { audioRunning_ = running; }
    void LivesShown(int lives) { sounds_.LivesShown(lives); }

    void Play(int clip, int delayMilliseconds) override;
    // The next `frames` stereo frames, silence where nothing plays.
    std::span<const std::int16_t> Mix(int frames);

  private:
    void Listen();
    void ApplyVolume();

    GameState* state_ = nullptr;
    GameSounds sounds_{*this};
    std::unique_ptr<SoundMixer> mixer_;
    std::vector<std::int16_t> frames_;
    int volumeStep_ = 4;
    bool muted_ = false, audioRunning_ = false;
};
