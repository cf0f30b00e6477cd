// What a player may ask of the game beyond its default: kept choices, holding the game, full
// screen. None of it happens unless asked for.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include "app/SettingsFile.h"
#include "app/SettingsStore.h"
#include "game/core/EnemyTick.h"
#include "game/window/GamePreferences.h"
#include "game/window/GameWindow.h"
#include "game/window/WindowPlace.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"
#include "tests/support/GameWindowFixture.h"

namespace {

// These tests run a player's settings through the chain the program uses: text in a settings file,
// read into GamePreferences, handed to a new GameWindow. Each then checks what comes out at the
// far end, such as a timer's period, the view's width, pixels, the caption or the file itself.
// Where choices are to be written back, a SettingsStore made from the same file goes to the window
// too, as a plain pointer, so the tests declare the store before the window and it is destroyed
// after it. Two plain tests beside the fixture check yes-or-no parsing and the placing of a window
// without opening one.
class PlayersChoicesTest : public ::testing::Test {
  protected:
    PlayersChoicesTest() : file(QString::fromStdString(folder.File("mazegame.conf"))) {}

    // A settings file with these lines under its groups.
    void WriteSettings(const std::string& text) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        WriteAllBytes(file.toStdString(), bytes);
    }
    // Complaints are gathered in a local string and handed out only if the caller passes somewhere
    // to put them. A test that leaves the argument out sees the values alone, so one that cares
    // about refused input has to pass a string and look at it.
    GamePreferences Read(QString* complaints = nullptr) {
        QString said;
        QTextStream stream(&said);
        const SettingsFile settings = ReadSettingsFile(file);
        GamePreferences preferences = GamePreferences::Read(settings, stream);
        stream.flush();
        if (complaints) *complaints = said;
        return preferences;
    }
    // The window is moved out of its helper, so the caller owns it and the rest of the helper goes
    // at the return. Without a store the window has the preferences but nowhere given here to
    // write a later choice.
    std::unique_ptr<GameWindow> StartedWith(const GamePreferences& preferences,
                                            SettingsStore* store = nullptr) {
        TestGameWindow started;
        started.window->UsePreferences(preferences, store);
        return std::move(started.window);
    }
    // A game on an open field, so that the timers run.
    void Play(GameWindow& window) {
        // A failed ASSERT leaves only this helper, not the test that called it, which is also why
        // the helper returns void. If the timers did not start, expect further failures in the
        // caller after the first one.
        const std::string map = folder.File("open.wad");
        WriteMapFile(map, OpenField(), 1);
        window.StartMap(QString::fromStdString(map));
        ASSERT_TRUE(Named<QTimer>(window, "playerTimer")->isActive());
    }

    // Must stay above file: members are built in the order they are declared, and the constructor
    // asks folder for the path that file holds.
    TempFolder folder;
    QString file;
};

