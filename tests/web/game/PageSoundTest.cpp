// The page's sound: the desktop's clips through the desktop's mixer, off until turned on, and
// silent until the page's audio runs (a browser starts it only after a key or a click).
#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameListener.h"
#include "game/core/GameState.h"
#include "game/sound/SoundEffects.h"
#include "game/sound/Synthesiser.h"
#include "web/game/PageSound.h"

namespace {

// The pause as the session tells the rules' listeners, then what the page's audio pulls.
std::vector<std::int16_t> PausedAndMixed(PageSound& sound, GameState& state, int frames) {
    if (GameListener* heard = state.Listeners.In(ListenerRole::Sound)) heard->Paused(state, true);
    const auto mixed = sound.Mix(frames);
    return {mixed.begin(), mixed.end()};
}

bool Silent(const std::vector<std::int16_t>& samples) {
    for (std::int16_t sample : samples)
        if (sample != 0) return false;
    return true;
}

}  // namespace

TEST(PageSound, PlaysTheDesktopsClipOnlyOnceTurnedOnAndRunning) {
    const std::vector<std::int16_t> clip = Synthesise(EffectNotes(GameSound::Paused));
    const int frames = static_cast<int>(clip.size() / 2);
    GameState state;
    PageSound sound;
    sound.HearRulesOf(state);
    EXPECT_EQ(state.Listeners.In(ListenerRole::Sound), nullptr);  // off: the rules unheard
    EXPECT_TRUE(Silent(PausedAndMixed(sound, state, frames)));

    sound.SetEffectsOn(true);
    EXPECT_NE(state.Listeners.In(ListenerRole::Sound), nullptr);
    EXPECT_TRUE(Silent(PausedAndMixed(sound, state, frames)));  // the audio has not begun

    sound.SetAudioRunning(true);
    EXPECT_EQ(PausedAndMixed(sound, state, frames), clip);  // the loudest step: the clip as made

    // Three steps down is -18 dB, an eighth; muted is nothing.
    sound.SetVolumeStep(1);
    const std::vector<std::int16_t> quiet = PausedAndMixed(sound, state, frames);
    for (std::size_t i = 0; i < clip.size(); ++i)
        ASSERT_EQ(quiet[i], clip[i] * 32 / 256) << i;
    sound.SetMuted(true);
    EXPECT_TRUE(Silent(PausedAndMixed(sound, state, frames)));

    sound.SetEffectsOn(false);
    EXPECT_EQ(state.Listeners.In(ListenerRole::Sound), nullptr);
}
