// The stage loop in the window: each stage played from the menu, its record kept when it is
// finished, the next one offered, and the total told after the last.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <optional>
#include <string_view>
#include "mapfile/FileCalls.h"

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
        FinishIn(in);
        EXPECT_EQ(in.dialogs->boxes.back().text, "終了！");
    }
    // The same, whatever the box says.
    static void FinishIn(TestGameWindow& in) {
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

// A records file refused when the game started (unreadable, too large, no plain file, binary,
// no records at all) is the player's: a finished stage keeps its record in the menu for the
// session, the file stays byte for byte, and the finish box says once that the record could
// not be kept.
TEST_F(StagePlayTest, ARecordsFileRefusedAtStartIsNeverWrittenOver) {
    enum class Kind { Unreadable, TooLarge, Folder, Binary, Garbage };
    struct Case {
        const char* name;
        Kind kind;
        const char* said;  // on standard error at the start
    };
    const Case cases[] = {
        {"unreadable", Kind::Unreadable, ": cannot be read (Permission denied); ignored"},
        {"a line over 1 MiB", Kind::TooLarge, ": too large for a records file; ignored"},
        {"a folder", Kind::Folder, ": not a plain file; ignored"},
        {"binary", Kind::Binary, ": not a text file; ignored"},
        {"no record in it", Kind::Garbage, ": not a records file; ignored"},
    };
    // The records file alone is refused by the system, as one of another owner would be.
    FileCalls refusing = SystemFileCalls();
    refusing.Open = [](const char* path, int flags, mode_t mode) {
        if (std::string_view(path).ends_with("/mazegame/records")) return errno = EACCES, -1;
        return SystemFileCalls().Open(path, flags, mode);
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder.File("data"));
        std::filesystem::create_directories(folder.File("data/mazegame"));
        std::string bytes = "01-first.wad\t9.0\t5\t2026-01-01\n# mine\n";
        switch (c.kind) {
            case Kind::Unreadable:
                break;
            case Kind::TooLarge:
                bytes += std::string(1048600, 'x') + "\n";
                break;
            case Kind::Folder:
                std::filesystem::create_directory(RecordsFile());
                break;
            case Kind::Binary:
                bytes = std::string(
                            "\x7f"
                            "ELF\0\0\1",
                            7) +
                        bytes;
                break;
            case Kind::Garbage:
                bytes = "my diary\nno records here\n";
                break;
        }
        if (c.kind != Kind::Folder)
            WriteAllBytes(RecordsFile(), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
        std::optional<ScopedFileCalls> scoped;
        if (c.kind == Kind::Unreadable) scoped.emplace(refusing);
        TestGameWindow one;
        testing::internal::CaptureStderr();
        one.window->UseMapsFolder(folder.File("maps"));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), RecordsFile() + c.said + "\n") << c.name;
        for (int stage : {0, 1}) {
            Named<QMenu>(*one.window, "stagesMenu")->actions()[stage]->trigger();
            one.dialogs->yesNoAnswers = {false};
            FinishIn(one);
            QCoreApplication::processEvents();
        }
        const QStringList boxes = one.Boxes();
        ASSERT_GE(boxes.size(), 2) << c.name;
        EXPECT_EQ(boxes[boxes.size() - 2],
                  QString("終了！\n\n記録をファイル %1 に残せません。記録はゲームを閉じるまで"
                          "覚えておきます。")
                      .arg(QString::fromStdString(RecordsFile())))
            << c.name;
        EXPECT_EQ(boxes.back(), "終了！") << c.name;  // told once a session
        // The records live on in the menu for the session.
        const QStringList shown = Captions(Named<QMenu>(*one.window, "stagesMenu"));
        EXPECT_EQ(shown[0], "01 First\t0:00.4 ♥5") << c.name;
        EXPECT_EQ(shown[1], "02 Second\t0:00.4 ♥5") << c.name;
        scoped.reset();
        if (c.kind == Kind::Folder) {
            EXPECT_TRUE(std::filesystem::is_directory(RecordsFile())) << c.name;
        } else {
            const std::vector<std::uint8_t> after = ReadAllBytes(RecordsFile());
            EXPECT_TRUE(std::string(after.begin(), after.end()) == bytes) << c.name;
        }
    }
}

// A file the game can use is rewritten line by line: the player's comments, blank lines and
// lines that are no record stay byte for byte; a better record replaces its own line.
TEST_F(StagePlayTest, ARewriteKeepsEveryLineItDoesNotOwn) {
    std::filesystem::create_directories(folder.File("data/mazegame"));
    const std::string before =
        "; my notes\n"
        "# best runs, by hand\n"
        "\n"
        "01-first.wad\t9.0\t5\t2026-01-01\n"
        "  # indented, with trailing blanks  \n"
        "not a record\r\n"
        "zz.wad\t001.5\t3\t2026-01-02\n";
    WriteAllBytes(RecordsFile(), std::vector<std::uint8_t>(before.begin(), before.end()));
    TestGameWindow one;
    testing::internal::CaptureStderr();
    one.window->UseMapsFolder(folder.File("maps"));
    testing::internal::GetCapturedStderr();
    Named<QMenu>(*one.window, "stagesMenu")->actions()[0]->trigger();
    one.dialogs->yesNoAnswers = {false};
    FinishByKeysIn(one);
    const std::vector<std::uint8_t> after = ReadAllBytes(RecordsFile());
    const std::string date = QDate::currentDate().toString(Qt::ISODate).toStdString();
    EXPECT_EQ(std::string(after.begin(), after.end()),
              "# mazegame stage records: map, seconds, lives left, date\n"
              "; my notes\n"
              "# best runs, by hand\n"
              "\n"
              "01-first.wad\t0.4\t5\t" +
                  date +
                  "\n"
                  "  # indented, with trailing blanks  \n"
                  "not a record\r\n"
                  "zz.wad\t001.5\t3\t2026-01-02\n");
    EXPECT_EQ(one.Boxes().back(), "終了！");
}
