#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Sound is made at this rate, in stereo frames of two signed 16-bit samples (left, right).
inline constexpr int SoundSampleRate = 22050;

enum class Waveform : std::uint8_t { Square, Triangle, Sine, Noise };

// One note: a waveform gliding in a straight line from one pitch to another, rising linearly to
// full loudness over the attack and falling linearly to silence at its end. Noise holds each
// random value for one period of its pitch, so its pitch sets how bright it sounds. A note with
// a low-pass passes through four one-pole filters at that cutoff, which take its edges off:
// nothing is left of it an octave and more above, where a dull sound has no business.
struct Note {
    int startMilliseconds = 0;  // from the start of the effect
    int milliseconds = 0;
    Waveform waveform = Waveform::Square;
    double startHertz = 440, endHertz = 440;
    int attackMilliseconds = 0;
    double loudness = 0.5;    // 0..1 of full scale
    double pan = 0;           // -1 left .. 0 centre .. 1 right
    double lowPassHertz = 0;  // 0: none
};

// Every note rises and falls over at least this long: no click where it starts or stops.
inline constexpr int ShortestRampMilliseconds = 2;

// Frames of an effect's notes mixed, from its start to the end of its last note.
std::vector<std::int16_t> Synthesise(std::span<const Note> notes);

// The frames a span of milliseconds takes.
constexpr int FramesFor(int milliseconds) {
    return milliseconds * SoundSampleRate / 1000;
}
