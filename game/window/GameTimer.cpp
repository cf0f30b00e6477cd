/*
 * Wraps a QTimer so that a request which changes nothing leaves the running countdown alone: the
 * rules in TimerRules.h pick the step, and the code here carries it out.
 */
#include "game/window/GameTimer.h"

#include "game/core/TimerRules.h"

GameTimer::GameTimer(int milliseconds, bool enabled) {
    // Qt's default coarse type may stray by up to 5% of the interval.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(milliseconds);
    if (enabled) timer_.start();
}

void GameTimer::SetEnabled(bool enabled) {
    switch (WhenEnabled(timer_.isActive(), enabled)) {
        case TimerStep::Start:
            timer_.start();
            break;
        case TimerStep::Stop:
            timer_.stop();
            break;
        default:
            break;
    }
}

void GameTimer::SetInterval(int milliseconds) {
    if (WhenPeriodSet(timer_.isActive(), timer_.interval(), milliseconds) == TimerStep::Restart)
        timer_.start(milliseconds);
    else if (!timer_.isActive())
        timer_.setInterval(milliseconds);  // a stopped timer only takes the new period
}
