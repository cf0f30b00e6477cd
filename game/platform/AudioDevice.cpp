/*
 * Opens an SDL output device and passes its buffer requests to the owner's fill function; a
 * nonzero device_ marks it as open, and the other methods do nothing without it.
 */
#include "game/platform/AudioDevice.h"

#include <cstdio>

#include "game/platform/SdlSubsystems.h"

AudioDevice::~AudioDevice() {
    if (device_ == 0) return;
    // The device goes before the subsystem it runs on, and its thread must have stopped using this
    // object before the members are gone.
    sdl_->CloseAudioDevice(device_);
    StopSdlSubsystem(*sdl_, SDL_INIT_AUDIO);
}

bool AudioDevice::Open(int sampleRate, int framesPerBuffer, Fill fill, void* owner) {
    // A second call keeps the running device and ignores the new arguments.
    if (device_ != 0) return true;
    sdl_ = StartSdlSubsystem(SDL_INIT_AUDIO, "no sound", true);
    if (!sdl_) return false;
    fill_ = fill;
    owner_ = owner;
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = static_cast<Uint16>(framesPerBuffer);
    wanted.callback = &AudioDevice::FillBuffer;
    // SDL keeps this address for the callback, so the object must stay in place while the device
    // is open.
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // SDL converts to what the device takes: fill always writes this format.
    device_ = sdl_->OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        std::fprintf(stderr, "mazegame: no sound: %s\n", sdl_->GetError());
        StopSdlSubsystem(*sdl_, SDL_INIT_AUDIO);
        return false;
    }
    bufferFrames_ = got.samples;
    return true;
}

void AudioDevice::Resume() {
    if (device_ != 0) sdl_->PauseAudioDevice(device_, 0);
}

void AudioDevice::Lock() const {
    if (device_ != 0) sdl_->LockAudioDevice(device_);
}

void AudioDevice::Unlock() const {
    if (device_ != 0) sdl_->UnlockAudioDevice(device_);
}

void AudioDevice::FillBuffer(void* device, std::uint8_t* stream, int bytes) {
    const auto* self = static_cast<AudioDevice*>(device);
    // Bytes become 16-bit samples: 512 stereo frames arrive as 2048 bytes and make 1024 samples.
    self->fill_(self->owner_, std::span(reinterpret_cast<std::int16_t*>(stream),
                                        static_cast<std::size_t>(bytes) / 2));
}
