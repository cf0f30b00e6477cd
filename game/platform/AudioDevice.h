#pragma once

#include <cstdint>
#include <span>

struct SdlCalls;

// An audio output through SDL, 16-bit stereo: opened paused, it asks `fill` for each buffer on
// its own thread once resumed. Lock() holds that thread off while the owner changes what fill
// reads. Without a device (or without SDL) Open fails, told in one line on standard error.
class AudioDevice {
  public:
    // Writes the next frames (two samples each).
    using Fill = void (*)(void* owner, std::span<std::int16_t> samples);

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool Open(int sampleRate, int framesPerBuffer, Fill fill, void* owner);
    bool IsOpen() const { return device_ != 0; }
    void Resume();
    void Lock() const;
    void Unlock() const;
    // The frames of one buffer the device asks for.
    int BufferFrames() const { return bufferFrames_; }

  private:
    static void FillBuffer(void* device, std::uint8_t* stream, int bytes);

    const SdlCalls* sdl_ = nullptr;  // once the device is open
    std::uint32_t device_ = 0;
    Fill fill_ = nullptr;
    void* owner_ = nullptr;
    int bufferFrames_ = 0;
};
