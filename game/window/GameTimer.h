#pragma once

#include <QTimer>

// A QTimer with the game's semantics: enabling a running timer does not restart it, the
// period it already has changes nothing, a new period restarts it while it runs.
class GameTimer {
  public:
    GameTimer(int milliseconds, bool enabled);
    void SetEnabled(bool enabled);
    bool Enabled() const { return timer_.isActive(); }
    void SetInterval(int milliseconds);
    int Interval() const { return timer_.interval(); }
    QTimer& Timer() { return timer_; }

  private:
    QTimer timer_;
};
