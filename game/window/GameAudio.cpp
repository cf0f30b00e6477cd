#include "game/window/GameAudio.h"

#include <utility>

namespace {

// About 12 ms a buffer: a clip is heard at most that long after the tick that caused it.
constexpr int FramesPerBuffer = 256;

}  // namespace

bool GameAudio::Open() {
    if (std::exchange(tried_, true)) return device_.IsOpen();
    const auto fill = [](void* audio, std::span<std::int16_t> samples) {
        static_cast<GameAudio*>(audio)->mixer_->Mix(samples);
    };
    // Made before the device opens: a device open and paused plays silence, which the mixer
    // would not count.
    mixer_ = std::make_unique<SoundMixer>(SynthesiseClips());
    if (!device_.Open(SoundSampleRate, FramesPerBuffer, fill, this)) {
        mixer_.reset();
        return false;
    }
    ApplyVolume();
    device_.Resume();
    return true;
}

void GameAudio::Play(int clip, int delayMilliseconds) {
    if (!device_.IsOpen() || muted_) return;
    device_.Lock();
    mixer_->Start(clip, FramesFor(delayMilliseconds));
    device_.Unlock();
}

std::uint64_t GameAudio::FramesMixed() const {
    if (!device_.IsOpen()) return 0;
    device_.Lock();
    const std::uint64_t frames = mixer_->FramesMixed();
    device_.Unlock();
    return frames;
}

void GameAudio::SetVolumeStep(int step) {
    volumeStep_ = step;
    ApplyVolume();
}

void GameAudio::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void GameAudio::ApplyVolume() {
    if (!device_.IsOpen()) return;
    device_.Lock();
    mixer_->SetVolumeStep(muted_ ? 0 : volumeStep_);
    if (muted_) mixer_->StopAll();
    device_.Unlock();
}