// The window's client area as the screen shows it.
QImage Shown(GameWindow& window) {
    // Pending resizes and repaints are delivered first, or the picture could be of the layout
    // before them. The one fixed format lets two pictures be compared whole with ==, which calls
    // images of different formats unequal.
    QApplication::processEvents();
    return window.centralWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// The answer has three states, and nullopt compares unequal to false, so a word that is neither
// cannot pass for a no. Blanks around a word are ignored (\" On \" is a yes), but the whole word
// must match: \"yess\" and \"nope\" are neither.
TEST(ParseYesNo, TheUsualWordsInAnyCase) {
    for (const char* yes : {"true", "TRUE", "Yes", "on", "1", " On "})
        EXPECT_EQ(ParseYesNo(yes), true) << yes;
    for (const char* no : {"false", "No", "no", "OFF", "0"})
        EXPECT_EQ(ParseYesNo(no), false) << no;
    for (const char* neither : {"", "maybe", "2", "yess", "-1", "nope"})
        EXPECT_EQ(ParseYesNo(neither), std::nullopt) << neither;
}

// A refused value costs one complaint and leaves its own setting at the default, while its
// neighbours are still read. In \"out of range\", speed 6 is one past the highest, 5, and size -1
// is below zero, so both stay empty, yet keep=true from the same group holds. In \"garbage\",
// arrowKeys=no counts although two other values are refused.
TEST_F(PlayersChoicesTest, StoredValuesAreReadStrictly) {
    struct Case {
        const char* name;
        std::string text;
        bool keep;
        // Empty means no usable value was stored, which is not the same as a stored zero or no.
        std::optional<int> speed, size;
        std::optional<bool> mapShown;
        bool arrows;
        QStringList complaints;  // each a key named in a line of its own
    };
    const Case cases[] = {
        {"no file", "", false, {}, {}, {}, true, {}},
        {"all good",
         "[choices]\nkeep=yes\nenemySpeed=5\nviewSize=6\nmapShown=on\n[keys]\narrowKeys=1\n",
         true,
         5,
         6,
         true,
         true,
         {}},
        {"out of range",
         "[choices]\nkeep=true\nenemySpeed=6\nviewSize=-1\n",
         true,
         {},
         {},
         {},
         true,
         {"choices/enemySpeed=6", "choices/viewSize=-1"}},
        {"garbage",
         "[choices]\nkeep=sometimes\nenemySpeed=fast\n[keys]\narrowKeys=no\n",
         false,
         {},
         {},
         {},
         false,
         {"choices/keep=sometimes", "choices/enemySpeed=fast"}},
        {"not an ini file at all", "\x01\x02 garbage = = [\n", false, {}, {}, {}, true, {}},
        {"arrows not a yes or no",
         "[keys]\narrowKeys=maybe\n",
         false,
         {},
         {},
         {},
         true,
         {"keys/arrowKeys=maybe"}},
    };
    for (const Case& c : cases) {
        WriteSettings(c.text);
        QString said;
        const GamePreferences read = Read(&said);
        EXPECT_EQ(read.keepChoices, c.keep) << c.name;
        EXPECT_EQ(read.enemySpeed, c.speed) << c.name;
        EXPECT_EQ(read.viewSize, c.size) << c.name;
        EXPECT_EQ(read.mapShown, c.mapShown) << c.name;
        EXPECT_EQ(read.arrowKeys, c.arrows) << c.name;
        const QStringList lines = said.split(u'\n', Qt::SkipEmptyParts);
        EXPECT_EQ(lines.size(), c.complaints.size()) << c.name << ": " << said.toStdString();
        // The shorter length bounds the loop, so a wrong number of complaints is reported by the
        // check above and not by an index past the end. Complaints are matched by position, so the
        // expected ones must be listed in the order they are written.
        for (int i = 0; i < std::min(lines.size(), c.complaints.size()); ++i) {
            EXPECT_TRUE(lines[i].contains(c.complaints[i])) << lines[i].toStdString();
            EXPECT_TRUE(lines[i].startsWith(file)) << lines[i].toStdString();
        }
    }
}

TEST_F(PlayersChoicesTest, KeptChoicesComeBackAsIfChosenAndOnlyWhenKept) {
    GamePreferences kept;
    kept.keepChoices = true;
    kept.enemySpeed = 5;
    kept.viewSize = 1;
    kept.mapShown = true;
    const auto window = StartedWith(kept);
    EXPECT_EQ(Named<QTimer>(*window, "enemyTimer")->interval(), EnemyPeriods[5]);
    EXPECT_EQ(window->State().View.Width, 200);
    // 232 is the margin of 16, the view's 200 and another 16 between view and map.
    EXPECT_EQ(LayOutView(window->State().View).map.x(), 232);
    EXPECT_FALSE(window->State().MapHidden);
    EXPECT_FALSE(Named<QAction>(*window, "hideMapAction")->isChecked());
    // Drawn as the menus draw: the map (all wall before a game) beside the smaller view.
    EXPECT_EQ(window->Canvas().pixel(232, 5), window->Canvas().pixel(232 + 8 * 28, 5 + 8 * 20));
    // Two equal pixels would also be found if both were this blue, so the colour is checked as
    // well.
    EXPECT_NE(window->Canvas().pixel(232, 5), qRgb(0, 0, 255));
    EXPECT_TRUE(Named<QAction>(*window, "keepChoicesAction")->isChecked());

    // The same values with keeping switched off: they are still in the preferences, but the window
    // must start from its defaults.
    GamePreferences notKept = kept;
    notKept.keepChoices = false;
    const auto byDefault = StartedWith(notKept);
    EXPECT_EQ(Named<QTimer>(*byDefault, "enemyTimer")->interval(), 1000);
    EXPECT_EQ(byDefault->State().View.Width, 300);
    EXPECT_TRUE(byDefault->State().MapHidden);

    // The full window comes back at the client's size.
    kept.viewSize = 6;
    // Size 6 has no fixed width. It is whatever the client area leaves after 16 pixels on each
    // side, hence the 32.
    const auto full = StartedWith(kept);
    EXPECT_EQ(full->State().View.Width, full->ClientSize().width() - 32);
}

TEST_F(PlayersChoicesTest, ChoicesAreWrittenOnlyWhileKeepingIsOn) {
    SettingsStore store{ReadSettingsFile(file)};
    const auto window = StartedWith({}, &store);
    // The map starts hidden, so triggering the hide item once shows it. That is why MapShown is
    // expected to be \"true\" further down.
    Named<QAction>(*window, "enemySpeedAction3")->trigger();
    Named<QAction>(*window, "hideMapAction")->trigger();
    EXPECT_FALSE(store.Contains(GameSettingKeys::EnemySpeed));
    EXPECT_FALSE(store.Contains(GameSettingKeys::MapShown));

    // Switching keeping on writes the choices already made, speed 3 and the shown map, not just
    // later ones. The view size has not been chosen yet, so its key stays out until the next step
    // picks one.
    Named<QAction>(*window, "keepChoicesAction")->trigger();  // keeps what is chosen now
    EXPECT_EQ(store.Value(GameSettingKeys::KeepChoices).toString(), "true");
    EXPECT_EQ(store.Value(GameSettingKeys::EnemySpeed).toInt(), 3);
    EXPECT_EQ(store.Value(GameSettingKeys::MapShown).toString(), "true");
    EXPECT_FALSE(store.Contains(GameSettingKeys::ViewSize));
    Named<QAction>(*window, "viewSizeAction6")->trigger();
    EXPECT_EQ(store.Value(GameSettingKeys::ViewSize).toInt(), 6);

    // Switching keeping off records that, but does not erase what was kept: speed 0 is chosen
    // afterwards and the store still says 3.
    Named<QAction>(*window, "keepChoicesAction")->trigger();
    Named<QAction>(*window, "enemySpeedAction0")->trigger();
    EXPECT_EQ(store.Value(GameSettingKeys::KeepChoices).toString(), "false");
    EXPECT_EQ(store.Value(GameSettingKeys::EnemySpeed).toInt(), 3);

    // The two hold rules are settings in their own right and are written even though keeping is
    // off at this point. The check goes through Read, so it passes only if the values reached the
    // file and not just the store.
    Named<QAction>(*window, "holdWhenMinimizedAction")->trigger();
    Named<QAction>(*window, "holdWhenInactiveAction")->trigger();
    // Written as each changed, as the file now says.
    const GamePreferences read = Read();
    EXPECT_TRUE(read.holdWhenMinimized);
    EXPECT_TRUE(read.holdWhenInactive);
    EXPECT_FALSE(read.keepChoices);
}

TEST_F(PlayersChoicesTest, PauseStopsEveryTimerAndResumesWithTheirPeriods) {
    const auto window = StartedWith({});
    Play(*window);
    // A speed is picked before pausing, so that the resumed enemy timer has a chosen period to
    // come back with.
    Named<QAction>(*window, "enemySpeedAction4")->trigger();
    const QString caption = window->windowTitle();
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        PressKey(*window, key, modifiers);
    };
    // Either key must both hold and resume, so the whole cycle is run once with each. The caption
    // is compared with the one saved before the first hold, which also shows that the mark is not
    // left behind or added twice.
    for (const int key : {int(Qt::Key_P), int(Qt::Key_Pause)}) {
        press(key);
        EXPECT_TRUE(window->Held());
        EXPECT_FALSE(Named<QTimer>(*window, "playerTimer")->isActive());
        EXPECT_FALSE(Named<QTimer>(*window, "enemyTimer")->isActive());
        EXPECT_FALSE(Named<QTimer>(*window, "finishTimer")->isActive());
        EXPECT_EQ(window->windowTitle(), caption + " [一時停止中]");
        GameState& state = window->State();
        const int facing = state.Player.Dir;
        // While held, the keypad must neither ask for a step forward nor turn the player.
        // Otherwise the move would be waiting when the game resumes.
        press(Qt::Key_8, Qt::KeypadModifier);
        press(Qt::Key_4, Qt::KeypadModifier);
        EXPECT_FALSE(state.WantForward);
        EXPECT_EQ(state.Player.Dir, facing);
        press(key);
        EXPECT_FALSE(window->Held());
        EXPECT_TRUE(Named<QTimer>(*window, "playerTimer")->isActive());
        EXPECT_TRUE(Named<QTimer>(*window, "enemyTimer")->isActive());
        EXPECT_TRUE(Named<QTimer>(*window, "finishTimer")->isActive());
        EXPECT_EQ(Named<QTimer>(*window, "playerTimer")->interval(), 200);
        EXPECT_EQ(Named<QTimer>(*window, "enemyTimer")->interval(), EnemyPeriods[4]);
        EXPECT_EQ(window->windowTitle(), caption);
    }
    // A new game while held is played at once.
    press(Qt::Key_P);
    Play(*window);
    EXPECT_FALSE(window->Held());

    // In English, the mark is English too.
    QTranslator english;
    // The translator applies to the whole application, so it is in place just around Hold, and the
    // caption is copied before it is taken out again.
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    QCoreApplication::installTranslator(&english);
    window->Hold();
    const QString held = window->windowTitle();
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(held.endsWith(" [paused]")) << held.toStdString();
}

