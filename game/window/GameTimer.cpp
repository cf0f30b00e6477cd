#include "game/window/GameTimer.h"

GameTimer::GameTimer(int milliseconds, bool enabled) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(milliseconds);
    if (enabled) timer_.start();
}

void GameTimer::SetEnabled(bool enabled) {
    if (enabled == timer_.isActive()) return;
    if (enabled)
        timer_.start();
    else
        timer_.stop();
}

void GameTimer::SetInterval(int milliseconds) {
    // QTimer restarts a running timer on a new interval, as the game wants; the same one is
    // left alone.
    if (milliseconds != timer_.interval()) timer_.setInterval(milliseconds);
}
