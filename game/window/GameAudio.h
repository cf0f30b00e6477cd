#pragma once

#include <cstdint>
#include <memory>

#include "game/platform/AudioDevice.h"
#include "game/sound/GameSounds.h"
#include "game/sound/SoundMixer.h"

// The game's sound on the audio device: the clips are synthesised and the device opened the
// first time sound is wanted. Without a device the game plays on silently, told in one line
// on standard error. Timing never waits on it: a clip is handed to the mixer, which the
// device's thread plays from its next buffer on.
class GameAudio : public SoundSink {
  public:
    GameAudio() = default;
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // Opens the device once; false when there is none.
    bool Open();
    bool IsOpen() const { return device_.IsOpen(); }
    void Play(int clip, int delayMilliseconds) override;
    // 1..4; muted plays nothing until unmuted.
    void SetVolumeStep(int step);
    void SetMuted(bool muted);
    // The frames of one buffer the device asks for: the most a clip waits before it plays.
    int BufferFrames() const { return device_.BufferFrames(); }
    // The frames the device has taken so far.
    std::uint64_t FramesMixed() const;

  private:
    void ApplyVolume();

    std::unique_ptr<SoundMixer> mixer_;
    // After the mixer: closed, and so stopped, before the mixer it reads goes.
    AudioDevice device_;
    bool tried_ = false;
    int volumeStep_ = 4;
    bool muted_ = false;
};