TEST_F(PlayersChoicesTest, TheGameHoldsItselfOnlyByTheRulesTheUserSet) {
    struct Case {
        const char* name;
        bool minimized, inactive;  // the rules
        bool heldByMinimizing, heldByLeaving;
    };
    // Each rule is tried against both events, so a rule that answers to the wrong one shows up:
    // with only the minimizing rule set, leaving must not hold the game, and the other way round.
    for (const Case c :
         {Case{"no rule", false, false, false, false}, Case{"minimized", true, false, true, false},
          Case{"left for another program", false, true, false, true}}) {
        GamePreferences rules;
        rules.holdWhenMinimized = c.minimized;
        rules.holdWhenInactive = c.inactive;
        const auto window = StartedWith(rules);
        Play(*window);
        window->activateWindow();
        // The window has to be the active one before it can be left, so it is activated here and
        // once more after it is restored.
        QApplication::setActiveWindow(window.get());
        window->showMinimized();
        QApplication::processEvents();
        EXPECT_EQ(window->Held(), c.heldByMinimizing) << c.name;
        // Clears a hold caused by minimizing, so that the last check sees only what leaving did.
        // With no rule set the game is not held here, and the call must change nothing.
        window->Resume();
        window->showNormal();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        EXPECT_FALSE(window->Held()) << c.name;
        // No active window in this application is how Qt sees the user switch to another program.
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        EXPECT_EQ(window->Held(), c.heldByLeaving) << c.name;
    }
}

