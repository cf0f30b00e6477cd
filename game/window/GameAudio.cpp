#include "game/window/GameAudio.h"

#include <cstdio>
#include <span>
#include <utility>

#include "game/window/SdlSubsystems.h"

namespace {

// About 12 ms a buffer: a clip is heard at most that long after the tick that caused it.
constexpr int FramesPerBuffer = 256;

}  // namespace

GameAudio::~GameAudio() {
    if (device_ == 0) return;
    sdl_->CloseAudioDevice(device_);
    StopSdlSubsystem(*sdl_, SDL_INIT_AUDIO);
}

bool GameAudio::Open() {
    if (std::exchange(tried_, true)) return device_ != 0;
    sdl_ = StartSdlSubsystem(SDL_INIT_AUDIO, "no sound", true);
    if (!sdl_) return false;
    mixer_ = std::make_unique<SoundMixer>(SynthesiseClips());
    SDL_AudioSpec wanted{};
    wanted.freq = SoundSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = FramesPerBuffer;
    wanted.callback = &GameAudio::FillBuffer;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // SDL converts to what the device takes: the mixer always writes this format.
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "mazegame: no sound: %s\n", sdl_->GetError());
        StopSdlSubsystem(*sdl_, SDL_INIT_AUDIO);
        return false;
    }
    bufferFrames_ = got.samples;
    ApplyVolume();
    sdl_->PauseAudioDevice(device_, 0);
    return true;
}

void GameAudio::FillBuffer(void* audio, std::uint8_t* stream, int bytes) {
    auto* self = static_cast<GameAudio*>(audio);
    self->mixer_->Mix(std::span(reinterpret_cast<std::int16_t*>(stream), bytes / 2));
}

void GameAudio::Play(int clip, int delayMilliseconds) {
    if (device_ == 0 || muted_) return;
    sdl_->LockAudioDevice(device_);
    mixer_->Start(clip, FramesFor(delayMilliseconds));
    sdl_->UnlockAudioDevice(device_);
}

std::uint64_t GameAudio::FramesMixed() const {
    if (device_ == 0) return 0;
    sdl_->LockAudioDevice(device_);
    const std::uint64_t frames = mixer_->FramesMixed();
    sdl_->UnlockAudioDevice(device_);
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
    if (device_ == 0) return;
    sdl_->LockAudioDevice(device_);
    mixer_->SetVolumeStep(muted_ ? 0 : volumeStep_);
    if (muted_) mixer_->StopAll();
    sdl_->UnlockAudioDevice(device_);
}
