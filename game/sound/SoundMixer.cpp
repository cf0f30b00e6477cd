/*
 * Builds the clip table and adds the clips that play into blocks of 16-bit stereo. Start claims a
 * voice, and Mix carries it forward block by block until its clip ends and the voice is free
 * again. A voice holds an index into the table, not the samples.
 */
#include "game/sound/SoundMixer.h"

#include <algorithm>

#include "game/sound/GuideCue.h"
#include "game/sound/SoundEffects.h"

std::vector<SoundClip> SynthesiseClips() {
    std::vector<SoundClip> clips;
    for (int sound = 0; sound < GameSoundCount; ++sound)
        clips.push_back(Synthesise(EffectNotes(static_cast<GameSound>(sound))));
    // Guide clip 0 lands at index 9, which FirstGuideClip must equal.
    for (int clip = 0; clip < GuideClipCount; ++clip) {
        const Note note = GuideClipNote(clip);
        clips.push_back(Synthesise(std::span(&note, 1)));
    }
    return clips;
}

void SoundMixer::Start(int clip, int delayFrames) {
    if (clip < 0 || clip >= static_cast<int>(clips_.size())) return;
    Voice* voice =
        std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            // Free voices rank 0 and busy ones at least 2, so a busy voice is taken only when none
            // is free.
            return (a.clip >= 0 ? a.started + 1 : 0) < (b.clip >= 0 ? b.started + 1 : 0);
        });
    *voice = {clip, -delayFrames, ++starts_};
}

void SoundMixer::StopAll() {
    for (Voice& voice : voices_)
        voice.clip = -1;
}

void SoundMixer::Mix(std::span<std::int16_t> frames) {
    const int count = static_cast<int>(frames.size() / 2);
    framesMixed_ += count;
    std::fill(frames.begin(), frames.end(), std::int16_t{0});
    // Steps 6 dB apart (-18, -12, -6 and 0 dB of the clips as made), in 1/256ths: each step
    // sounds as much louder than the one below as that one than the step below it.
    const int gain = volumeStep_ > 0 ? 256 >> (4 - volumeStep_) : 0;
    for (Voice& voice : voices_) {
        if (voice.clip < 0) continue;
        const SoundClip& clip = clips_[voice.clip];
        const int length = static_cast<int>(clip.size() / 2);
        // With position -300 and a block of 512, writing begins at frame 300 with the clip's first
        // frame.
        for (int i = std::max(0, -voice.position); i < count && voice.position + i < length; ++i) {
            for (int side = 0; side < 2; ++side) {
                const int sample =
                    frames[2 * i + side] + clip[2 * (voice.position + i) + side] * gain / 256;
                frames[2 * i + side] = static_cast<std::int16_t>(std::clamp(sample, -32768, 32767));
            }
        }
        // Advances at volume 0 as well, so a clip keeps its timing when the volume comes back.
        voice.position += count;
        if (voice.position >= length) voice.clip = -1;
    }
}
