#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <span>
#include <string>
#include <utility>

#include "game/sound/GuideCue.h"
#include "game/sound/SoundEffects.h"
#include "game/sound/SoundMixer.h"
#include "game/sound/Synthesiser.h"

namespace {

// Frames counted from the synthesiser's definition by a separate reference (straight-line
// glide, linear attack and release, a 16-bit Galois noise register, rounding half away from
// zero): the effect, its length in frames, and some frames' left and right samples.
struct Sample {
    int frame, left, right;
};
struct Expected {
    const char* name;
    std::vector<std::int16_t> samples;
    int frames;
    std::vector<Sample> table;
};

std::vector<std::int16_t> Effect(GameSound sound) {
    return Synthesise(EffectNotes(sound));
}

int ZeroCrossings(const std::vector<std::int16_t>& samples, int from, int to) {
    int crossings = 0;
    for (int i = from + 1; i < to; ++i)
        crossings += (samples[2 * i - 2] < 0) != (samples[2 * i] < 0);
    return crossings;
}

// The share of a clip's energy (its left channel) above `hertz`, in dB, by a plain discrete
// Fourier transform.
double EnergyAboveDb(const std::vector<std::int16_t>& samples, double hertz) {
    const std::size_t n = samples.size() / 2;
    double total = 0, above = 0;
    for (std::size_t k = 1; k <= n / 2; ++k) {
        std::complex<double> sum;
        const double step = -2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        for (std::size_t i = 0; i < n; ++i)
            sum += static_cast<double>(samples[2 * i]) *
                   std::polar(1.0, step * static_cast<double>(i));
        const double energy = std::norm(sum);
        total += energy;
        if (static_cast<double>(k) * SoundSampleRate / static_cast<double>(n) > hertz)
            above += energy;
    }
    return 10 * std::log10(above / total);
}

struct Level {
    double peak, rms;  // of full scale
};
Level LevelOf(const std::vector<std::int16_t>& samples) {
    double peak = 0, squares = 0;
    for (const std::int16_t sample : samples) {
        peak = std::max(peak, std::abs(sample) / 32767.0);
        squares += (sample / 32767.0) * (sample / 32767.0);
    }
    return {peak, std::sqrt(squares / static_cast<double>(samples.size()))};
}

}  // namespace

TEST(SynthesiserTest, EffectsMatchTheReferenceSampleBySample) {
    const Note openingLeft = GuideClipNote(OpeningClip(1, false));
    const Expected cases[] = {
        {"step: a falling triangle",
         Effect(GameSound::Step),
         992,
         {{0, 0, 0}, {1, -398, -398}, {30, -2316, -2316}, {101, 5202, 5202}, {500, -7140, -7140}}},
        {"bump: noise over a square, low-passed",
         Effect(GameSound::Bump),
         1984,
         {{0, 0, 0},
          {1, 2, 2},
          {30, 3870, 3870},
          {101, -1279, -1279},
          {500, -3951, -3951},
          {997, -6714, -6714}}},
        {"pause: a falling sine",
         Effect(GameSound::Paused),
         2646,
         {{1, 22, 22}, {30, -2167, -2167}, {101, 309, 309}, {500, 307, 307}, {997, -1597, -1597}}},
        {"finished: three overlapping sines",
         Effect(GameSound::Finished),
         11907,
         {{1, 20, 20},
          {30, -3907, -3907},
          {101, 8180, 8180},
          {500, -9607, -9607},
          {997, -8704, -8704}}},
        {"guide: an opening at depth 1, on the left",
         Synthesise(std::span(&openingLeft, 1)),
         661,
         {{0, 0, 0}, {20, 3997, 400}, {101, -12558, -1256}, {333, 3295, 330}}},
    };
    for (const Expected& c : cases) {
        ASSERT_EQ(c.samples.size(), 2u * c.frames) << c.name;
        for (const Sample& s : c.table) {
            EXPECT_EQ(c.samples[2 * s.frame], s.left) << c.name << " frame " << s.frame;
            EXPECT_EQ(c.samples[2 * s.frame + 1], s.right) << c.name << " frame " << s.frame;
        }
        // Every note ends in silence: nothing clicks when the clip stops.
        EXPECT_LE(std::abs(c.samples[c.samples.size() - 2]), 400) << c.name;
    }
}

TEST(SynthesiserTest, GlidesChangeThePitchAndLoudnessStaysInRange) {
    // The pause falls from 660 Hz to 440 Hz and the resume rises: the first tenth of the pause
    // crosses zero more often than its last tenth, the resume the other way round.
    const auto paused = Effect(GameSound::Paused), resumed = Effect(GameSound::Resumed);
    const int frames = static_cast<int>(paused.size() / 2), tenth = frames / 10;
    EXPECT_GT(ZeroCrossings(paused, 0, tenth), ZeroCrossings(paused, frames - tenth, frames));
    EXPECT_LT(ZeroCrossings(resumed, 0, tenth), ZeroCrossings(resumed, frames - tenth, frames));
    // 660 Hz over a tenth of 120 ms crosses zero about 16 times.
    EXPECT_NEAR(ZeroCrossings(paused, 0, tenth), 2 * 660 * 0.012, 2);
    for (int sound = 0; sound < GameSoundCount; ++sound) {
        const auto samples = Effect(static_cast<GameSound>(sound));
        EXPECT_FALSE(samples.empty()) << sound;
        // Short: an effect never outlasts a few ticks of the player.
        EXPECT_LE(samples.size() / 2, static_cast<std::size_t>(FramesFor(1000))) << sound;
        EXPECT_EQ(samples[0], 0) << sound;
    }
}

