/*
 * Renders notes into one clip of interleaved 16-bit stereo samples. Synthesise sizes a buffer to
 * the end of the last note, has AddNote add the notes into it as doubles, and converts to integers
 * only at the end, so overlapping notes are summed before they are clipped or rounded.
 */
#include "game/sound/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The waveform's value at `phase` (0..1 of a period), -1..1.
double WaveValue(Waveform waveform, double phase, std::uint16_t noise) {
    switch (waveform) {
        case Waveform::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Waveform::Triangle:
            return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase;
        case Waveform::Sine:
            return std::sin(2 * std::numbers::pi * phase);
        case Waveform::Noise:
            return noise & 1 ? 1.0 : -1.0;
    }
    return 0;
}

// A 16-bit Galois shift register: the same noise on every machine.
std::uint16_t NextNoise(std::uint16_t value) {
    // The bit shifted out decides whether the mask is applied: 0xACE1 is odd, so 0x5670 becomes
    // 0xE270. A value of 0 would stay 0, so the seed must not be 0.
    return static_cast<std::uint16_t>((value >> 1) ^ (-(value & 1) & 0xB400u));
}

void AddNote(std::vector<double>& mix, const Note& note) {
    const int first = FramesFor(note.startMilliseconds);
    const int frames = FramesFor(note.milliseconds);
    const int attack = std::max(1, FramesFor(note.attackMilliseconds));
    // Pan lowers the far side and never raises the near one: 0.8 gives left 0.2 and right 1 times
    // the loudness.
    const double left = note.loudness * std::min(1.0, 1 - note.pan);
    const double right = note.loudness * std::min(1.0, 1 + note.pan);
    double phase = 0;
    std::uint16_t noise = 0xACE1u;
    // The low-pass's four stages: each moves this share of the way to its input every frame.
    const double share =
        note.lowPassHertz > 0
            ? 1 - std::exp(-2 * std::numbers::pi * note.lowPassHertz / SoundSampleRate)
            : 1;
    double stages[4] = {};
    for (int i = 0; i < frames; ++i) {
        const double along = static_cast<double>(i) / frames;
        // Rises from 0 to 1 over the attack, then falls in a straight line towards 0. A note no
        // longer than its attack never reaches the second division, whose divisor could be 0.
        const double envelope = i < attack ? static_cast<double>(i) / attack
                                           : static_cast<double>(frames - i) / (frames - attack);
        double value = WaveValue(note.waveform, phase, noise) * envelope;
        if (note.lowPassHertz > 0) {
            for (double& stage : stages) {
                stage += share * (value - stage);
                value = stage;
            }
        }
        mix[2 * (first + i)] += value * left;
        mix[2 * (first + i) + 1] += value * right;
        const double hertz = note.startHertz + (note.endHertz - note.startHertz) * along;
        phase += hertz / SoundSampleRate;
        // Noise takes a new value once per period, so a note's hertz set how often it can change.
        if (phase >= 1) {
            phase -= std::floor(phase);
            noise = NextNoise(noise);
        }
    }
}

}  // namespace

std::vector<std::int16_t> Synthesise(std::span<const Note> notes) {
    int frames = 0;
    // Converts start and length separately, as AddNote does, so the last frame it writes fits the
    // buffer.
    for (const Note& note : notes)
        frames = std::max(frames, FramesFor(note.startMilliseconds) + FramesFor(note.milliseconds));
    std::vector<double> mix(2 * static_cast<std::size_t>(frames), 0.0);
    for (const Note& note : notes)
        AddNote(mix, note);
    std::vector<std::int16_t> samples(mix.size());
    // Notes that overlap are clipped at full scale rather than wrapped round.
    std::transform(mix.begin(), mix.end(), samples.begin(), [](double value) {
        return static_cast<std::int16_t>(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
    });
    return samples;
}
