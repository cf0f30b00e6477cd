#pragma once

#include <QObject>
#include <functional>

#include "game/session/SessionClock.h"

// The session's time on the machine: milliseconds from the clock given (the steady clock when
// none is), timers as Qt's precise timers, children of `owner` named as the session names them,
// and calls made later on the owner's event loop.
class WindowClock : public SessionClock {
  public:
    using Reading = std::function<std::uint64_t()>;
    explicit WindowClock(QObject& owner, Reading milliseconds = {});

    std::uint64_t Milliseconds() override { return milliseconds_(); }
    std::unique_ptr<TimerDevice> MakeTimer(const char* name, bool singleShot,
                                           std::function<void()> fired) override;
    void Later(std::function<void()> call) override;

  private:
    QObject& owner_;
    Reading milliseconds_;
};
