#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// Every clip the game plays, synthesised once: the effects (numbered as GameSound), then the
// guide's clips.
using SoundClip = std::vector<std::int16_t>;  // stereo frames
inline constexpr int FirstGuideClip = 9;
std::vector<SoundClip> SynthesiseClips();

// Mixes the clips that play into stereo frames. Not thread-safe: the audio thread mixes while
// the owner holds it off (SDL's audio lock).
class SoundMixer {
  public:
    explicit SoundMixer(std::vector<SoundClip> clips) : clips_(std::move(clips)) {}

    // Starts a clip after `delayFrames`; when every voice is busy, the oldest gives way.
    void Start(int clip, int delayFrames = 0);
    void StopAll();
    // 0..4: silent, then the four volume steps.
    void SetVolumeStep(int step) { volumeStep_ = step; }
    int VolumeStep() const { return volumeStep_; }
    // Writes the next frames (two samples each), silence where nothing plays.
    void Mix(std::span<std::int16_t> frames);
    // Every frame mixed so far: where a clip started now begins at the earliest.
    std::uint64_t FramesMixed() const { return framesMixed_; }

  private:
    struct Voice {
        int clip = -1;
        int position = 0;  // in frames; negative while it waits to start
        std::uint64_t started = 0;
    };
    std::vector<SoundClip> clips_;
    std::array<Voice, 24> voices_{};
    std::uint64_t starts_ = 0;
    std::uint64_t framesMixed_ = 0;
    int volumeStep_ = 4;
};
