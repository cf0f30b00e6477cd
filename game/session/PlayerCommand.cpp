/*
 * Picks out, from everything the player can ask, the six commands that are moves, and gives the
 * rules' action for them.
 */
#include "game/session/PlayerCommand.h"

std::optional<PlayerAction> MoveOf(PlayerCommand command) {
    switch (command) {
        case PlayerCommand::StepForward:
            return PlayerAction::StepForward;
        case PlayerCommand::StepBack:
            return PlayerAction::StepBack;
        case PlayerCommand::StepLeft:
            return PlayerAction::StepLeft;
        case PlayerCommand::StepRight:
            return PlayerAction::StepRight;
        case PlayerCommand::TurnLeft:
            return PlayerAction::TurnLeft;
        case PlayerCommand::TurnRight:
            return PlayerAction::TurnRight;
        // Listed instead of left to a default, so that a compiler can warn when a command is added
        // without a case.
        case PlayerCommand::Pause:
        case PlayerCommand::Start:
        case PlayerCommand::Open:
        case PlayerCommand::GameIfNone:
        case PlayerCommand::Menu:
            break;
    }
    return std::nullopt;
}
