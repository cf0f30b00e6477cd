#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/session/SessionClock.h"

// The session's time in a test: it moves only when the test says, and each timer fires when
// the time passed reaches its period's end, in time order; the calls made later run after each
// firing, as an event loop runs them after the event at hand.
class TestClock : public SessionClock {
  public:
    struct Timer {
        const char* name;
        bool singleShot;
        std::function<void()> fired;
        bool running = false;
        int interval = 0;
        std::uint64_t due = 0;
    };

    std::uint64_t Milliseconds() override { return now_; }
    std::unique_ptr<TimerDevice> MakeTimer(const char* name, bool singleShot,
                                           std::function<void()> fired) override;
    void Later(std::function<void()> call) override { later_.push_back(std::move(call)); }

    // Time passes by `milliseconds`: every timer that comes due fires, at its time.
    void Pass(std::uint64_t milliseconds);
    // Runs the calls waiting for the event loop.
    void RunLater();
    // The timer called `name`, as the session made it (none: null).
    const Timer* Find(const char* name) const;

  private:
    std::uint64_t now_ = 1000;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::function<void()>> later_;
};
