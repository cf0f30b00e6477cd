#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/session/SessionClock.h"

// The session's time in a page: the page tells the time as it passes (Advance, from its own
// timeout) and learns when to call again. Each timer fires at its period's end, in time order,
// and the calls made later run after each firing. A timer that fell more than a period behind
// (a busy page, a tab the browser throttled) fires once and keeps its phase, as a desktop timer
// does, instead of firing every period it missed at once.
class PageClock : public SessionClock {
  public:
    struct Timer {
        bool singleShot = false;
        std::function<void()> fired;
        bool running = false;
        int interval = 0;
        std::uint64_t due = 0;
    };

    std::uint64_t Milliseconds() override { return now_; }
    std::unique_ptr<TimerDevice> MakeTimer(const char* name, bool singleShot,
                                           std::function<void()> fired) override;
    void Later(std::function<void()> call) override { later_.push_back(std::move(call)); }

    // The time is now `milliseconds` (never earlier than before): every timer come due fires
    // and every call made later runs. Returns the milliseconds until the next timer is due
    // (-1: none runs).
    int Advance(std::uint64_t milliseconds);

  private:
    void RunLater();

    std::uint64_t now_ = 0;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::function<void()>> later_;
};
