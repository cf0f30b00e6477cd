// A game controller through SDL's virtual joysticks: its buttons and stick move the player as
// the number pad's keys do, it comes and goes while playing, and unplugging it holds the game.
#include <gtest/gtest.h>

#include <SDL.h>

#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWindow>

#include "game/core/StateFingerprint.h"
#include "game/window/GamePads.h"
#include "mapfile/MapFile.h"
#include "testing/MapBuilder.h"
#include "testing/TempFolder.h"
#include "tests/support/GameWindowFixture.h"

namespace {

// The pad's buttons, in the order of their bits in the mask: a virtual pad numbers its buttons
// so.
constexpr SDL_GameControllerButton PadButtons[] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};

class GamePadTest : public ::testing::Test {
  protected:
    GamePadTest() {
        w.window->StartGamePads();
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return w.window->windowHandle()->isExposed(); }, 5000));
        // SDL's virtual pads are no device the kernel lists: SDL is started as a pad plugged in
        // starts it.
        EXPECT_TRUE(Pads().Start());
        Plug();
    }
    ~GamePadTest() override {
        if (device_ >= 0) Unplug();
    }
    GamePads& Pads() { return *w.window->findChild<GamePads*>(); }

    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 2;
        desc.nbuttons = static_cast<Uint16>(std::size(PadButtons));
        for (const auto button : PadButtons)
            desc.button_mask |= 1u << button;
        desc.axis_mask = 1u << SDL_CONTROLLER_AXIS_LEFTX | 1u << SDL_CONTROLLER_AXIS_LEFTY;
        desc.name = "test pad";
        device_ = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device_, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(device_);
        ASSERT_NE(joystick_, nullptr) << SDL_GetError();
        Pads().Pump();
    }
    void Unplug() {
        SDL_JoystickClose(joystick_);
        SDL_JoystickDetachVirtual(device_);
        device_ = -1;
        Pads().Pump();
    }
    void Press(SDL_GameControllerButton button) {
        Hold(button, true);
        Hold(button, false);
    }
    void Hold(SDL_GameControllerButton button, bool down) {
        const int index =
            static_cast<int>(std::find(std::begin(PadButtons), std::end(PadButtons), button) -
                             std::begin(PadButtons));
        SDL_JoystickSetVirtualButton(joystick_, index, down ? 1 : 0);
        Pads().Pump();
    }
    void Stick(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
        Pads().Pump();
    }
    void Play() {
        const std::string map = folder.File("open.wad");
        WriteMapFile(map, OpenField(), -1);
        w.window->StartMap(QString::fromStdString(map));
        w.StopTimers();
    }

    TempFolder folder;
    TestGameWindow w;
    int device_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// What a command left in the rules: the latched move and the facing.
std::pair<int, int> Latched(const GameState& state) {
    return {LatchedMove(state), state.Player.Dir};
}

}  // namespace

TEST_F(GamePadTest, ButtonsAndStickMoveAsTheNumberPad) {
    EXPECT_EQ(Pads().Count(), 1);
    Pads().Pump();  // a pad present is counted once, however often SDL tells of it
    EXPECT_EQ(Pads().Count(), 1);
    Play();
    GameState& state = w.window->State();
    const GameState start = state;
    struct Case {
        const char* name;
        std::function<void()> pad;
        int key;
    };
    const Case cases[] = {
        {"D-pad up", [&] { Press(SDL_CONTROLLER_BUTTON_DPAD_UP); }, Qt::Key_8},
        {"D-pad down", [&] { Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); }, Qt::Key_2},
        {"D-pad left", [&] { Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT); }, Qt::Key_4},
        {"D-pad right", [&] { Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); }, Qt::Key_6},
        {"left shoulder", [&] { Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER); }, Qt::Key_1},
        {"right shoulder", [&] { Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER); }, Qt::Key_3},
        {"stick up past half way", [&] { Stick(SDL_CONTROLLER_AXIS_LEFTY, -20000); }, Qt::Key_8},
        {"stick down", [&] { Stick(SDL_CONTROLLER_AXIS_LEFTY, 32767); }, Qt::Key_2},
        {"stick left", [&] { Stick(SDL_CONTROLLER_AXIS_LEFTX, -32768); }, Qt::Key_4},
        {"stick right", [&] { Stick(SDL_CONTROLLER_AXIS_LEFTX, 20000); }, Qt::Key_6},
    };
    for (const Case& c : cases) {
        state = start;
        w.Key(c.key, Qt::KeypadModifier);
        const auto byKey = Latched(state);
        w.window->TickPlayer();
        const QString keyCaption = w.window->windowTitle();
        const GameState afterKey = state;
        state = start;
        c.pad();
        EXPECT_EQ(Latched(state), byKey) << c.name;
        EXPECT_NE(Latched(state), Latched(start)) << c.name;
        w.window->TickPlayer();
        EXPECT_EQ(w.window->windowTitle(), keyCaption) << c.name;
        EXPECT_EQ(state.Player.X, afterKey.Player.X) << c.name;
        EXPECT_EQ(state.Player.Y, afterKey.Player.Y) << c.name;
        EXPECT_EQ(state.Player.Dir, afterKey.Player.Dir) << c.name;
        Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
        Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    }
    // Short of half way, or held past it, the stick does nothing more.
    state = start;
    Stick(SDL_CONTROLLER_AXIS_LEFTY, -10000);
    EXPECT_EQ(Latched(state), Latched(start));
    Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    Stick(SDL_CONTROLLER_AXIS_LEFTX, 31000);
    EXPECT_EQ(state.Player.Dir, Turned(start.Player.Dir, 1));
}

