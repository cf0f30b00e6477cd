#pragma once

class SessionTimer;

// Holding the game: its timers stop, and on resuming each comes back as it was when held
// (a timer that was off stays off; the finish check always runs again).
class GamePause {
  public:
    GamePause(SessionTimer& player, SessionTimer& enemies, SessionTimer& finish)
        : player_(player), enemies_(enemies), finish_(finish) {}

    bool Held() const { return held_; }
    // Each returns whether the state changed.
    bool Hold();
    bool Resume();

  private:
    SessionTimer &player_, &enemies_, &finish_;
    bool held_ = false;
    bool playerWasRunning_ = false, enemiesWereRunning_ = false;
};
