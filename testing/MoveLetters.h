#pragma once

#include <optional>

#include "game/core/PlayerTick.h"

// The letters test scripts write for the player's moves: f, b, l and r step, < and > turn.
// Any other letter is no move.
inline std::optional<PlayerAction> MoveForLetter(char letter) {
    switch (letter) {
        case 'f':
            return PlayerAction::StepForward;
        case 'b':
            return PlayerAction::StepBack;
        case 'l':
            return PlayerAction::StepLeft;
        case 'r':
            return PlayerAction::StepRight;
        case '<':
            return PlayerAction::TurnLeft;
        case '>':
            return PlayerAction::TurnRight;
        default:
            return std::nullopt;
    }
}
