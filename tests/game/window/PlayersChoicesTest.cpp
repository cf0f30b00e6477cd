// What a player may ask of the game beyond the original: kept choices, holding the game, full
// screen. None of it happens unless asked for.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>

#include "game/core/EnemyTick.h"
#include "dialogs/SettingsFile.h"
#include "game/window/GamePreferences.h"
#include "game/window/GameWindow.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/TempFolder.h"

namespace {

class PlayersChoicesTest : public ::testing::Test {
  protected:
    PlayersChoicesTest() : file(QString::fromStdString(folder.File("mazegame.conf"))) {}

    // A settings file with these lines under its groups.
    void WriteSettings(const std::string& text) {
        const std::vector<std::uint8_t> bytes(text.begin(), text.end());
        WriteAllBytes(file.toStdString(), bytes);
    }
    GamePreferences Read(QString* complaints = nullptr) {
        QString said;
        QTextStream stream(&said);
        const QSettings settings(file, QSettings::IniFormat);
        GamePreferences preferences = GamePreferences::Read(settings, stream);
        stream.flush();
        if (complaints) *complaints = said;
        return preferences;
    }
    std::unique_ptr<GameWindow> StartedWith(const GamePreferences& preferences,
                                            QSettings* store = nullptr) {
        auto window = std::make_unique<GameWindow>(std::make_unique<FakeDialogs>());
        window->show();
        window->UsePreferences(preferences, store);
        return window;
    }
    // A game on an open field, so that the timers run.
    void Play(GameWindow& window) {
        const std::string map = folder.File("open.wad");
        WriteMapFile(map, OpenField(), 1);
        window.StartMap(QString::fromStdString(map));
        ASSERT_TRUE(window.playerTimer.Enabled());
    }

    TempFolder folder;
    QString file;
};

}  // namespace

TEST(ParseYesNo, TheUsualWordsInAnyCase) {
    for (const char* yes : {"true", "TRUE", "Yes", "on", "1", " On "})
        EXPECT_EQ(ParseYesNo(yes), true) << yes;
    for (const char* no : {"false", "No", "no", "OFF", "0"})
        EXPECT_EQ(ParseYesNo(no), false) << no;
    for (const char* neither : {"", "maybe", "2", "yess", "-1", "nope"})
        EXPECT_EQ(ParseYesNo(neither), std::nullopt) << neither;
}

TEST_F(PlayersChoicesTest, StoredValuesAreReadStrictly) {
    struct Case {
        const char* name;
        std::string text;
        bool keep;
        std::optional<int> speed, size;
        std::optional<bool> mapShown;
        bool arrows;
        QStringList complaints;  // each a key named in a line of its own
    };
    const Case cases[] = {
        {"no file", "", false, {}, {}, {}, false, {}},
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
         false,
         {"choices/enemySpeed=6", "choices/viewSize=-1"}},
        {"garbage",
         "[choices]\nkeep=sometimes\nenemySpeed=fast\n[keys]\narrowKeys=no\n",
         false,
         {},
         {},
         {},
         false,
         {"choices/keep=sometimes", "choices/enemySpeed=fast"}},
        {"not an ini file at all", "\x01\x02 garbage = = [\n", false, {}, {}, {}, false, {}},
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
    EXPECT_EQ(window->enemyTimer.Interval(), EnemyPeriods[5]);
    EXPECT_EQ(window->State().Layout.ViewWidth, 200);
    EXPECT_EQ(window->State().Layout.MinimapLeft, 232);
    EXPECT_FALSE(window->State().MapHidden);
    EXPECT_FALSE(window->hideMapAction->isChecked());
    // Drawn as the menus draw: the map (all wall before a game) beside the smaller view.
    EXPECT_EQ(window->Canvas().pixel(232, 5), window->Canvas().pixel(232 + 8 * 28, 5 + 8 * 20));
    EXPECT_NE(window->Canvas().pixel(232, 5), qRgb(0, 0, 255));
    EXPECT_TRUE(window->keepChoicesAction->isChecked());

    GamePreferences notKept = kept;
    notKept.keepChoices = false;
    const auto original = StartedWith(notKept);
    EXPECT_EQ(original->enemyTimer.Interval(), 1000);
    EXPECT_EQ(original->State().Layout.ViewWidth, 300);
    EXPECT_TRUE(original->State().MapHidden);

    // The full window comes back at the client's size.
    kept.viewSize = 6;
    const auto full = StartedWith(kept);
    EXPECT_EQ(full->State().Layout.ViewWidth, full->ClientSize().width() - 32);
}