TEST_F(PlayersChoicesTest, FullScreenTogglesAndAFullWindowViewFollowsIt) {
    const auto window = StartedWith({});
    Named<QAction>(*window, "viewSizeAction6")->trigger();
    const int before = window->State().View.Width;
    PressKey(*window, Qt::Key_Escape);  // Esc leaves full screen only
    EXPECT_FALSE(window->isFullScreen());
    PressKey(*window, Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen());
    // Two rounds, so that events posted while the first one handles the new window state are
    // delivered too before the width is read.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window->State().View.Width, window->ClientSize().width() - 32);
    PressKey(*window, Qt::Key_Escape);
    EXPECT_FALSE(window->isFullScreen());
    PressKey(*window, Qt::Key_Return, Qt::AltModifier);
    EXPECT_TRUE(window->isFullScreen());
    // Enter on the keypad carries the keypad modifier as well, so Alt has to be recognised beside
    // another modifier and not as the only one.
    PressKey(*window, Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier);
    EXPECT_FALSE(window->isFullScreen());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window->State().View.Width, before);
}

TEST_F(PlayersChoicesTest, PauseMarksTheViewInEverySizeAndResumingGivesItBack) {
    const auto window = StartedWith({});
    Play(*window);
    // What the screen shows held against what it showed before: outside the view the same;
    // inside, every pixel darker (or black already) but for the words in the middle, light
    // where the view was not.
    const auto expectMarked = [&](const QImage& shown, const QImage& before, const char* when) {
        const QRect view(16, 16, window->State().View.Width, window->State().View.Height);
        // Pictures of different sizes would make the pixel reads below run outside one of them, so
        // the lambda stops here.
        ASSERT_EQ(shown.size(), before.size()) << when;
        int darker = 0, light = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                // Grey levels run from 0 to 255, and the order of the tests matters. A pixel going
                // from 100 to 255 is lettering, from 200 to 90 is darkened, and one that stays at
                // 3 counts as darkened because it has no room to fall. One that was already 224 or
                // more is never counted as lettering.
                const int was = qGray(before.pixel(x, y)), is = qGray(shown.pixel(x, y));
                if (!view.contains(x, y))
                    ASSERT_EQ(shown.pixel(x, y), before.pixel(x, y))
                        << when << ": " << x << "," << y;
                else if (is >= 224 && was < 224)
                    ++light;
                else if (is < was || was < 8)
                    ++darker;
            }
        EXPECT_GT(light, 20) << when;
        // More than four fifths of the view must have darkened; the rest leaves room for the
        // words. Multiplying before dividing keeps the whole-number result from dropping to zero.
        EXPECT_GT(darker, view.width() * view.height() * 8 / 10) << when;
    };
    // Held with one key and resumed with the other, in each of the seven sizes, so the two keys
    // must share one state. After resuming, the picture must equal the earlier one pixel for
    // pixel.
    for (int size = 0; size < 7; ++size) {
        QAction* sizeAction = Named<QAction>(*window, "viewSizeAction" + QString::number(size));
        sizeAction->trigger();
        const QImage before = Shown(*window);
        PressKey(*window, Qt::Key_P);
        ASSERT_TRUE(window->Held());
        expectMarked(Shown(*window), before, sizeAction->text().toUtf8().constData());
        PressKey(*window, Qt::Key_Pause);
        ASSERT_FALSE(window->Held());
        EXPECT_EQ(Shown(*window), before) << size;
    }
    // Held into full screen: the mark follows the full window's view, and leaves with it.
    const auto toggleFullScreen = [&] {
        PressKey(*window, Qt::Key_F11);
        QApplication::processEvents();
        QApplication::processEvents();
    };
    // The loop ended on size 6, so the view follows the full window. This first visit to full
    // screen is made unheld, just to get the picture that the held one is compared with.
    toggleFullScreen();
    ASSERT_TRUE(window->isFullScreen());
    ASSERT_EQ(window->State().View.Width, window->ClientSize().width() - 32);
    const QImage fullBefore = Shown(*window);
    toggleFullScreen();
    PressKey(*window, Qt::Key_P);
    toggleFullScreen();
    expectMarked(Shown(*window), fullBefore, "held into full screen");
    PressKey(*window, Qt::Key_P);
    EXPECT_EQ(Shown(*window), fullBefore);
}

