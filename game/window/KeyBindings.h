#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>
#include <optional>

#include "game/session/PlayerCommand.h"

class QKeyEvent;

// One line of the key table: a key, how it is matched, and the command it gives.
struct KeyCommand {
    enum class Match {
        NumberPad,  // the key with the keypad modifier (Num Lock on or off), whatever else is held
        ArrowKeys,  // the key whatever is held, while the arrow keys are in use
        Shortcut,   // exactly this combination, as the window's shortcuts take it
    };
    QKeyCombination keys;
    Match match;
    PlayerCommand command;
};

// The keys of the game. The number pad always moves the player, with Num Lock on or off (8
// forward, 2 back, 1 and 3 sidestep, 4 and 6 turn); the arrow keys too unless turned off, for
// keyboards without a number pad and for players whose screen reader takes the pad: Up and Down
// step, Left and Right turn, and "," and "." sidestep, as in the classic first-person games. P
// or Pause holds the game, Ctrl+N or F2 starts, Ctrl+O opens a map.
extern const QList<KeyCommand> KeyTable;

// Which of the table's keys are in use.
struct KeyBindings {
    bool arrowKeys = true;

    // The command of a key that moves the player; the shortcuts are the window's actions.
    std::optional<PlayerCommand> CommandFor(const QKeyEvent& event) const;
};

// The shortcut keys of a command of the window (pause, start, open).
QList<QKeySequence> ShortcutsFor(PlayerCommand command);

// The keys in use, for the About box and --help: one line per action.
QString DescribeKeys(const KeyBindings& bindings);