TEST_F(PlayersChoicesTest, ChoicesAreWrittenOnlyWhileKeepingIsOn) {
    QSettings store(file, QSettings::IniFormat);
    const auto window = StartedWith({}, &store);
    window->enemySpeedActions[3]->trigger();
    window->hideMapAction->trigger();
    EXPECT_FALSE(store.contains(GameSettingKeys::EnemySpeed));
    EXPECT_FALSE(store.contains(GameSettingKeys::MapShown));

    window->keepChoicesAction->trigger();  // keeps what is chosen now
    EXPECT_EQ(store.value(GameSettingKeys::KeepChoices).toString(), "true");
    EXPECT_EQ(store.value(GameSettingKeys::EnemySpeed).toInt(), 3);
    EXPECT_EQ(store.value(GameSettingKeys::MapShown).toString(), "true");
    EXPECT_FALSE(store.contains(GameSettingKeys::ViewSize));
    window->viewSizeActions[6]->trigger();
    EXPECT_EQ(store.value(GameSettingKeys::ViewSize).toInt(), 6);

    window->keepChoicesAction->trigger();
    window->enemySpeedActions[0]->trigger();
    EXPECT_EQ(store.value(GameSettingKeys::KeepChoices).toString(), "false");
    EXPECT_EQ(store.value(GameSettingKeys::EnemySpeed).toInt(), 3);

    window->holdWhenMinimizedAction->trigger();
    window->holdWhenInactiveAction->trigger();
    store.sync();
    const GamePreferences read = Read();
    EXPECT_TRUE(read.holdWhenMinimized);
    EXPECT_TRUE(read.holdWhenInactive);
    EXPECT_FALSE(read.keepChoices);
}

TEST_F(PlayersChoicesTest, PauseStopsEveryTimerAndResumesWithTheirPeriods) {
    const auto window = StartedWith({});
    Play(*window);
    window->enemySpeedActions[4]->trigger();
    const QString caption = window->windowTitle();
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(window.get(), &event);
    };
    for (const int key : {int(Qt::Key_P), int(Qt::Key_Pause)}) {
        press(key);
        EXPECT_TRUE(window->Held());
        EXPECT_FALSE(window->playerTimer.Enabled());
        EXPECT_FALSE(window->enemyTimer.Enabled());
        EXPECT_FALSE(window->finishTimer.Enabled());
        EXPECT_EQ(window->windowTitle(), caption + " [一時停止中]");
        GameState& state = window->State();
        const int facing = state.Player.Dir;
        press(Qt::Key_8, Qt::KeypadModifier);
        press(Qt::Key_4, Qt::KeypadModifier);
        EXPECT_FALSE(state.WantForward);
        EXPECT_EQ(state.Player.Dir, facing);
        press(key);
        EXPECT_FALSE(window->Held());
        EXPECT_TRUE(window->playerTimer.Enabled());
        EXPECT_TRUE(window->enemyTimer.Enabled());
        EXPECT_TRUE(window->finishTimer.Enabled());
        EXPECT_EQ(window->playerTimer.Interval(), 200);
        EXPECT_EQ(window->enemyTimer.Interval(), EnemyPeriods[4]);
        EXPECT_EQ(window->windowTitle(), caption);
    }
    // A new game while held is played at once.
    press(Qt::Key_P);
    Play(*window);
    EXPECT_FALSE(window->Held());

    // In English, the mark is English too.
    QTranslator english;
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
    for (const Case c :
         {Case{"no rule", false, false, false, false}, Case{"minimized", true, false, true, false},
          Case{"left for another program", false, true, false, true}}) {
        GamePreferences rules;
        rules.holdWhenMinimized = c.minimized;
        rules.holdWhenInactive = c.inactive;
        const auto window = StartedWith(rules);
        Play(*window);
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        window->showMinimized();
        QApplication::processEvents();
        EXPECT_EQ(window->Held(), c.heldByMinimizing) << c.name;
        window->Resume();
        window->showNormal();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        EXPECT_FALSE(window->Held()) << c.name;
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        EXPECT_EQ(window->Held(), c.heldByLeaving) << c.name;
    }
}

TEST_F(PlayersChoicesTest, FullScreenTogglesAndAFullWindowViewFollowsIt) {
    const auto window = StartedWith({});
    window->viewSizeActions[6]->trigger();
    const int before = window->State().Layout.ViewWidth;
    QKeyEvent f11(QEvent::KeyPress, Qt::Key_F11, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &f11);
    EXPECT_TRUE(window->isFullScreen());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window->State().Layout.ViewWidth, window->ClientSize().width() - 32);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &escape);
    EXPECT_FALSE(window->isFullScreen());
    QKeyEvent altEnter(QEvent::KeyPress, Qt::Key_Return, Qt::AltModifier);
    QApplication::sendEvent(window.get(), &altEnter);
    EXPECT_TRUE(window->isFullScreen());
    QApplication::sendEvent(window.get(), &altEnter);
    EXPECT_FALSE(window->isFullScreen());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(window->State().Layout.ViewWidth, before);
}