TEST_F(PlayersChoicesTest, TheWindowsPlaceIsKeptOnlyWhileKeepingIsOnAndComesBackOnAScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Read strictly: four numbers, a size of at least one pixel.
    for (const char* bad : {"1 2 3", "a b c d", "0 0 0 10", "1 2 3 4 5"}) {
        // Each text breaks one rule: too few numbers, no numbers, a width of zero, too many
        // numbers. All must be refused whole, with no rectangle made from the usable part.
        WriteSettings(std::string("[choices]\nwindowGeometry=") + bad + "\n");
        QString said;
        EXPECT_EQ(Read(&said).windowGeometry, std::nullopt) << bad;
        EXPECT_TRUE(said.contains("choices/windowGeometry")) << bad;
    }
    // Extra blanks between the numbers are allowed, and so is a negative position, which is normal
    // for a screen to the left of the main one.
    WriteSettings("[choices]\nwindowGeometry=  -5 7  300 200\n");
    EXPECT_EQ(Read().windowGeometry, QRect(-5, 7, 300, 200));

    struct Case {
        const char* name;
        QRect kept;
        QPoint shown;  // where the window comes back
    };
    // Taken from a window with no kept place, so the test does not repeat the sum that centres it.
    const QPoint centred = StartedWith({})->geometry().topLeft();
    const QSize size(400, 300);
    // bottomRight is the last pixel inside the rectangle, hence the odd numbers. A corner 99
    // before it leaves 100 by 100 pixels showing, and a 400 by 300 window that just fits starts
    // 399 and 299 before it. The last case lies 5000 pixels past the right edge and falls back to
    // the default place.
    for (const Case c : {Case{"on the screen", QRect(screen.topLeft() + QPoint(30, 40), size),
                              screen.topLeft() + QPoint(30, 40)},
                         Case{"partly off", QRect(screen.bottomRight() - QPoint(99, 99), size),
                              screen.bottomRight() - QPoint(399, 299)},
                         Case{"on a screen since removed",
                              QRect(screen.right() + 5000, screen.top(), 400, 300), centred}}) {
        GamePreferences kept;
        kept.keepChoices = true;
        kept.windowGeometry = c.kept;
        const auto window = StartedWith(kept);
        EXPECT_EQ(window->geometry().topLeft(), c.shown) << c.name;
        // A window that fell back to the default place is not asked for the kept size.
        if (c.shown != centred) {
            EXPECT_EQ(window->geometry().size(), size) << c.name;
        }
        kept.keepChoices = false;
        EXPECT_EQ(StartedWith(kept)->geometry().topLeft(), centred) << c.name;
    }

    // Written when the window closes, and only while keeping is on.
    WriteSettings("");
    SettingsStore store{ReadSettingsFile(file)};
    auto window = StartedWith({}, &store);
    window->setGeometry(QRect(screen.topLeft() + QPoint(12, 34), size));
    window->close();
    EXPECT_FALSE(store.Contains(GameSettingKeys::WindowGeometry));
    window = StartedWith({}, &store);
    Named<QAction>(*window, "keepChoicesAction")->trigger();
    // Moved after keeping was switched on, so the place read back from the file must be the one
    // the window had when it closed.
    window->setGeometry(QRect(screen.topLeft() + QPoint(12, 34), size));
    window->close();
    EXPECT_EQ(Read().windowGeometry, QRect(screen.topLeft() + QPoint(12, 34), size));
}

