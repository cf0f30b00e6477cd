// The stage loop in the window: each stage played from the menu, its record kept when it is
// finished, the next one offered, and the total told after the last.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

#include "game/window/GameWindow.h"
#include "game/window/StagePlay.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"
#include "tests/support/GameWindowFixture.h"

namespace {

QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << action->text();
    return captions;
}

class StagePlayTest : public ::testing::Test {
  protected:
    StagePlayTest() {
        std::filesystem::create_directory(folder.File("maps"));
        // Two floor cells side by side and no enemy: one step finishes it.
        for (const char* name : {"01-first.wad", "02-second.wad", "03-third.wad"})
            WriteMapFile(folder.File("maps/") + name, GridFromRows({"####", "#..#", "####"}), -1);
        gameWindow->UseMapsFolder(folder.File("maps"));
    }
    ~StagePlayTest() override { qunsetenv("XDG_DATA_HOME"); }

    // A first player tick visits the start cell, a second steps onto the other floor cell with
    // the number pad's 8; then the finish check's box. The test ticks the game itself.
    void FinishByKeys() { FinishByKeysIn(game); }
    static void FinishByKeysIn(TestGameWindow& in) {
        GameWindow& window = *in.window;
        in.StopTimers();
        GameState& state = window.State();
        window.TickPlayer();
        state.Player.Dir = state.Player.X == 1 ? East : West;
        QKeyEvent step(QEvent::KeyPress, Qt::Key_8, Qt::KeypadModifier);
        QApplication::sendEvent(&window, &step);
        window.TickPlayer();
        const std::size_t boxes = in.dialogs->boxes.size();
        window.CheckFinish();
        ASSERT_GT(in.dialogs->boxes.size(), boxes);
        EXPECT_EQ(in.dialogs->boxes.back().text, "終了！");
    }

    std::string RecordsFile() const { return folder.File("data/mazegame/records"); }

    TempFolder folder;
    // The records in the test's folder: set before the window asks where they live.
    const bool dataHome = qputenv("XDG_DATA_HOME", QByteArray::fromStdString(folder.File("data")));
    TestGameWindow game;
    std::unique_ptr<GameWindow>& gameWindow = game.window;
    FakeDialogs*& dialogs = game.dialogs;
};

}  // namespace

TEST_F(StagePlayTest, EachStageKeepsItsRecordAndOffersTheNext) {
    // The menu after About, the first three untouched.
    const QList<QAction*> bar = gameWindow->menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[3]->text(), "ステージ");
    EXPECT_EQ(Captions(Named<QMenu>(*gameWindow, "stagesMenu")),
              (QStringList{"01 First", "02 Second", "03 Third"}));

    Named<QMenu>(*gameWindow, "stagesMenu")->actions()[0]->trigger();
    EXPECT_EQ(gameWindow->Stages().Current(), 0);
    FinishByKeys();
    // Two player ticks of 200 ms, five lives; the next stage is asked for, Return is yes.
    EXPECT_EQ(Named<QMenu>(*gameWindow, "stagesMenu")->actions()[0]->text(), "01 First\t0:00.4 ♥5");
    const std::vector<std::uint8_t> file = ReadAllBytes(RecordsFile());
    EXPECT_NE(std::string(file.begin(), file.end()).find("\n01-first.wad\t0.4\t5\t20"),
              std::string::npos);
    dialogs->yesNoAnswers = {true};
    QCoreApplication::processEvents();  // the next stage is offered once the box is closed
    ASSERT_EQ(dialogs->questions.size(), 1u);
    EXPECT_EQ(dialogs->questions[0].text, "次のステージ「02 Second」に進みますか？");
    EXPECT_EQ(dialogs->yesNoDefaults[0], ModalDialogs::DefaultAnswer::Yes);
    EXPECT_EQ(dialogs->yesNoTones[0], ModalDialogs::QuestionTone::Plain);  // nothing at stake
    EXPECT_EQ(gameWindow->Stages().Current(), 1);

    // A pause counts nothing: only the player's ticks make the time.
    Named<QTimer>(*gameWindow, "playerTimer")->start();
    gameWindow->Hold();
    EXPECT_FALSE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());
    gameWindow->Resume();
    EXPECT_TRUE(Named<QTimer>(*gameWindow, "playerTimer")->isActive());
    FinishByKeys();
    dialogs->yesNoAnswers = {true};
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs->questions.size(), 2u);
    EXPECT_EQ(gameWindow->Stages().Current(), 2);
    FinishByKeys();
    // After the last: every stage finished, and the records' total time.
    QCoreApplication::processEvents();
    ASSERT_TRUE(dialogs->boxes.back().text.startsWith("すべてのステージを終えました"));
    EXPECT_EQ(dialogs->boxes.back().text, "すべてのステージを終えました。記録の合計時間: 0:01.2");
    EXPECT_EQ(dialogs->questions.size(), 2u);
    EXPECT_EQ(Captions(Named<QMenu>(*gameWindow, "stagesMenu")),
              (QStringList{"01 First\t0:00.4 ♥5", "02 Second\t0:00.4 ♥5", "03 Third\t0:00.4 ♥5"}));
}