TEST_F(GamePadTest, StartPausesUnplugPausesAndPlugInComesBack) {
    Play();
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_TRUE(w.window->Held());
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(w.window->Held());
    Unplug();
    EXPECT_EQ(Pads().Count(), 0);
    EXPECT_TRUE(w.window->Held());
    Plug();
    EXPECT_EQ(Pads().Count(), 1);
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(w.window->Held());
    // Held, the pad moves nothing, as the keys do.
    Press(SDL_CONTROLLER_BUTTON_START);
    const auto held = Latched(w.window->State());
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(Latched(w.window->State()), held);
}

TEST_F(GamePadTest, AStartsAGameOnlyWhenNoneRunsAndBackOpensTheMenu) {
    QSignalSpy starts(Named<QAction>(*w.window, "startAction"), &QAction::triggered);
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(starts.size(), 1);  // START: no map02.wad here, so a box says so
    Play();
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(starts.size(), 1);
    Press(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(w.window->menuBar()->activeAction(),
              Named<QMenu>(*w.window, "fileMenu")->menuAction());
}

// A move held on the pad repeats exactly as its key held on the keyboard: the key's press, then
// its repeats on the keyboard's delay and interval, the player ticking every 200 ms meanwhile,
// end in the same state (the demo's digest of it) and caption.
TEST_F(GamePadTest, AMoveHeldRepeatsAsItsKeyHeld) {
    Play();
    GameState& state = w.window->State();
    state.Player = {14, 10, North};  // room for every step held, whatever the start drew
    const GameState start = state;
    const KeyRepeat repeat = Pads().Repeat();
    ASSERT_GT(repeat.interval, 0);
    constexpr int HeldFor = 1330, TickEvery = 200;
    const auto keyPress = [&](int key, bool autoRepeat) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::KeypadModifier, QString(), autoRepeat);
        QApplication::sendEvent(w.window.get(), &event);
    };
    // Each millisecond of the hold: what the source does then, then the tick if one is due.
    const auto hold = [&](const std::function<void(int)>& at) {
        state = start;
        for (int t = 0; t < HeldFor; ++t) {
            at(t);
            if (t % TickEvery == TickEvery - 1) w.window->TickPlayer();
        }
        w.window->TickPlayer();
        return std::pair(StateDigest(state), w.window->windowTitle());
    };
    struct Case {
        const char* name;
        std::function<void(bool)> pad;  // pressed or let go
        int key;
    };
    const auto button = [&](SDL_GameControllerButton b) {
        return [this, b](bool down) { Hold(b, down); };
    };
    const auto stick = [&](SDL_GameControllerAxis axis, Sint16 value) {
        return [this, axis, value](bool down) { Stick(axis, down ? value : 0); };
    };
    const Case cases[] = {
        {"D-pad up", button(SDL_CONTROLLER_BUTTON_DPAD_UP), Qt::Key_8},
        {"D-pad down", button(SDL_CONTROLLER_BUTTON_DPAD_DOWN), Qt::Key_2},
        {"D-pad left", button(SDL_CONTROLLER_BUTTON_DPAD_LEFT), Qt::Key_4},
        {"D-pad right", button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), Qt::Key_6},
        {"right shoulder", button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER), Qt::Key_3},
        {"stick up", stick(SDL_CONTROLLER_AXIS_LEFTY, -30000), Qt::Key_8},
        {"stick right", stick(SDL_CONTROLLER_AXIS_LEFTX, 20000), Qt::Key_6},
    };
    for (const Case& c : cases) {
        const auto once = hold([&](int t) {
            if (t == 0) keyPress(c.key, false);
        });
        const auto byKey = hold([&](int t) {
            if (t == 0) keyPress(c.key, false);
            if (t >= repeat.delay && (t - repeat.delay) % repeat.interval == 0)
                keyPress(c.key, true);
        });
        const std::uint64_t from = *w.now;
        const auto byPad = hold([&](int t) {
            *w.now = from + static_cast<std::uint64_t>(t);
            if (t == 0)
                c.pad(true);
            else
                Pads().Pump();
        });
        c.pad(false);
        EXPECT_EQ(byPad, byKey) << c.name;
        EXPECT_NE(byKey.first, once.first) << c.name << ": the key held did not repeat";
        // Let go, the pad moves nothing more.
        const GameState released = state;
        *w.now += static_cast<std::uint64_t>(2 * repeat.delay);
        Pads().Pump();
        EXPECT_EQ(StateDigest(state), StateDigest(released)) << c.name;
    }
}