TEST(SynthesiserTest, MixerStartsClipsAtTheirDelaysAtTheChosenVolume) {
    const std::vector<SoundClip> clips = {{1000, -1000, 2000, -2000}, {400, 400}};
    SoundMixer mixer(clips);
    std::vector<std::int16_t> out(12);
    mixer.Start(0, 1);
    mixer.Start(1, 2);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{0, 0, 1000, -1000, 2400, -1600, 0, 0, 0, 0, 0, 0}));
    // Half volume (the step 6 dB below the top) halves, silence silences; a clip played out is
    // gone.
    mixer.SetVolumeStep(3);
    mixer.Start(0);
    mixer.Mix(out);
    EXPECT_EQ(out, (std::vector<std::int16_t>{500, -500, 1000, -1000, 0, 0, 0, 0, 0, 0, 0, 0}));
    mixer.SetVolumeStep(0);
    mixer.Start(0);
    mixer.Mix(out);
    EXPECT_EQ(out, std::vector<std::int16_t>(12, 0));
    // A clip that spans two mixes goes on where it stopped; loud mixes clip, never wrap.
    mixer.SetVolumeStep(4);
    const std::vector<SoundClip> loud = {{30000, -30000, 30000, -30000}};
    SoundMixer loudMixer(loud);
    loudMixer.Start(0);
    loudMixer.Start(0, 1);
    std::vector<std::int16_t> two(2);
    loudMixer.Mix(two);
    EXPECT_EQ(two, (std::vector<std::int16_t>{30000, -30000}));
    loudMixer.Mix(two);
    EXPECT_EQ(two, (std::vector<std::int16_t>{32767, -32768}));
}

TEST(SynthesiserTest, EveryClipIsMade) {
    const auto clips = SynthesiseClips();
    ASSERT_EQ(clips.size(), static_cast<std::size_t>(FirstGuideClip + GuideClipCount));
    for (std::size_t i = 0; i < clips.size(); ++i)
        EXPECT_GT(clips[i].size(), 2u * FramesFor(20)) << i;
    // The wall ahead: nearer is higher.
    for (int depth = 1; depth < 4; ++depth)
        EXPECT_GT(GuideClipNote(WallClip(depth)).startHertz,
                  GuideClipNote(WallClip(depth + 1)).startHertz);
}

// No note clicks: each rises from silence and falls back to it over at least 2 ms, so that no
// sample leaves the straight line from silence to full scale over 2 ms at either end.
TEST(SynthesiserTest, EveryNoteRisesAndFallsOverTwoMilliseconds) {
    std::vector<std::pair<std::string, Note>> notes;
    for (int sound = 0; sound < GameSoundCount; ++sound) {
        int i = 0;
        for (const Note& note : EffectNotes(static_cast<GameSound>(sound)))
            notes.push_back(
                {"effect " + std::to_string(sound) + " note " + std::to_string(i++), note});
    }
    for (int clip = 0; clip < GuideClipCount; ++clip)
        notes.push_back({"guide clip " + std::to_string(clip), GuideClipNote(clip)});
    const int ramp = FramesFor(ShortestRampMilliseconds);
    for (auto [name, note] : notes) {
        note.startMilliseconds = 0;
        const auto samples = Synthesise(std::span(&note, 1));
        const int frames = static_cast<int>(samples.size() / 2);
        ASSERT_GT(frames, 2 * ramp) << name;
        for (int i = 0; i < ramp; ++i) {
            const int most = 32767 * i / ramp + 1;
            for (int side = 0; side < 2; ++side) {
                EXPECT_LE(std::abs(samples[2 * i + side]), most) << name << " rises at " << i;
                EXPECT_LE(std::abs(samples[2 * (frames - 1 - i) + side]), most + 32767 / ramp)
                    << name << " falls " << i << " frames before its end";
            }
        }
    }
}

// The knock of a step refused by a wall is dull and softer than a step: nothing of it above
// 6 kHz, its peak and its mean power below a step's.
TEST(SynthesiserTest, TheBumpIsADullKnockSofterThanAStep) {
    const auto bump = Effect(GameSound::Bump), step = Effect(GameSound::Step);
    EXPECT_LT(EnergyAboveDb(bump, 6000), -50);
    // Nine tenths of it under 1 kHz, as a knock.
    EXPECT_LT(EnergyAboveDb(bump, 1000), -10);
    const Level bumpLevel = LevelOf(bump), stepLevel = LevelOf(step);
    EXPECT_LT(20 * std::log10(bumpLevel.peak / stepLevel.peak), -2) << bumpLevel.peak;
    EXPECT_LT(20 * std::log10(bumpLevel.rms / stepLevel.rms), -2) << bumpLevel.rms;
}

// The four volume steps are evenly spaced in decibels: 6 dB apart, the top at the clip as made.
TEST(SynthesiserTest, VolumeStepsAreSixDecibelsApart) {
    const auto clips = SynthesiseClips();
    const int step = static_cast<int>(GameSound::Step);
    SoundMixer mixer(clips);
    std::vector<double> peaks;
    for (int volume = 1; volume <= 4; ++volume) {
        mixer.SetVolumeStep(volume);
        mixer.Start(step);
        std::vector<std::int16_t> out(clips[step].size());
        mixer.Mix(out);
        peaks.push_back(20 * std::log10(LevelOf(out).peak));
    }
    EXPECT_NEAR(peaks[3], 20 * std::log10(LevelOf(clips[step]).peak), 0.01);
    for (int volume = 1; volume < 4; ++volume)
        EXPECT_NEAR(peaks[volume] - peaks[volume - 1], 6.02, 0.1) << "step " << volume + 1;
}