TEST_F(StagePlayTest, OnlyStageGamesKeepRecordsAndNoFileIsWrittenOtherwise) {
    // The same map through Open map: finished, but no record and no file.
    gameWindow->StartMapAt(folder.File("maps/01-first.wad"));
    FinishByKeys();
    QCoreApplication::processEvents();  // where the next stage would be offered
    EXPECT_TRUE(dialogs->questions.empty());
    EXPECT_FALSE(std::filesystem::exists(RecordsFile()));
    EXPECT_EQ(Named<QMenu>(*gameWindow, "stagesMenu")->actions()[0]->text(), "01 First");
    // A stage left for Open map keeps nothing either.
    Named<QMenu>(*gameWindow, "stagesMenu")->actions()[1]->trigger();
    gameWindow->StartMapAt(folder.File("maps/01-first.wad"));
    EXPECT_EQ(gameWindow->Stages().Current(), std::nullopt);
    FinishByKeys();
    EXPECT_FALSE(std::filesystem::exists(RecordsFile()));
    // No maps: one disabled item says so.
    gameWindow->UseMapsFolder(folder.File("nowhere"));
    ASSERT_EQ(Named<QMenu>(*gameWindow, "stagesMenu")->actions().size(), 1);
    EXPECT_FALSE(Named<QMenu>(*gameWindow, "stagesMenu")->actions()[0]->isEnabled());
    EXPECT_EQ(Named<QMenu>(*gameWindow, "stagesMenu")->actions()[0]->text(),
              "ステージのマップが見つかりません");
}

// Two games side by side, each started before the other finished a stage: the records file
// keeps both stages, in either order, and the window that wrote last shows both.
TEST_F(StagePlayTest, TwoWindowsKeepEachOthersRecords) {
    for (const bool firstWritesFirst : {true, false}) {
        std::filesystem::remove_all(folder.File("data"));
        TestGameWindow first, second;
        for (TestGameWindow* game : {&first, &second})
            game->window->UseMapsFolder(folder.File("maps"));
        Named<QMenu>(*first.window, "stagesMenu")->actions()[0]->trigger();
        Named<QMenu>(*second.window, "stagesMenu")->actions()[1]->trigger();
        if (firstWritesFirst) FinishByKeysIn(first);
        FinishByKeysIn(second);
        if (!firstWritesFirst) FinishByKeysIn(first);
        const std::vector<std::uint8_t> bytes = ReadAllBytes(RecordsFile());
        const std::string file(bytes.begin(), bytes.end());
        EXPECT_NE(file.find("\n01-first.wad\t"), std::string::npos) << file;
        EXPECT_NE(file.find("\n02-second.wad\t"), std::string::npos) << file;
        const QStringList shown =
            Captions(Named<QMenu>(*(firstWritesFirst ? second : first).window, "stagesMenu"));
        EXPECT_TRUE(shown[0].startsWith("01 First\t") && shown[0].endsWith(" ♥5"))
            << firstWritesFirst;
        EXPECT_TRUE(shown[1].startsWith("02 Second\t") && shown[1].endsWith(" ♥5"))
            << firstWritesFirst;
    }
}
