/*
 * Each setter stores its choice and then brings the rules listener or the mixer into line with it.
 * Volume and mute set before the mixer exists are kept and applied when Listen creates it.
 */
#include "web/game/PageSound.h"

#include "game/core/GameState.h"

PageSound::~PageSound() {
    if (state_) state_->Listeners.Leave(ListenerRole::Sound, &sounds_);
}

void PageSound::SetEffectsOn(bool on) {
    sounds_.SetEffectsOn(on);
    Listen();
}

void PageSound::SetGuideOn(bool on) {
    sounds_.SetGuideOn(on);
    Listen();
}

// The sounds hear the rules only while sound or the guide is on.
void PageSound::Listen() {
    const bool wanted = sounds_.EffectsOn() || sounds_.GuideOn();
    if (wanted && !mixer_) {
        mixer_ = std::make_unique<SoundMixer>(SynthesiseClips());
        ApplyVolume();
    }
    // Registration happens only here, so a game given through HearRulesOf is heard from the next
    // SetEffectsOn or SetGuideOn call.
    if (state_) state_->Listeners.Set(ListenerRole::Sound, wanted ? &sounds_ : nullptr);
}

void PageSound::SetVolumeStep(int step) {
    if (step < 1 || step > 4) return;
    volumeStep_ = step;
    ApplyVolume();
}

void PageSound::SetMuted(bool muted) {
    muted_ = muted;
    ApplyVolume();
}

void PageSound::ApplyVolume() {
    if (!mixer_) return;
    mixer_->SetVolumeStep(muted_ ? 0 : volumeStep_);
    if (muted_) mixer_->StopAll();
}

void PageSound::Play(int clip, int delayMilliseconds) {
    if (!mixer_ || !audioRunning_ || muted_) return;
    mixer_->Start(clip, FramesFor(delayMilliseconds));
}

std::span<const std::int16_t> PageSound::Mix(int frames) {
    // Two samples per frame: 3 frames need 6, and a negative count gives an empty span.
    frames_.resize(static_cast<std::size_t>(frames > 0 ? frames : 0) * 2);
    if (mixer_)
        mixer_->Mix(frames_);
    else
        std::fill(frames_.begin(), frames_.end(), std::int16_t{0});
    // The span views frames_, so the next Mix call overwrites or invalidates it.
    return frames_;
}
