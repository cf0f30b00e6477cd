#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "game/window/GameWindow.h"
#include "testing/FakeDialogs.h"
#include "testing/NamedChild.h"

// A key as the player presses it: the window's shortcuts first, then the window itself.
inline void PressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key(key), modifiers);
}

// The game window every window test starts from: shown, with scripted dialogs, its demos
// timed by a clock of the test's own (time passes only when the test says so).
struct TestGameWindow {
    explicit TestGameWindow(KeyBindings keys = {}) {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        window = std::make_unique<GameWindow>(std::move(fake), keys, [now = now] { return *now; });
        window->show();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        PressKey(*window, key, modifiers);
    }
    // The test ticks the game itself.
    void StopTimers() {
        for (const char* timer : {"playerTimer", "enemyTimer", "finishTimer"})
            Named<QTimer>(*window, timer)->stop();
    }
    // Time passes, and a replay handles what has come due, as its timer would.
    void Pass(std::uint64_t milliseconds) {
        *now += milliseconds;
        window->Demos().CatchUp();
    }
    QStringList Boxes() const {
        QStringList texts;
        for (const auto& box : dialogs->boxes)
            texts << box.text;
        return texts;
    }

    // Shared with the window's clock, which may outlive this when a test takes the window.
    std::shared_ptr<std::uint64_t> now = std::make_shared<std::uint64_t>(1000);
    FakeDialogs* dialogs;
    std::unique_ptr<GameWindow> window;
};