// A kept place on the screens there are now: two side by side, the right one lower.
TEST(WindowPlace, OnTheScreenThatHoldsMostOfIt) {
    // The left screen covers x 0 to 1919 and y 0 to 1079, the right one x 1920 to 3199 and y 200
    // to 1223.
    const QRect left(0, 0, 1920, 1080), right(1920, 200, 1280, 1024);
    struct Case {
        const char* name;
        QRect kept;
        std::optional<QRect> placed;
    };
    // The screen with the larger share is chosen first, then the window is moved the least that
    // fits it, keeping its size. From x 1800, a width of 928 puts 120 columns on the left screen
    // and 808 on the right, so x becomes 1920. From y 800, a height of 691 would pass 1080, so y
    // becomes 1080 - 691 = 389. One too large to fit gets the screen's top left corner.
    const Case cases[] = {
        {"wholly on the left", {100, 80, 928, 691}, QRect(100, 80, 928, 691)},
        {"wholly on the right", {2000, 300, 928, 691}, QRect(2000, 300, 928, 691)},
        {"mostly on the right, pulled onto it", {1800, 300, 928, 691}, QRect(1920, 300, 928, 691)},
        {"off the bottom of the left", {100, 800, 928, 691}, QRect(100, 389, 928, 691)},
        {"above the right one's top", {2500, 100, 600, 400}, QRect(2500, 200, 600, 400)},
        {"larger than its screen: the corner on it",
         {1900, 150, 1400, 1200},
         QRect(1920, 200, 1400, 1200)},
        {"on a screen since removed", {4000, 0, 928, 691}, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceOnScreens(c.kept, {left, right}), c.placed) << c.name;
    EXPECT_EQ(PlaceOnScreens({100, 80, 928, 691}, {}), std::nullopt);
}

// The README's settings examples, copied as a user copies them (comments after the values
// included), read without a complaint as their comments say, come back in the window, and a
// choice changed there rewrites its own value alone.
TEST_F(PlayersChoicesTest, TheReadmesSettingsExamplesWorkAsWritten) {
    QFile readme(QStringLiteral(MAZE_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    // Every indented block that starts with a section: the examples.
    std::string examples;
    bool inExample = false;
    for (const QByteArray& line : readme.readAll().split('\n')) {
        const QByteArray text = line.trimmed();
        const bool indented = line.startsWith("    ");
        // Other indented blocks in the README are passed over, since an example has to open with a
        // section in brackets. It ends at the first line that is not indented, an empty one
        // included, and the next block must open with a bracket again. The indentation is trimmed
        // off, as the settings file has none.
        if (indented && !inExample && text.startsWith('[')) inExample = true;
        if (!indented) inExample = false;
        if (inExample) examples += text.toStdString() + '\n';
    }
    // Guards the search itself: if it found nothing, an empty file would also be read without
    // complaint. The first text includes the start of a trailing comment, so it is certain that
    // comments after values are being tried.
    ASSERT_NE(examples.find("arrowKeys=false   # "), std::string::npos) << examples;
    ASSERT_NE(examples.find("[sound]"), std::string::npos) << examples;
    WriteSettings(examples);
    QString said;
    GamePreferences read = Read(&said);
    EXPECT_TRUE(said.isEmpty()) << said.toStdString();
    EXPECT_FALSE(read.arrowKeys);
    EXPECT_TRUE(read.keepChoices);
    EXPECT_EQ(read.enemySpeed, 5);
    EXPECT_EQ(read.viewSize, 1);
    EXPECT_EQ(read.mapShown, true);
    EXPECT_EQ(read.windowGeometry, QRect(120, 80, 928, 691));
    EXPECT_TRUE(read.holdWhenMinimized);
    EXPECT_FALSE(read.holdWhenInactive);
    EXPECT_EQ(read.keptSound, true);
    EXPECT_EQ(read.volume, 4);
    EXPECT_EQ(read.keptGuide, true);
    EXPECT_TRUE(read.muteInBackground);

    // Applied: the window shows them. No sound device is needed to tick the items.
    qputenv("SDL_AUDIODRIVER", "dummy");
    {
        // The inner block ends the window, then the store, before the file is read back below.
        SettingsStore store{ReadSettingsFile(file)};
        const auto window = StartedWith(read, &store);
        EXPECT_EQ(Named<QTimer>(*window, "enemyTimer")->interval(), EnemyPeriods[5]);
        EXPECT_EQ(window->State().View.Width, 200);
        EXPECT_FALSE(window->State().MapHidden);
        EXPECT_TRUE(Named<QAction>(*window, "soundAction")->isChecked());
        EXPECT_TRUE(Named<QAction>(*window, "holdWhenMinimizedAction")->isChecked());
        // The examples switch keeping on, so this choice goes to the file at once, changing speed
        // 5 to 3.
        Named<QAction>(*window, "enemySpeedAction3")->trigger();
    }
    qunsetenv("SDL_AUDIODRIVER");
    // Every line as the user copied it but the value changed (and the window's place, which
    // follows the screen it found).
    const std::vector<std::uint8_t> bytes = ReadAllBytes(file.toStdString());
    const QList<QByteArray> after = QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                               static_cast<qsizetype>(bytes.size()))
                                        .split('\n');
    const QList<QByteArray> before = QByteArray::fromStdString(examples).split('\n');
    // Equal counts mean no line was added or dropped, and they let the loop index both lists with
    // i.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        if (before[i].startsWith("enemySpeed=5")) {
            // The blanks and the comment after the value must survive the rewrite; the digit alone
            // differs.
            EXPECT_EQ(after[i].toStdString(), "enemySpeed=3      # 0 (遅い) .. 5 (極速)");
        } else if (before[i].startsWith("windowGeometry=")) {
            EXPECT_TRUE(
                after[i].endsWith("   # left top width height; back on a screen that exists"))
                << after[i].toStdString();
        } else {
            EXPECT_EQ(after[i].toStdString(), before[i].toStdString());
        }
    }
}