// A menu opened from the pad: the D-pad moves through it, A chooses, B or Back closes it, and
// the game waits behind it until Start; nothing moves meanwhile.
TEST_F(GamePadTest, InAMenuThePadMovesChoosesAndClosesWhileTheGameWaits) {
    Play();
    const auto menuOpen = [&] {
        return QApplication::activePopupWidget() || w.window->menuBar()->activeAction();
    };
    QMenu* fileMenu = Named<QMenu>(*w.window, "fileMenu");
    QSignalSpy starts(Named<QAction>(*w.window, "startAction"), &QAction::triggered);
    const auto latched = Latched(w.window->State());
    Press(SDL_CONTROLLER_BUTTON_BACK);
    ASSERT_TRUE(menuOpen());
    EXPECT_TRUE(w.window->Held());
    EXPECT_FALSE(Named<QTimer>(*w.window, "enemyTimer")->isActive());
    // Down twice: LOAD_FILE, then START; the player neither turns nor steps.
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(fileMenu->activeAction(), Named<QAction>(*w.window, "startAction"));
    // Right to the settings menu and Left back: the file menu opens again, its first item
    // highlighted; the shoulder buttons do nothing here.
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(QApplication::activePopupWidget(), Named<QMenu>(*w.window, "settingsMenu"));
    Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_EQ(QApplication::activePopupWidget(), fileMenu);
    EXPECT_EQ(Latched(w.window->State()), latched);
    // A chooses what is highlighted: START (no map02.wad here, so a box says so).
    for (int i = 0; i < 4 && fileMenu->activeAction() != Named<QAction>(*w.window, "startAction");
         ++i)
        Press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    ASSERT_EQ(fileMenu->activeAction(), Named<QAction>(*w.window, "startAction"));
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(starts.size(), 1);
    EXPECT_FALSE(menuOpen());
    EXPECT_TRUE(w.window->Held());  // until Start

    // B closes the menu, as Back does; Start then lets the game go on.
    for (const auto close : {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_BACK}) {
        Press(SDL_CONTROLLER_BUTTON_BACK);
        ASSERT_TRUE(menuOpen());
        Press(close);
        EXPECT_FALSE(menuOpen()) << close;
        EXPECT_TRUE(w.window->Held()) << close;
    }
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(w.window->Held());
    // Start with a menu open closes it and resumes the game.
    Press(SDL_CONTROLLER_BUTTON_BACK);
    Press(SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(menuOpen());
    EXPECT_FALSE(w.window->Held());
    // With no menu open the D-pad plays again.
    Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_NE(Latched(w.window->State()), latched);
}
