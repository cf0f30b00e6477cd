#include "game/sound/SoundEffects.h"

namespace {

using enum Waveform;

// {start ms, length ms, waveform, from Hz, to Hz, attack ms, loudness, pan, low-pass Hz}
constexpr Note StepNotes[] = {{0, 45, Triangle, 150, 90, 2, 0.55, 0}};
// The same footfall with a bright chirp over it.
constexpr Note NewFloorNotes[] = {{0, 45, Triangle, 150, 90, 2, 0.55, 0},
                                  {10, 60, Sine, 880, 1320, 5, 0.3, 0}};
// A dull knock: low noise over a falling square, their edges filtered off; softer than a step.
constexpr Note BumpNotes[] = {{0, 90, Noise, 900, 300, 2, 0.22, 0, 1200},
                              {0, 90, Square, 95, 55, 2, 0.18, 0, 1200}};
constexpr Note EnemyNearNotes[] = {{0, 70, Square, 196, 185, 5, 0.3, 0},
                                   {80, 70, Square, 185, 175, 5, 0.3, 0}};
constexpr Note LifeLostNotes[] = {{0, 350, Square, 440, 110, 3, 0.4, 0}};
// A rising major arpeggio, and a falling minor one.
constexpr Note FinishedNotes[] = {{0, 140, Sine, 523.25, 523.25, 5, 0.45, 0},
                                  {120, 140, Sine, 659.25, 659.25, 5, 0.45, 0},
                                  {240, 300, Sine, 783.99, 783.99, 5, 0.45, 0}};
constexpr Note DiedNotes[] = {{0, 220, Square, 392, 392, 5, 0.3, 0},
                              {200, 220, Square, 311.13, 311.13, 5, 0.3, 0},
                              {400, 500, Square, 233.08, 220, 5, 0.3, 0}};
constexpr Note PausedNotes[] = {{0, 120, Sine, 660, 440, 5, 0.4, 0}};
constexpr Note ResumedNotes[] = {{0, 120, Sine, 440, 660, 5, 0.4, 0}};

constexpr std::span<const Note> Effects[GameSoundCount] = {
    StepNotes,     NewFloorNotes, BumpNotes,   EnemyNearNotes, LifeLostNotes,
    FinishedNotes, DiedNotes,     PausedNotes, ResumedNotes};

}  // namespace

std::span<const Note> EffectNotes(GameSound sound) {
    return Effects[static_cast<int>(sound)];
}
