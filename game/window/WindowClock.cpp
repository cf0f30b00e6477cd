/*
 * Backs the session's clock with Qt: WindowClock hands out QtTimerDevice objects that wrap a
 * QTimer, and posts later calls to the event loop. Timers and later calls both hang on the owner,
 * and fire only while its thread runs an event loop.
 */
#include "game/window/WindowClock.h"

#include <QTimer>

#include "game/core/DemoRecorder.h"

namespace {

class QtTimerDevice : public TimerDevice {
  public:
    // The device must be destroyed before the owner: a QObject deletes the children it still has,
    // and this timer is a member, not a heap object.
    QtTimerDevice(QObject& owner, const char* name, bool singleShot, std::function<void()> fired)
        : timer_(&owner) {
        timer_.setObjectName(QLatin1String(name));
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setSingleShot(singleShot);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(fired));
    }
    void Start(int milliseconds) override { timer_.start(milliseconds); }
    void Stop() override { timer_.stop(); }
    bool Running() const override { return timer_.isActive(); }
    int Interval() const override { return timer_.interval(); }
    void SetInterval(int milliseconds) override { timer_.setInterval(milliseconds); }

  private:
    QTimer timer_;  // a child of the owner, so that tests find it by its name
};

}  // namespace

// An empty function counts as none given, so milliseconds_ can be called without a check.
WindowClock::WindowClock(QObject& owner, Reading milliseconds)
    : owner_(owner), milliseconds_(milliseconds ? std::move(milliseconds) : SteadyMilliseconds) {}

std::unique_ptr<TimerDevice> WindowClock::MakeTimer(const char* name, bool singleShot,
                                                    std::function<void()> fired) {
    return std::make_unique<QtTimerDevice>(owner_, name, singleShot, std::move(fired));
}

void WindowClock::Later(std::function<void()> call) {
    // A zero timer runs the call after control returns to the event loop, and drops it if the
    // owner is destroyed first.
    QTimer::singleShot(0, &owner_, std::move(call));
}
