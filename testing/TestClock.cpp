/*
 * Simulates time for the session's timers. The clock and each timer device share one timer record:
 * the device starts and stops it, and the clock looks through the records for the next one due.
 */
#include "testing/TestClock.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

class TestTimerDevice : public TimerDevice {
  public:
    TestTimerDevice(std::shared_ptr<TestClock::Timer> timer, const std::uint64_t& now)
        : timer_(std::move(timer)), now_(now) {}
    // The clock still holds the record after the device is gone, so it must be stopped here or it
    // would keep firing.
    ~TestTimerDevice() override { timer_->running = false; }
    void Start(int milliseconds) override {
        timer_->interval = milliseconds;
        timer_->running = true;
        timer_->due = now_ + static_cast<std::uint64_t>(milliseconds);
    }
    void Stop() override { timer_->running = false; }
    bool Running() const override { return timer_->running; }
    int Interval() const override { return timer_->interval; }
    // The due time stays as it is, so a running timer uses the new period only once it next fires.
    void SetInterval(int milliseconds) override { timer_->interval = milliseconds; }

  private:
    std::shared_ptr<TestClock::Timer> timer_;
    const std::uint64_t& now_;
};

}  // namespace

std::unique_ptr<TimerDevice> TestClock::MakeTimer(const char* name, bool singleShot,
                                                  std::function<void()> fired) {
    auto timer = std::make_shared<Timer>(Timer{name, singleShot, std::move(fired)});
    timers_.push_back(timer);
    return std::make_unique<TestTimerDevice>(timer, now_);
}

void TestClock::Pass(std::uint64_t milliseconds) {
    const std::uint64_t until = now_ + milliseconds;
    for (;;) {
        Timer* next = nullptr;
        // The earliest due timer wins, and on a tie the one made first.
        for (const auto& timer : timers_)
            if (timer->running && timer->due <= until && (!next || timer->due < next->due))
                next = timer.get();
        if (!next) break;
        now_ = next->due;
        // Rescheduled before the callback, so that the callback can stop or restart its own timer.
        // A repeating timer of 40 started at 1000 fires at 1040 and 1080 during Pass(100), which
        // ends at 1100. The minimum step of 1 keeps a zero interval from looping forever.
        if (next->singleShot)
            next->running = false;
        else
            next->due += static_cast<std::uint64_t>(std::max(next->interval, 1));
        next->fired();
        RunLater();
    }
    now_ = until;
}

void TestClock::RunLater() {
    while (!later_.empty()) {
        // The batch is moved out first because a call may queue more; those run in the next round.
        const std::vector<std::function<void()>> calls = std::exchange(later_, {});
        for (const auto& call : calls)
            call();
    }
}

const TestClock::Timer* TestClock::Find(const char* name) const {
    for (const auto& timer : timers_)
        if (std::strcmp(timer->name, name) == 0) return timer.get();
    return nullptr;
}
