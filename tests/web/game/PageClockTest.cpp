// The page's clock: the page tells the time as it passes, and the timers fire as the desktop's
// would, in time order, with the calls made later after each; a page that falls behind gets
// one tick, not a burst.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/session/SessionTimer.h"
#include "web/game/PageClock.h"

namespace {

struct Fired {
    std::vector<std::string> names;
    std::vector<std::uint64_t> times;
};

std::unique_ptr<TimerDevice> Timer(PageClock& clock, Fired& fired, const char* name,
                                   bool singleShot = false) {
    return clock.MakeTimer(name, singleShot, [&clock, &fired, name] {
        fired.names.push_back(name);
        fired.times.push_back(clock.Milliseconds());
    });
}

}  // namespace

TEST(PageClock, TimersFireInTimeOrderAndSayWhenToCallAgain) {
    PageClock clock;
    Fired fired;
    auto player = Timer(clock, fired, "player");
    auto enemies = Timer(clock, fired, "enemies");
    EXPECT_EQ(clock.Advance(0), -1);  // nothing runs
    player->Start(200);
    enemies->Start(350);
    // The page calls again when told, a few milliseconds late as a browser's timeout is.
    std::vector<int> waits;
    for (std::uint64_t now = 0; now < 710;) {
        waits.push_back(clock.Advance(now));
        now += static_cast<std::uint64_t>(waits.back()) + 3;
    }
    EXPECT_EQ(fired.names,
              (std::vector<std::string>{"player", "enemies", "player", "player", "enemies"}));
    // Each fires at its period's end on the game's time, however late the page called.
    EXPECT_EQ(fired.times, (std::vector<std::uint64_t>{200, 350, 400, 600, 700}));
    // Each wait is to the next period's end: the lateness does not shift the periods.
    EXPECT_EQ(waits, (std::vector<int>{200, 147, 47, 197, 97, 97}));
    // Time never runs back: an earlier reading changes nothing.
    const std::size_t count = fired.names.size();
    clock.Advance(100);
    EXPECT_EQ(fired.names.size(), count);
}

TEST(PageClock, APageThatFellBehindTicksOnceAndKeepsThePhase) {
    PageClock clock;
    Fired fired;
    auto player = Timer(clock, fired, "player");
    player->Start(200);
    // A throttled tab comes back after ten periods: one tick, the next on the old phase.
    EXPECT_EQ(clock.Advance(2050), 150);
    EXPECT_EQ(fired.times, (std::vector<std::uint64_t>{200}));
    clock.Advance(2200);
    EXPECT_EQ(fired.times, (std::vector<std::uint64_t>{200, 2200}));
}

TEST(PageClock, SingleShotsStopAndLaterCallsRunAfterEachFiring) {
    PageClock clock;
    std::vector<std::string> order;
    auto once = clock.MakeTimer("once", true, [&] {
        order.push_back("fired");
        clock.Later([&] { order.push_back("later"); });
    });
    auto every = clock.MakeTimer("every", false, [&] { order.push_back("every"); });
    once->Start(100);
    every->Start(100);
    clock.Later([&] { order.push_back("before"); });
    clock.Advance(100);
    EXPECT_FALSE(once->Running());
    clock.Advance(200);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "fired", "later", "every", "every"}));
}

// The session's timer rules on the page's clock: enabling a running timer does not restart it,
// a new period does.
TEST(PageClock, KeepsTheGamesTimerRules) {
    PageClock clock;
    Fired fired;
    SessionTimer timer(Timer(clock, fired, "enemies"), 1000, true);
    clock.Advance(600);
    timer.SetEnabled(true);
    timer.SetInterval(1000);
    clock.Advance(1000);
    EXPECT_EQ(fired.times, (std::vector<std::uint64_t>{1000}));
    timer.SetInterval(80);  // restarts at 1000
    clock.Advance(1100);
    EXPECT_EQ(fired.times, (std::vector<std::uint64_t>{1000, 1080}));
    timer.SetEnabled(false);
    EXPECT_EQ(clock.Advance(5000), -1);
}
