#pragma once

#include <optional>

#include "game/core/PlayerTick.h"

// Everything the player asks of the game, whatever it comes from: the keys today, a game
// controller or another input source tomorrow. Each source turns its input into these values
// and hands them to GameWindow::Command, the one place that carries them out.
enum class PlayerCommand {
    StepForward,
    StepBack,
    StepLeft,
    StepRight,
    TurnLeft,
    TurnRight,
    Pause,  // holds the game, or lets it go on
    Start,  // START: plays the default map
    Open,   // LOAD_FILE: asks for a map and plays it
};

// The rules' move for a command that moves the player; none for the window's own commands.
std::optional<PlayerAction> MoveOf(PlayerCommand command);
