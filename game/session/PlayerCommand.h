#pragma once

#include <optional>

#include "game/core/PlayerTick.h"

// Everything the player asks of the game, whatever it comes from: the keys, a game controller
// or another input source. Each source turns its input into these values and hands them to
// GameSession::Command, the one place that carries them out.
enum class PlayerCommand {
    StepForward,
    StepBack,
    StepLeft,
    StepRight,
    TurnLeft,
    TurnRight,
    Pause,       // holds the game, or lets it go on
    Start,       // START: plays the default map
    Open,        // LOAD_FILE: asks for a map and plays it
    GameIfNone,  // a pad's A: START, only when no game runs and nothing is held
    Menu,        // a pad's Back: the first menu opens, as F10 opens it
};

// The rules' move for a command that moves the player; none for the others.
std::optional<PlayerAction> MoveOf(PlayerCommand command);
