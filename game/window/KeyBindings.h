#pragma once

#include <QString>
#include <optional>

#include "game/core/PlayerTick.h"

class QKeyEvent;

// Which keys move the player. The number pad always does, with Num Lock on or off (8 forward,
// 2 back, 1 and 3 sidestep, 4 and 6 turn); the arrow keys too unless turned off, for keyboards
// without a number pad and for players whose screen reader takes the pad: Up and Down step, Left
// and Right turn, and "," and "." sidestep, as in the classic first-person games.
struct KeyBindings {
    bool arrowKeys = true;

    std::optional<PlayerAction> ActionFor(const QKeyEvent& event) const;
};

// The keys in use, for the About box and --help: one line per action.
QString DescribeKeys(const KeyBindings& bindings);
