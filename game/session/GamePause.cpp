/*
 * Switches the session's three timers off together and back on later, remembering which of two
 * were running.
 */
#include "game/session/GamePause.h"

#include "game/session/SessionTimer.h"

bool GamePause::Hold() {
    // A second hold would otherwise remember the stopped timers as off, and resuming would leave
    // them so.
    if (held_) return false;
    held_ = true;
    playerWasRunning_ = player_.Enabled();
    enemiesWereRunning_ = enemies_.Enabled();
    player_.SetEnabled(false);
    enemies_.SetEnabled(false);
    finish_.SetEnabled(false);
    return true;
}

bool GamePause::Resume() {
    if (!held_) return false;
    held_ = false;
    player_.SetEnabled(playerWasRunning_);
    enemies_.SetEnabled(enemiesWereRunning_);
    finish_.SetEnabled(true);
    return true;
}
