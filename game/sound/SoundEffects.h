#pragma once

#include <cstdint>
#include <span>

#include "game/sound/Synthesiser.h"

// The game's effects, each made from a few notes.
enum class GameSound : std::uint8_t {
    Step,          // a step onto floor visited before
    NewFloorStep,  // a step onto floor not yet visited
    Bump,          // a step refused by a wall
    EnemyNear,     // an enemy stepped within two cells
    LifeLost,
    Finished,
    Died,
    Paused,
    Resumed,
};
inline constexpr int GameSoundCount = 9;

std::span<const Note> EffectNotes(GameSound sound);
