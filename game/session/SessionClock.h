#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// A timer as the machine gives it: started for a period, it calls back at each period's end
// (once, when made single-shot) until stopped. SessionTimer puts the game's rules on top.
class TimerDevice {
  public:
    virtual ~TimerDevice() = default;
    // Starts a new period of `milliseconds`, running or not.
    virtual void Start(int milliseconds) = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
    virtual int Interval() const = 0;
    // Takes the period for the next start, without starting.
    virtual void SetInterval(int milliseconds) = 0;
};

// Time and timers for the session: the window's are the machine's steady clock and Qt's
// precise timers, a test's are a clock that moves only when the test says.
class SessionClock {
  public:
    virtual ~SessionClock() = default;
    // Milliseconds from any fixed moment.
    virtual std::uint64_t Milliseconds() = 0;
    // A stopped timer called `name` (how tests find the window's) that calls `fired` at the end
    // of each period, or of the first only when `singleShot`.
    virtual std::unique_ptr<TimerDevice> MakeTimer(const char* name, bool singleShot,
                                                   std::function<void()> fired) = 0;
    // Calls `call` once the event being handled is over (the next turn of the event loop).
    virtual void Later(std::function<void()> call) = 0;
};
