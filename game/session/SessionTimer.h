#pragma once

#include <memory>

#include "game/session/SessionClock.h"

// A timer with the game's semantics: enabling a running timer does not restart it, the period
// it already has changes nothing, a new period restarts it while it runs.
class SessionTimer {
  public:
    SessionTimer(std::unique_ptr<TimerDevice> device, int milliseconds, bool enabled);
    void SetEnabled(bool enabled);
    bool Enabled() const { return device_->Running(); }
    void SetInterval(int milliseconds);
    int Interval() const { return device_->Interval(); }

  private:
    std::unique_ptr<TimerDevice> device_;
};
