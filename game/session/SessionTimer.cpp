/*
 * Applies the answers of the timer rules to one owned device, whose running flag and period are
 * the only state, so no second copy can disagree with it.
 */
#include "game/session/SessionTimer.h"

#include "game/core/TimerRules.h"

SessionTimer::SessionTimer(std::unique_ptr<TimerDevice> device, int milliseconds, bool enabled)
    : device_(std::move(device)) {
    // Set even when disabled, because a later SetEnabled(true) starts with whatever period the
    // device holds.
    device_->SetInterval(milliseconds);
    if (enabled) device_->Start(milliseconds);
}

void SessionTimer::SetEnabled(bool enabled) {
    switch (WhenEnabled(device_->Running(), enabled)) {
        case TimerStep::Start:
            device_->Start(device_->Interval());
            break;
        case TimerStep::Stop:
            device_->Stop();
            break;
        default:
            break;
    }
}

void SessionTimer::SetInterval(int milliseconds) {
    if (WhenPeriodSet(device_->Running(), device_->Interval(), milliseconds) == TimerStep::Restart)
        device_->Start(milliseconds);
    else if (!device_->Running())
        device_->SetInterval(milliseconds);  // a stopped timer only takes the new period
}
