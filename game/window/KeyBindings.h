#pragma once

#include <QString>
#include <optional>

#include "game/core/PlayerTick.h"

class QKeyEvent;
class QSettings;

// Which keys move the player. The number pad always does (Num Lock on: 8 forward, 2 back,
// 1 and 3 sidestep, 4 and 6 turn); the arrow keys only when asked for, for keyboards without
// a number pad: Up and Down step, Left and Right turn, and "," and "." sidestep, as in the
// classic first-person games.
struct KeyBindings {
    bool arrowKeys = false;

    // Read from the settings ("keys/arrowKeys"); absent, the number pad alone.
    static KeyBindings FromSettings(const QSettings& settings);

    std::optional<PlayerAction> ActionFor(const QKeyEvent& event) const;
};

// The keys in use, for the About box: one line per action.
QString DescribeKeys(const KeyBindings& bindings);
