/*
 * Runs timers on a time that moves only when Advance is called. A PageTimer is the handle its
 * holder keeps; it shares a Timer with the clock's list, which Advance searches for the earliest
 * one due. Callbacks run inside Advance with now_ at the firing's own due time, so a timer they
 * start counts from there.
 */
#include "web/game/PageClock.h"

#include <algorithm>
#include <utility>

namespace {

class PageTimer : public TimerDevice {
  public:
    PageTimer(std::shared_ptr<PageClock::Timer> timer, PageClock& clock)
        : timer_(std::move(timer)), clock_(clock) {}
    ~PageTimer() override { timer_->running = false; }
    void Start(int milliseconds) override {
        timer_->interval = milliseconds;
        timer_->running = true;
        timer_->due = clock_.Milliseconds() + static_cast<std::uint64_t>(std::max(milliseconds, 0));
    }
    void Stop() override { timer_->running = false; }
    bool Running() const override { return timer_->running; }
    int Interval() const override { return timer_->interval; }
    // A running timer keeps its due time; the new interval is first used when Advance works out
    // the next one.
    void SetInterval(int milliseconds) override { timer_->interval = milliseconds; }

  private:
    std::shared_ptr<PageClock::Timer> timer_;
    PageClock& clock_;
};

}  // namespace

std::unique_ptr<TimerDevice> PageClock::MakeTimer(const char*, bool singleShot,
                                                  std::function<void()> fired) {
    auto timer = std::make_shared<Timer>();
    timer->singleShot = singleShot;
    timer->fired = std::move(fired);
    timers_.push_back(timer);
    return std::make_unique<PageTimer>(timer, *this);
}

int PageClock::Advance(std::uint64_t milliseconds) {
    const std::uint64_t until = std::max(now_, milliseconds);
    RunLater();
    for (;;) {
        Timer* next = nullptr;
        for (const auto& timer : timers_)
            if (timer->running && timer->due <= until && (!next || timer->due < next->due))
                next = timer.get();
        if (!next) break;
        now_ = std::max(now_, next->due);
        if (next->singleShot) {
            // Cleared before the callback, which may start the timer again.
            next->running = false;
        } else {
            // The periods missed are skipped: the next end of a period after now.
            const auto period = static_cast<std::uint64_t>(std::max(next->interval, 1));
            next->due += period;
            // Due 100, period 50, until 230: 150 has passed too, so 80 / 50 * 50 + 50 more gives
            // 250.
            if (next->due <= until) next->due += (until - next->due) / period * period + period;
        }
        next->fired();
        RunLater();
    }
    now_ = until;
    std::uint64_t wait = UINT64_MAX;
    for (const auto& timer : timers_)
        if (timer->running) wait = std::min(wait, timer->due - now_);
    return wait == UINT64_MAX ? -1 : static_cast<int>(std::min<std::uint64_t>(wait, 1u << 30));
}

void PageClock::RunLater() {
    while (!later_.empty()) {
        // Taken out first, so a call that adds another leaves this list intact; the outer loop
        // runs the new one.
        const std::vector<std::function<void()>> calls = std::exchange(later_, {});
        for (const auto& call : calls)
            call();
    }
}
