/*
 * Drives a real game window and checks what a player would see: menus, keys, dialogs, drops,
 * timers and message texts. Most tests start from a fixture with a fresh window whose dialogs are
 * fakes: a test queues the dialog answers, triggers an action, key, command or drop, then reads
 * the game state, the named child widgets and the recorded boxes. Answers must be queued before
 * the action that asks for them, and map files written before they are opened. Plain tests beside
 * these check the key table, the key bindings and the choice of language. The current folder, the
 * environment and installed translators belong to the whole process, so tests that depend on them
 * set them up themselves.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <algorithm>

#include "app/Translations.h"
#include "game/picture/GameColours.h"
#include "game/window/CanvasWidget.h"
#include "game/window/GameWindow.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"
#include "tests/support/GameWindowFixture.h"

namespace {

// Separators become "-", so one list comparison checks the order, the wording and the grouping of
// a menu together.
QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

// GoogleTest builds a new fixture for each test, so no window, recorded box or file name carries
// over. The two references are short names for members of the game object and must be declared
// after it, because members are initialised in the order of declaration.
class GameWindowTest : public ::testing::Test {
  protected:
    TestGameWindow game;
    std::unique_ptr<GameWindow>& gameWindow = game.window;
    FakeDialogs*& dialogs = game.dialogs;
    TempFolder folder;
};

}  // namespace

TEST_F(GameWindowTest, MenusInOrderWithTheirCaptions) {
    EXPECT_EQ(Captions(gameWindow->menuBar()->actions()),
              (QStringList{"FILE", "設定", "バージョン情報", "ステージ"}));
    // The third entry is a plain action on the menu bar, with no menu under it. Choosing it acts
    // directly instead of opening a list.
    EXPECT_EQ(gameWindow->menuBar()->actions()[2]->menu(), nullptr);
    EXPECT_EQ(Captions(Named<QMenu>(*gameWindow, "fileMenu")->actions()),
              (QStringList{"LOAD_FILE", "START", "-", "EXIT"}));
    // The first items as they have always been; the player's own rules after them.
    EXPECT_EQ(
        Captions(Named<QMenu>(*gameWindow, "settingsMenu")->actions()),
        (QStringList{"マップ非表示", "敵キャラのスピード", "ウインドーサイズ", "-",
                     "設定を記憶する", "最小化したら一時停止", "ほかのウインドーに移ったら一時停止",
                     "-", "音を出す", "音量", "裏にあるときは消音", "音で案内する"}));
    // These six rules start unchecked in a window that has been given no preferences, so a change
    // to one of their defaults shows up here.
    for (const QAction* rule : {Named<QAction>(*gameWindow, "keepChoicesAction"),
                                Named<QAction>(*gameWindow, "holdWhenMinimizedAction"),
                                Named<QAction>(*gameWindow, "holdWhenInactiveAction"),
                                Named<QAction>(*gameWindow, "soundAction"),
                                Named<QAction>(*gameWindow, "muteInBackgroundAction"),
                                Named<QAction>(*gameWindow, "guideAction")})
        EXPECT_FALSE(rule->isChecked());
    EXPECT_EQ(Captions(Named<QMenu>(*gameWindow, "volumeMenu")->actions()),
              (QStringList{"小さい", "やや小さい", "やや大きい", "大きい"}));
    EXPECT_TRUE(Named<QAction>(*gameWindow, "volumeAction4")->isChecked());
    EXPECT_EQ(Captions(Named<QMenu>(*gameWindow, "enemySpeedMenu")->actions()),
              (QStringList{"遅い", "少し遅い", "普通", "少し速い", "速い", "極速"}));
    EXPECT_EQ(Captions(Named<QMenu>(*gameWindow, "viewSizeMenu")->actions()),
              (QStringList{"１００×１００", "２００×２００", "３００×３００", "４００×４００",
                           "５００×５００", "６００×６００", "フルウインドー"}));
    EXPECT_TRUE(Named<QAction>(*gameWindow, "hideMapAction")->isCheckable());
    EXPECT_TRUE(Named<QAction>(*gameWindow, "hideMapAction")->isChecked());
    // Qt prints an action's shortcut beside its caption. A shortcut set on one of these items
    // would therefore change how the menu looks, even with the caption untouched.
    for (QMenu* menu :
         {Named<QMenu>(*gameWindow, "fileMenu"), Named<QMenu>(*gameWindow, "settingsMenu"),
          Named<QMenu>(*gameWindow, "enemySpeedMenu"), Named<QMenu>(*gameWindow, "viewSizeMenu"),
          Named<QMenu>(*gameWindow, "volumeMenu")})
        for (const QAction* action : menu->actions())
            EXPECT_TRUE(action->shortcut().isEmpty());
}

TEST_F(GameWindowTest, AFreshWindowWaitsForItsFirstGame) {
    const GameState& state = gameWindow->State();
    EXPECT_EQ(gameWindow->windowTitle(), "Quorvel！");
    // The sizes are tied together. The map and the lives bar start 32 to the right of the view's
    // width, here 300 + 32 = 332, and the largest view is this client area less 32 each way, 896
    // by 640.
    EXPECT_EQ(gameWindow->ClientSize(), QSize(928, 672));
    EXPECT_EQ(state.View.Width, 300);
    EXPECT_EQ(state.View.Height, 300);
    EXPECT_EQ(LayOutView(state.View).map, QPoint(332, 5));
    EXPECT_EQ(state.BobPhase, 1);
    EXPECT_TRUE(state.MapHidden);
    EXPECT_EQ(state.EnemyNumber, 0);
    EXPECT_FALSE(state.WantForward || state.WantLeft || state.WantRight || state.WantBack);

    // The player and enemy timers wait for a map, but the finish timer already runs. Its check can
    // therefore come round while there is no game and has to cope with that.
    EXPECT_FALSE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());
    EXPECT_EQ(Named<QTimer>(*gameWindow, "playerTimer")->interval(), 200);
    EXPECT_FALSE(Named<QTimer>(*gameWindow, "enemyTimer")->isActive());
    EXPECT_EQ(Named<QTimer>(*gameWindow, "enemyTimer")->interval(), 1000);
    EXPECT_TRUE(Named<QTimer>(*gameWindow, "finishTimer")->isActive());
    EXPECT_EQ(Named<QTimer>(*gameWindow, "finishTimer")->interval(), 500);

    const QProgressBar* bar = Named<QProgressBar>(*gameWindow, "livesBar");
    EXPECT_TRUE(bar->isHidden());
    // The bar has its place and its range of 0 to 5 before a game exists; starting a map shows it
    // full, at 5. Its top edge at 192 matters to the picture test below, which compares what lies
    // above it.
    EXPECT_EQ(bar->geometry(), QRect(332, 192, 216, 25));
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 5);
    EXPECT_EQ(gameWindow->Canvas().pixel(500, 400), qRgb(0, 0, 255));
    EXPECT_FALSE(gameWindow->windowIcon().isNull());
}

// A window with no game yet keeps no picture: its client area shows the blue the picture would
// hold, and the first drawing makes the picture, blue wherever it has not drawn.
TEST_F(GameWindowTest, NoPictureIsKeptUntilSomethingIsDrawn) {
    CanvasWidget* canvas = gameWindow->findChild<CanvasWidget*>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->Picture().isNull());
    // QImage compares images of different pixel formats as unequal, so the grab is brought to the
    // format of the image it is compared with.
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The blue image takes its size from the grab, so a grab of the wrong size would still match
    // it. This check has to come first.
    ASSERT_EQ(shown.size(), QSize(928, 672));
    QImage blue(shown.size(), QImage::Format_RGB32);
    blue.fill(WindowBlue);
    EXPECT_EQ(shown, blue);
    EXPECT_TRUE(canvas->Picture().isNull());  // showing it made none

    const std::string map = folder.File("open.wad");
    WriteMapFile(map, OpenField(), -1);
    gameWindow->StartMap(QString::fromStdString(map));
    const QImage& picture = canvas->Picture();
    ASSERT_EQ(picture.size(), QSize(928, 672));
    // This pixel is near the bottom right corner of the 928 by 672 picture, far from the 300 by
    // 300 view, so it shows the fill of an undrawn part. The next check shows that something was
    // drawn elsewhere.
    EXPECT_EQ(picture.pixel(900, 650), WindowBlue);
    EXPECT_NE(picture, blue);
    // Shown as drawn, above the lives bar, which is a widget of its own.
    const QRect aboveTheBar(0, 0, 928, 190);
    EXPECT_EQ(canvas->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(aboveTheBar),
              picture.copy(aboveTheBar));
}

TEST_F(GameWindowTest, AboutAndErrorBoxesCarryTheApplicationTitle) {
    Named<QAction>(*gameWindow, "aboutAction")->trigger();
    // START looks for map02.wad in the current folder. Moving to the empty temporary folder makes
    // sure that it is missing, so the second box is the error the checks expect.
    QDir::setCurrent(QString::fromStdString(folder.Path()));
    Named<QAction>(*gameWindow, "startAction")->trigger();
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_FALSE(dialogs->boxes[0].error);
    EXPECT_EQ(dialogs->boxes[0].title, "Quorvel ！");
    EXPECT_TRUE(dialogs->boxes[0].text.contains("1.0.0"));
    EXPECT_TRUE(dialogs->boxes[1].error);
    EXPECT_EQ(dialogs->boxes[1].title, "Quorvel ！");
    // The box as it always was, then where START looked and where the other maps are.
    EXPECT_EQ(dialogs->boxes[1].text,
              "マップ ファイルを読み込めません\n" +
                  QString::fromStdString(folder.File("map02.wad")) +
                  "\n\nファイルが見つかりません。\n\nSTART "
                  "は、ゲームを始めたフォルダー (" +
                  QString::fromStdString(folder.Path()) +
                  ") の map02.wad を遊びます。ほかのマップは「ステージ」メニューか LOAD_FILE "
                  "から選べます。");
    // A map that could not be read starts no game, so the bar stays hidden.
    EXPECT_TRUE(Named<QProgressBar>(*gameWindow, "livesBar")->isHidden());
}

TEST_F(GameWindowTest, LoadFileOffersTheGameFilterAndStartsTheChosenMap) {
    // An empty name stands for a dialog closed without a choice. The window must then do nothing:
    // no game starts, and the later check that there are no boxes covers this step too, as the
    // list is not cleared in between.
    dialogs->answers = {QString()};
    Named<QAction>(*gameWindow, "loadFileAction")->trigger();
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(dialogs->requests[0].filter, "Vornak用  マップ ファイル|*.wad|すべての ファイル|*.*");
    EXPECT_EQ(dialogs->requests[0].fileName, "*.wad");
    EXPECT_FALSE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());

    const std::string path = folder.File("chosen.wad");
    // The last argument is the enemy number stored in the map. Reading 2 back from the state at
    // the end shows that the chosen file was loaded.
    WriteMapFile(path, OpenField(), 2);
    dialogs->answers = {QString::fromStdString(path)};
    Named<QAction>(*gameWindow, "loadFileAction")->trigger();
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_TRUE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());
    EXPECT_TRUE(Named<QTimer>(*gameWindow, "enemyTimer")->isActive());
    EXPECT_FALSE(Named<QProgressBar>(*gameWindow, "livesBar")->isHidden());
    EXPECT_EQ(Named<QProgressBar>(*gameWindow, "livesBar")->value(), 5);
    EXPECT_EQ(gameWindow->State().EnemyNumber, 2);
}

// Each key press is put to two sets of bindings, one with the arrow keys turned off and one built
// with the defaults. The table holds the expected answer for both, and an empty optional means
// that the key does nothing.
TEST(KeyBindings, NumberPadAndArrowsByDefaultNumberPadAloneWhenArrowsAreOff) {
    using enum PlayerCommand;
    const auto none = std::optional<PlayerCommand>();
    // Qt gives the same key code for the 8 on the number pad and the 8 above the letters. This
    // modifier is what tells them apart, so a binding that ignored it would make the player walk
    // on ordinary digits. Shift and Ctrl held with it change nothing.
    const auto pad = Qt::KeypadModifier;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::optional<PlayerCommand> withoutArrows, byDefault;
    };
    const Case cases[] = {
        {Qt::Key_8, pad, StepForward, StepForward},
        {Qt::Key_2, pad, StepBack, StepBack},
        {Qt::Key_1, pad, StepLeft, StepLeft},
        {Qt::Key_3, pad, StepRight, StepRight},
        {Qt::Key_4, pad, TurnLeft, TurnLeft},
        {Qt::Key_6, pad, TurnRight, TurnRight},
        {Qt::Key_8, pad | Qt::ShiftModifier | Qt::ControlModifier, StepForward, StepForward},
        {Qt::Key_8, Qt::NoModifier, none, none},  // the 8 above the letters
        {Qt::Key_5, pad, none, none},
        {Qt::Key_7, pad, none, none},
        {Qt::Key_0, pad, none, none},
        {Qt::Key_Up, Qt::NoModifier, none, StepForward},
        {Qt::Key_Down, Qt::NoModifier, none, StepBack},
        {Qt::Key_Left, Qt::NoModifier, none, TurnLeft},
        {Qt::Key_Right, Qt::NoModifier, none, TurnRight},
        {Qt::Key_Comma, Qt::NoModifier, none, StepLeft},
        {Qt::Key_Period, Qt::NoModifier, none, StepRight},
        // The number pad with Num Lock off: its keys carry the keypad modifier.
        {Qt::Key_Up, pad, StepForward, StepForward},
        {Qt::Key_Down, pad, StepBack, StepBack},
        {Qt::Key_End, pad, StepLeft, StepLeft},
        {Qt::Key_PageDown, pad, StepRight, StepRight},
        {Qt::Key_Left, pad, TurnLeft, TurnLeft},
        {Qt::Key_Right, pad, TurnRight, TurnRight},
        {Qt::Key_Home, pad, none, none},
        {Qt::Key_PageUp, pad, none, none},
        {Qt::Key_Clear, pad, none, none},
        {Qt::Key_End, Qt::NoModifier, none, none},  // End beside the arrows
        {Qt::Key_W, Qt::NoModifier, none, none},
    };
    for (const Case& c : cases) {
        // The event is never sent. The bindings read the key and the modifiers from it directly,
        // so no window is needed here.
        const QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(KeyBindings{false}.CommandFor(press), c.withoutArrows) << c.key;
        EXPECT_EQ(KeyBindings{}.CommandFor(press), c.byDefault) << c.key;
    }
}

TEST_F(GameWindowTest, KeysReachTheRules) {
    // A step waits for the tick, a turn is made at once, auto-repeated presses count like any
    // other; the arrows walk by default and do nothing once turned off.
    GameState& state = gameWindow->State();
    state.Player.Dir = North;
    QKeyEvent step(QEvent::KeyPress, Qt::Key_8, Qt::KeypadModifier);
    QApplication::sendEvent(gameWindow.get(), &step);
    EXPECT_TRUE(state.WantForward);
    // A step leaves the facing alone and adds a pending flag to the same field. The field is set
    // back to plain North afterwards, so that the turns below can be compared exactly.
    EXPECT_EQ(state.Player.Dir, North | StepPending);
    state.Player.Dir = North;
    // The last argument marks the press as an auto-repeat. Sent twice, it turns the player left
    // from North to West and then to South; dropping repeats would leave the player facing North.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_4, Qt::KeypadModifier, QString(), true);
    QApplication::sendEvent(gameWindow.get(), &repeat);
    QApplication::sendEvent(gameWindow.get(), &repeat);
    EXPECT_EQ(state.Player.Dir, South);
    // One more turn to the left, now from South, gives East.
    QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(gameWindow.get(), &arrow);
    EXPECT_EQ(state.Player.Dir, East);

    // arrowKeys=false in the settings file.
    GamePreferences withoutArrows;
    withoutArrows.arrowKeys = false;
    gameWindow->UsePreferences(withoutArrows, nullptr);
    // The same arrow press now leaves the player facing East, while the number pad still turns,
    // from East to North. Turning the arrows off must not touch the pad.
    QApplication::sendEvent(gameWindow.get(), &arrow);
    EXPECT_EQ(state.Player.Dir, East);
    QApplication::sendEvent(gameWindow.get(), &repeat);
    EXPECT_EQ(state.Player.Dir, North);
}

// Another input source (a game controller, say) hands the window the same commands as the
// keys, in one place; moves wait while the game is held.
TEST_F(GameWindowTest, CommandsFromAnySourceActAsTheirKeys) {
    const std::string map = folder.File("open.wad");
    WriteMapFile(map, OpenField(), 1);
    gameWindow->StartMapAt(map);
    GameState& state = gameWindow->State();
    // The latched value has one bit for each direction, 1 forward, 2 left, 4 right and 8 back,
    // with 16 added for a step. A step to the left gives 2 + 16 = 18 and the player still faces
    // North; a left turn latches nothing and faces West.
    struct Case {
        PlayerCommand command;
        int latched;  // LatchedMove afterwards
        int facing;   // from North
    };
    const Case moves[] = {
        {PlayerCommand::StepForward, 1 | 16, North}, {PlayerCommand::StepLeft, 2 | 16, North},
        {PlayerCommand::StepRight, 4 | 16, North},   {PlayerCommand::StepBack, 8 | 16, North},
        {PlayerCommand::TurnLeft, 0, West},          {PlayerCommand::TurnRight, 0, East},
    };
    for (const Case& c : moves) {
        // Each case starts from North with no step latched. Without this reset the bits would add
        // up, and the left step would also carry the forward bit of the case before it.
        state.Player.Dir = North;
        state.WantForward = state.WantLeft = state.WantRight = state.WantBack = false;
        gameWindow->Command(c.command);
        EXPECT_EQ(LatchedMove(state), c.latched) << int(c.command);
        EXPECT_EQ(WithoutStepPending(state.Player.Dir), c.facing) << int(c.command);
    }
    // The last case left the player facing East, so the state is reset before the hold is tested.
    state.Player.Dir = North;
    state.WantForward = false;
    // Pause is a toggle: the first command holds the game and the second lets it go. The step and
    // the turn between them are checked while the game is still held, and must leave no latch and
    // no change of facing.
    gameWindow->Command(PlayerCommand::Pause);
    ASSERT_TRUE(gameWindow->Held());
    gameWindow->Command(PlayerCommand::StepForward);
    gameWindow->Command(PlayerCommand::TurnLeft);
    EXPECT_EQ(LatchedMove(state), 0);
    EXPECT_EQ(state.Player.Dir, North);
    gameWindow->Command(PlayerCommand::Pause);
    EXPECT_FALSE(gameWindow->Held());

    dialogs->answers = {QString()};
    gameWindow->Command(PlayerCommand::Open);
    EXPECT_EQ(dialogs->requests.size(), 1u);
    QDir::setCurrent(QString::fromStdString(folder.Path()));
    gameWindow->Command(PlayerCommand::Start);
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_TRUE(dialogs->boxes[0].text.contains("map02.wad"));
}

TEST(KeyTable, TheWindowsShortcutsComeFromIt) {
    EXPECT_EQ(ShortcutsFor(PlayerCommand::Pause),
              (QList<QKeySequence>{QKeySequence(Qt::Key_P), QKeySequence(Qt::Key_Pause)}));
    EXPECT_EQ(ShortcutsFor(PlayerCommand::Start),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_N), QKeySequence(Qt::Key_F2)}));
    EXPECT_EQ(ShortcutsFor(PlayerCommand::Open),
              QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_O)});
    // Moves have no window shortcut. They are found from the key press by the bindings, which can
    // tell the number pad from other keys and can be told to leave the arrows out.
    EXPECT_TRUE(ShortcutsFor(PlayerCommand::StepForward).isEmpty());
    // Every command has a key.
    for (int c = 0; c <= int(PlayerCommand::Open); ++c)
        EXPECT_TRUE(std::any_of(KeyTable.begin(), KeyTable.end(), [c](const KeyCommand& line) {
            // The loop counts from 0 up to Open, so it relies on the commands being numbered
            // without gaps and on Open being the last. A command added after Open would go
            // unchecked until the bound is moved.
            return int(line.command) == c;
        })) << c;
}

TEST_F(GameWindowTest, AboutListsTheKeys) {
    Named<QAction>(*gameWindow, "aboutAction")->trigger();
    GamePreferences withoutArrows;
    withoutArrows.arrowKeys = false;
    // The text follows the preferences in force when the action is triggered. The first box
    // therefore names the arrow keys and the second, made after they were turned off, does not.
    gameWindow->UsePreferences(withoutArrows, nullptr);
    Named<QAction>(*gameWindow, "aboutAction")->trigger();
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    for (const auto& box : dialogs->boxes) {
        EXPECT_TRUE(box.text.contains("テンキー:"));
        EXPECT_TRUE(box.text.contains("P・Pause"));
        EXPECT_TRUE(box.text.contains("F11"));
    }
    EXPECT_TRUE(dialogs->boxes[0].text.contains("矢印キー"));
    EXPECT_FALSE(dialogs->boxes[1].text.contains("矢印キー"));
}

TEST_F(GameWindowTest, AMapGivenAtStartPlaysOrShowsItsBox) {
    const std::string good = folder.File("good.wad");
    WriteMapFile(good, OpenField(), 1);
    gameWindow->StartMap(QString::fromStdString(folder.File("missing.wad")));
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_TRUE(dialogs->boxes[0].error);
    EXPECT_FALSE(dialogs->boxes[0].text.contains("START"));  // the hint is START's alone
    EXPECT_FALSE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());
    // 31 is one more than the 30 enemies the game allows, the smallest number that must be
    // refused.
    WriteMapFile(folder.File("many.wad"), OpenField(), 31);
    gameWindow->StartMap(QString::fromStdString(folder.File("many.wad")));
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_TRUE(dialogs->boxes[1].text.contains("敵の数が 31"));
    gameWindow->StartMap(QString::fromStdString(good));
    // The count is still 2, so the good map added no box, and the two failures before it did not
    // keep the window from starting a game.
    EXPECT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_TRUE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());
    EXPECT_EQ(gameWindow->State().EnemyNumber, 1);
}

// The editor hands the game a copy of the maze it edits and the maze's name: a refusal names
// the maze, in the user's language when it has no file, never the copy; the copy is what is read.
TEST_F(GameWindowTest, AMapHandedOverUnderAnotherNameIsNamedSoInItsBoxes) {
    const std::string copy = folder.File("1234.play-1.wad");
    WriteMapFile(copy, OpenField(), 31);
    const std::string missing = folder.File("1234.play-2.wad");
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    // The path is the file that is read and the shown name is what the box may mention. An empty
    // shown name stands for a maze with no file of its own, which gets a translated phrase in
    // place of a name.
    struct Case {
        const char* name;
        std::string path;
        QString shownName;
        bool inEnglish;
        QString text;
    };
    const Case cases[] = {
        {"refused, named", copy, "/home/me/-rooms.wad", false,
         "マップ ファイル\n/home/me/-rooms.wad\nではゲームができません: 敵の数が 31 "
         "で、ゲームが扱える"
         "のは 30 までです。"},
        {"refused, no file", copy, "", false,
         "マップ ファイル\n名前のない迷路\nではゲームができません: 敵の数が 31 で、ゲームが扱えるの"
         "は 30 までです。"},
        {"refused, no file, in English", copy, "", true,
         "The map file\nUntitled maze\ncannot be played: its enemy number is 31, "
         "above the most the game allows, 30."},
        {"gone, named", missing, "/home/me/rooms.wad", false,
         "マップ ファイルを読み込めません\n/home/me/rooms.wad\n\nファイルが見つかりません。"},
    };
    for (const Case& c : cases) {
        dialogs->boxes.clear();
        if (c.inEnglish) QCoreApplication::installTranslator(&english);
        gameWindow->StartMapShownAs(c.path, c.shownName);
        // The translator is removed before the checks, because a failed ASSERT leaves the test at
        // once and would skip a removal placed after it. Removing one that was not installed does
        // nothing, so the Japanese cases need no branch.
        QCoreApplication::removeTranslator(&english);
        ASSERT_EQ(dialogs->boxes.size(), 1u) << c.name;
        EXPECT_TRUE(dialogs->boxes[0].error) << c.name;
        EXPECT_EQ(dialogs->boxes[0].text, c.text) << c.name;
    }
    // A map that plays is the copy's, whatever name it came with.
    WriteMapFile(copy, OpenField(), 4);
    dialogs->boxes.clear();
    // The file was rewritten with 4 enemies under the same path. Finding 4 in the state shows that
    // the copy was read and that the shown name was not used as a path.
    gameWindow->StartMapShownAs(copy, "/home/me/rooms.wad");
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_EQ(gameWindow->State().EnemyNumber, 4);
}

TEST(Languages, OneAtATime) {
    // The source texts are Japanese and serve both Japanese and the C locale. Other languages,
    // German here, get English, not Japanese.
    EXPECT_EQ(LanguageFor(QLocale::c()), InterfaceLanguage::Source);
    EXPECT_EQ(LanguageFor(QLocale("ja_JP")), InterfaceLanguage::Source);
    EXPECT_EQ(LanguageFor(QLocale("en_US")), InterfaceLanguage::English);
    EXPECT_EQ(LanguageFor(QLocale("de_DE")), InterfaceLanguage::English);
    // As the C library reads the environment: a C locale ignores LANGUAGE.
    const struct {
        const char *all, *lang, *language;
        InterfaceLanguage expected;
    } environments[] = {
        {"", "", "", InterfaceLanguage::Source},
        {"C.UTF-8", "en_US.UTF-8", "en", InterfaceLanguage::Source},
        {"", "POSIX", "de", InterfaceLanguage::Source},
        {"", "ja_JP.UTF-8", "", InterfaceLanguage::Source},
        {"", "en_GB.UTF-8", "", InterfaceLanguage::English},
        {"", "ja_JP.UTF-8", "en", InterfaceLanguage::English},
    };
    // The environment is shared by the whole test program, so the values found here are kept and
    // put back after the loop.
    const QByteArray saved[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"),
                                qgetenv("LANGUAGE")};
    for (const auto& e : environments) {
        qputenv("LC_ALL", e.all);
        // LC_MESSAGES ranks between LC_ALL and LANG. A value left over from the user's own session
        // would hide the LANG of each row.
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", e.lang);
        qputenv("LANGUAGE", e.language);
        EXPECT_EQ(LanguageFromEnvironment(), e.expected)
            << e.all << " " << e.lang << " " << e.language;
    }
    qputenv("LC_ALL", saved[0]);
    qputenv("LC_MESSAGES", saved[1]);
    qputenv("LANG", saved[2]);
    qputenv("LANGUAGE", saved[3]);

    // The source texts without a catalogue; English ones with it, menus and messages alike.
    const auto captions = [] {
        // Each call builds a new window, so its captions are made with whatever translator is
        // installed at that moment. That lets the same function be compared before and after the
        // English catalogue goes in.
        const TestGameWindow game;
        return QStringList{Named<QMenu>(*game.window, "settingsMenu")->title(),
                           Named<QAction>(*game.window, "hideMapAction")->text(),
                           Named<QAction>(*game.window, "viewSizeAction6")->text()};
    };
    EXPECT_EQ(captions(), (QStringList{"設定", "マップ非表示", "フルウインドー"}));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    QCoreApplication::installTranslator(&english);
    EXPECT_EQ(captions(), (QStringList{"Settings", "Hide map", "Full window"}));
    // Other tests in this program compare Japanese captions, so the catalogue must not stay
    // installed.
    QCoreApplication::removeTranslator(&english);
}

TEST_F(GameWindowTest, MessagesAreWordedByTheWindow) {
    const std::string path = folder.File("one.wad");
    WriteMapFile(path, GridFromRows({"###", "#.#", "###"}), -1);
    dialogs->answers = {QString::fromStdString(path)};
    Named<QAction>(*gameWindow, "loadFileAction")->trigger();
    // A box about loading would take the first place in the list, where the end message is
    // expected below.
    ASSERT_TRUE(dialogs->boxes.empty());
    // The one floor cell is visited at the first player tick; the end check follows.
    game.StopTimers();
    gameWindow->TickPlayer();
    gameWindow->CheckFinish();
    ASSERT_FALSE(dialogs->boxes.empty());
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_EQ(dialogs->boxes[0].title, "Quorvel ！");
    EXPECT_EQ(dialogs->boxes[0].text, "終了！");
}

TEST_F(GameWindowTest, MenuItemsSetTheTickSpeedAndSize) {
    // The item starts checked, so the first trigger clears it and the second sets it again.
    Named<QAction>(*gameWindow, "hideMapAction")->trigger();
    EXPECT_FALSE(Named<QAction>(*gameWindow, "hideMapAction")->isChecked());
    Named<QAction>(*gameWindow, "hideMapAction")->trigger();
    EXPECT_TRUE(Named<QAction>(*gameWindow, "hideMapAction")->isChecked());

    // The items are numbered from 0, so 5 is the sixth and fastest speed, with a tick of 80 ms,
    // and 1 is the second slowest, with 700 ms. Choosing a speed before a game changes the
    // interval but must not start the timer.
    Named<QAction>(*gameWindow, "enemySpeedAction5")->trigger();
    EXPECT_EQ(Named<QTimer>(*gameWindow, "enemyTimer")->interval(), 80);
    EXPECT_FALSE(Named<QTimer>(*gameWindow, "enemyTimer")->isActive());
    Named<QAction>(*gameWindow, "enemySpeedAction1")->trigger();
    EXPECT_EQ(Named<QTimer>(*gameWindow, "enemyTimer")->interval(), 700);

    Named<QAction>(*gameWindow, "viewSizeAction5")->trigger();
    EXPECT_EQ(gameWindow->State().View.Width, 600);
    // The bar moves with the view: 600 + 32 = 632.
    EXPECT_EQ(Named<QProgressBar>(*gameWindow, "livesBar")->x(), 632);
    // The seventh item fills the window, so the view is not square: 928 - 32 = 896 wide and 672 -
    // 32 = 640 high.
    Named<QAction>(*gameWindow, "viewSizeAction6")->trigger();
    EXPECT_EQ(gameWindow->State().View.Width, 896);
    EXPECT_EQ(gameWindow->State().View.Height, 640);
}

TEST_F(GameWindowTest, EachCommandHasItsKeyAndTheMenusReadAsBefore) {
    QDir::setCurrent(QString::fromStdString(folder.Path()));
    const auto press = [&](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        game.Key(key, modifiers);
    };
    dialogs->answers = {QString()};
    press(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_EQ(dialogs->requests[0].filter, "Vornak用  マップ ファイル|*.wad|すべての ファイル|*.*");
    // Start reads map02.wad from the current folder: missing here, so its box says so.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_N, Qt::ControlModifier}, std::pair{Qt::Key_F2, Qt::NoModifier}}) {
        // The list is cleared for each key, so that each one has to bring up its own box.
        dialogs->boxes.clear();
        press(key, modifiers);
        ASSERT_EQ(dialogs->boxes.size(), 1u) << key;
        EXPECT_TRUE(dialogs->boxes[0].text.contains("map02.wad")) << key;
    }
    // The same key that failed above now finds its map, which shows that the folder is looked at
    // anew on each start.
    WriteMapFile(folder.File("map02.wad"), OpenField(), 1);
    press(Qt::Key_F2);
    EXPECT_TRUE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());
    press(Qt::Key_F10);
    EXPECT_EQ(gameWindow->menuBar()->activeAction(),
              Named<QMenu>(*gameWindow, "fileMenu")->menuAction());
    // An open menu takes the keys that follow. It is closed and the menu bar released, so that
    // Ctrl+Q reaches the window.
    Named<QMenu>(*gameWindow, "fileMenu")->close();
    gameWindow->menuBar()->setActiveAction(nullptr);
    press(Qt::Key_Q, Qt::ControlModifier);
    // Leaving closes the window but does not destroy it, so its menus and the About action can
    // still be used below.
    EXPECT_FALSE(gameWindow->isVisible());
    // The keys are the window's: no menu item shows one, every caption is as it was.
    EXPECT_EQ(Captions(Named<QMenu>(*gameWindow, "fileMenu")->actions()),
              (QStringList{"LOAD_FILE", "START", "-", "EXIT"}));
    for (const QAction* action : Named<QMenu>(*gameWindow, "fileMenu")->actions())
        EXPECT_TRUE(action->shortcut().isEmpty());
    // Listed in the About box, in English by the English menus' words.
    Named<QAction>(*gameWindow, "aboutAction")->trigger();
    EXPECT_TRUE(dialogs->boxes.back().text.contains("Ctrl+O: LOAD_FILE\nCtrl+N・F2: START"));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    QCoreApplication::installTranslator(&english);
    // The words are looked up during this call, so the catalogue has to be installed just around
    // it. The bindings are made with the arrows on, because the first expected line names the
    // arrow keys.
    const QString keys = DescribeKeys(KeyBindings{true});
    QCoreApplication::removeTranslator(&english);
    for (const char* line :
         {"Up: forward, Down: back", "Ctrl+O: Open map…", "Ctrl+N or F2: Start", "Ctrl+Q: Exit"})
        EXPECT_TRUE(keys.contains(QString::fromUtf8(line))) << line << " in " << keys.toStdString();
}

TEST_F(GameWindowTest, ADroppedMapIsPlayedAsOpenMapWouldAndOtherDropsAreRefused) {
    // The space in the name has to travel as %20 in the address and be turned back before the file
    // is opened.
    const std::string good = folder.File("dropped map.wad");
    WriteMapFile(good, OpenField(), 2);
    // The byte E9 alone is not valid UTF-8, so a path that passed through a text conversion on its
    // way would no longer name this file.
    const std::string oddName = folder.File("caf\xe9.wad");  // not UTF-8
    WriteMapFile(oddName, OpenField(), 3);
    WriteMapFile(folder.File("many.wad"), OpenField(), 31);
    const auto uriList = [](const QByteArray& text) {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("text/uri-list"), text);
        return data;
    };
    const auto fileUri = [&](const std::string& path) {
        // Slashes are kept and other special bytes are encoded, E9 as %E9 for instance. In a list
        // of addresses each line ends with a carriage return and a line feed.
        return "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n";
    };
    // Returns whether the drag was taken, and drops it when it was.
    const auto drop = [&](QMimeData* data) {
        // The events hold a bare pointer to the data, so it has to live until both have been
        // handled. This also frees what the callers below create with new.
        std::unique_ptr<QMimeData> owned(data);
        QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, data, Qt::LeftButton,
                              Qt::NoModifier);
        QApplication::sendEvent(gameWindow.get(), &enter);
        // As in a real drag, data that was turned away on entering is never dropped.
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(400, 300), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(gameWindow.get(), &dropped);
        // Runs what the drop may have queued for later, so that the checks after this call see the
        // finished result.
        QApplication::processEvents();
        return dropped.isAccepted();
    };
    auto* text = new QMimeData;
    text->setText(QString::fromStdString(good));
    struct Refused {
        const char* name;
        QMimeData* data;
    };
    // A drop must be exactly one local file. The first case carries a good path, but as plain text
    // and not as an address; the others are two files, a folder and an address that is not a file.
    for (const Refused& r :
         {Refused{"text", text},
          Refused{"two files", uriList(fileUri(good) + fileUri(folder.File("many.wad")))},
          Refused{"a folder", uriList(fileUri(folder.Path()))},
          Refused{"a web address", uriList("https://example.org/m.wad\r\n")}})
        EXPECT_FALSE(drop(r.data)) << r.name;
    EXPECT_TRUE(dialogs->boxes.empty());
    EXPECT_FALSE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());

    // Lines that start with # are comments in such a list, so this still counts as a single file.
    ASSERT_TRUE(drop(uriList("# a comment\r\n" + fileUri(good))));
    EXPECT_TRUE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());
    EXPECT_EQ(gameWindow->State().EnemyNumber, 2);
    ASSERT_TRUE(drop(uriList(fileUri(oddName))));
    // Each dropped map has its own enemy number, so 3 shows that the file with the odd name was
    // opened and replaced the game with 2.
    EXPECT_EQ(gameWindow->State().EnemyNumber, 3);
    // A map the game refuses: its box, as Open map shows it; the game goes on.
    ASSERT_TRUE(drop(uriList(fileUri(folder.File("many.wad")))));
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_TRUE(dialogs->boxes[0].text.contains("敵の数が 31"));
    EXPECT_EQ(gameWindow->State().EnemyNumber, 3);
    EXPECT_TRUE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());
}
