#pragma once

#include <QTimer>

#include "GameHost.h"

// A QTimer with the game's semantics: enabling a running timer does not restart it.
class QtGameTimer : public GameTimer {
  public:
    QtGameTimer(int milliseconds, bool enabled);
    void SetEnabled(bool enabled) override;
    bool Enabled() const override { return timer_.isActive(); }
    void SetInterval(int milliseconds) override;
    int Interval() const override { return timer_.interval(); }
    QTimer& Timer() { return timer_; }

  private:
    QTimer timer_;
};
