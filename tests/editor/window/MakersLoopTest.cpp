// The maze maker's loop: playing the maze being edited, random mazes, and the recovery of work
// that an editor ended without saving.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "editor/window/EditorSession.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/GameLauncher.h"
#include "mapfile/MapFile.h"
#include "mapfile/RandomMaze.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"

namespace {

// Records the games started; each ends when the test says so.
class FakeLauncher : public GameLauncher {
  public:
    struct Game {
        QString program;
        QStringList arguments;
        std::function<void()> ended;
    };
    bool Start(const QString& program, const QStringList& arguments,
               std::function<void()> ended) override {
        games->push_back({program, arguments, std::move(ended)});
        return starts;
    }
    std::vector<Game>* games;
    bool starts = true;
};

// An editor window with scripted dialogs and a recorded game launcher.
struct Editor {
    Editor() {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        window = std::make_unique<EditorWindow>(std::move(fake));
        auto launcher = std::make_unique<FakeLauncher>();
        launcher->games = &games;
        this->launcher = launcher.get();
        window->SetGameLauncher(std::move(launcher));
        Named<QTimer>(*window, "repaintTimer")->stop();
        enemyCountBox = Named<EnemyCountBox>(*window, "enemyCountBox");
        randomButton = Named<QPushButton>(*window, "randomButton");
    }
    FakeDialogs* dialogs;
    FakeLauncher* launcher;
    std::vector<FakeLauncher::Game> games;
    std::unique_ptr<EditorWindow> window;
    // The window's own controls, found by their object names.
    EnemyCountBox* enemyCountBox;
    QPushButton* randomButton;
};

class MakersLoopTest : public ::testing::Test {
  protected:
    MakersLoopTest() {
        // A fresh state folder and a folder on PATH holding a stand-in for the game.
        qputenv("XDG_STATE_HOME", QByteArray::fromStdString(folder.File("state")));
        std::filesystem::create_directory(folder.File("bin"));
        WriteAllBytes(folder.File("bin/mazegame"), {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h'});
        std::filesystem::permissions(folder.File("bin/mazegame"),
                                     std::filesystem::perms::owner_all);
        savedPath = qgetenv("PATH");
        qputenv("PATH", QByteArray::fromStdString(folder.File("bin")));
    }
    ~MakersLoopTest() override { qputenv("PATH", savedPath); }

    QString StateFolder() { return QString::fromStdString(folder.File("state/mazeedit")); }
    QStringList StateFiles() { return QDir(StateFolder()).entryList(QDir::Files); }

    TempFolder folder;
    QByteArray savedPath;
};

}  // namespace

TEST_F(MakersLoopTest, PlayHandsTheGameWhatSaveWouldWriteAndKeepsTheWork) {
    Editor editor;
    MazeDocument& document = editor.window->Document();
    MazeGrid maze = OpenField();
    maze.At(0, 5) = CellFloor;  // an open border cell: the copy walls it, as Save does
    maze.At(4, 4) = CellWall;
    document.Reset(maze, 3);
    document.ToggleCell({6, 6});
    editor.enemyCountBox->findChild<QLineEdit*>()->setText("99");  // still being typed
    const std::size_t steps = document.StepCount();

    editor.window->PlayMaze();
    ASSERT_EQ(editor.games.size(), 1u);
    EXPECT_TRUE(editor.dialogs->boxes.empty());
    EXPECT_EQ(editor.games[0].program, QString::fromStdString(folder.File("bin/mazegame")));
    ASSERT_EQ(editor.games[0].arguments.size(), 3);
    const QString map = editor.games[0].arguments.last();
    MazeGrid walled = document.Maze();
    SetBorderWalls(walled);
    const MapFileContent expected = EncodeMapFile(walled, 30);
    EXPECT_EQ(ReadAllBytes(map.toStdString()),
              std::vector<std::uint8_t>(expected.begin(), expected.end()));
    // The work is as it was: its maze, its history, unsaved, and no file of the user's.
    EXPECT_EQ(document.Maze().At(0, 5), CellFloor);
    EXPECT_EQ(document.StepCount(), steps);
    EXPECT_FALSE(document.IsClean());
    EXPECT_EQ(document.FileName(), "");
    EXPECT_TRUE(editor.dialogs->requests.empty());

    editor.games[0].ended();
    EXPECT_FALSE(QFile::exists(map));
}

TEST_F(MakersLoopTest, PlayWarnsAsSaveDoesAndSaysWhatWentWrong) {
    struct Case {
        const char* name;
        MazeGrid maze;
        bool yes;
        QByteArray path;  // where the game is looked for
        bool starts;
        int games;
        QStringList inBox;  // what the error box says, if there is one
    };
    MazeGrid twoRooms = OpenField();
    for (int y = 1; y < GridRows - 1; ++y)
        twoRooms.At(10, y) = CellWall;
    const QByteArray bin = QByteArray::fromStdString(folder.File("bin"));
    const Case cases[] = {
        {"two rooms, No", twoRooms, false, bin, true, 0, {}},
        {"two rooms, Yes", twoRooms, true, bin, true, 1, {}},
        {"no game anywhere", OpenField(), false, "/nonexistent", true, 0, {"mazegame", "PATH"}},
        {"the game does not start", OpenField(), false, bin, false, 1, {"を起動できません"}},
    };
    for (const Case& c : cases) {
        qputenv("PATH", c.path);
        Editor editor;
        editor.launcher->starts = c.starts;
        editor.window->Document().Reset(c.maze, 7);
        editor.dialogs->yesNoAnswers = {c.yes};
        editor.window->PlayMaze();
        EXPECT_EQ(editor.games.size(), static_cast<std::size_t>(c.games)) << c.name;
        if (c.maze == twoRooms) {
            ASSERT_EQ(editor.dialogs->questions.size(), 1u) << c.name;
            EXPECT_TRUE(editor.dialogs->questions[0].text.contains("床のマス 171 個")) << c.name;
            EXPECT_TRUE(editor.dialogs->questions[0].text.contains("このまま遊びますか")) << c.name;
            // The maze being edited is named: here it has no file.
            EXPECT_TRUE(editor.dialogs->questions[0].text.startsWith("名前のない迷路\n")) << c.name;
        }
        if (c.inBox.isEmpty()) {
            EXPECT_TRUE(editor.dialogs->boxes.empty()) << c.name;
        } else {
            ASSERT_EQ(editor.dialogs->boxes.size(), 1u) << c.name;
            for (const QString& words : c.inBox)
                EXPECT_TRUE(editor.dialogs->boxes[0].text.contains(words)) << c.name;
        }
        // A map handed to no game does not stay.
        EXPECT_TRUE(c.starts || !QFile::exists(editor.games.back().arguments.last())) << c.name;
    }
    // A maze with a file: the question names that file, not the copy the game would get.
    Editor editor;
    const std::string rooms = folder.File("rooms.wad");
    WriteMapFile(rooms, twoRooms, 1);
    editor.window->Document().Open(rooms);
    editor.dialogs->yesNoAnswers = {false};
    editor.window->PlayMaze();
    ASSERT_EQ(editor.dialogs->questions.size(), 1u);
    EXPECT_TRUE(editor.dialogs->questions[0].text.startsWith(QString::fromStdString(rooms) + "\n"))
        << editor.dialogs->questions[0].text.toStdString();
}

// The game's boxes name the maze being edited, never the copy: the name travels inside its
// option's word and the copy's path after "--", so neither is read as an option.
TEST_F(MakersLoopTest, PlayTellsTheGameTheNameOfTheMazeBeingEdited) {
    // The editor works in the test's folder, and the test's own folder comes back however it
    // ends.
    struct WorkingFolder {
        const QString before = QDir::currentPath();
        ~WorkingFolder() { QDir::setCurrent(before); }
    } workingFolder;
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(folder.Path())));
    struct Case {
        const char* name;
        std::string file;  // opened before playing; none when empty
        QString shown;     // the name the game is told
    };
    const std::string absolute = folder.File("rooms.wad");
    const Case cases[] = {
        {"no file", "", ""},
        {"a file", absolute, QString::fromStdString(absolute)},
        // Opened by a name relative to the editor's folder: the game is told the whole path.
        {"a name starting with a dash", "-rooms.wad",
         QString::fromStdString(folder.File("-rooms.wad"))},
        {"a name that is not UTF-8", "caf\xe9.wad",
         QString::fromStdString(folder.File("caf")) + "\\xe9.wad"},
    };
    for (const Case& c : cases) {
        Editor editor;
        if (!c.file.empty()) {
            WriteMapFile(c.file, OpenField(), 1);
            editor.window->Document().Open(c.file);
        }
        editor.window->PlayMaze();
        ASSERT_EQ(editor.games.size(), 1u) << c.name;
        const QStringList& arguments = editor.games[0].arguments;
        ASSERT_EQ(arguments.size(), 3) << c.name;
        EXPECT_EQ(arguments[0], "--shown-name=" + c.shown) << c.name;
        EXPECT_EQ(arguments[1], "--") << c.name;
        EXPECT_TRUE(arguments[2].startsWith(StateFolder() + "/")) << c.name;
        EXPECT_TRUE(QFile::exists(arguments[2])) << c.name;
    }
}

TEST_F(MakersLoopTest, RandomMazeIsOneStepAndShowsItsSeed) {
    Editor editor;
    MazeDocument& document = editor.window->Document();
    document.SetEnemyCount(9);
    const MazeGrid before = document.Maze();
    editor.window->MakeRandomMaze(4242);
    EXPECT_EQ(document.Maze(), RandomMaze(4242, {14, 10, 15}));
    EXPECT_EQ(document.EnemyCount(), 9);
    EXPECT_TRUE(editor.randomButton->toolTip().contains("4242"));
    EXPECT_TRUE(editor.window->RedrawPending());
    document.Undo();
    EXPECT_EQ(document.Maze(), before);
    EXPECT_EQ(document.EnemyCount(), 9);

    // Ctrl+G, as a user presses it: a new seed each time, each maze one step.
    editor.window->show();
    editor.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.window.get()));
    QTest::keyClick(editor.window.get(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor.window->LastRandomSeed() != 4242u; }, 3000));
    EXPECT_EQ(document.Maze(), RandomMaze(editor.window->LastRandomSeed(), {14, 10, 15}));
    EXPECT_TRUE(document.CanUndo());
}

TEST_F(MakersLoopTest, WorkLeftUnsavedIsOfferedAtTheNextStartOnlyAfterACrash) {
    enum class End { Save, Discard, CloseClean, Crash };
    struct Case {
        const char* name;
        bool edit;
        End end;
        bool offered;
    };
    const Case cases[] = {
        {"edited, saved", true, End::Save, false},
        {"edited, discarded on closing", true, End::Discard, false},
        {"nothing edited, closed", false, End::CloseClean, false},
        {"edited, crashed", true, End::Crash, true},
    };
    for (const Case& c : cases) {
        WriteMapFile(folder.File("mine.wad"), OpenField(), 5);
        MazeGrid edited;
        {
            Editor editor;
            editor.window->show();
            editor.window->OpenAtStart(QString::fromStdString(folder.File("mine.wad")));
            if (c.edit) {
                editor.window->ToggleCellAt(40, 40);
                editor.enemyCountBox->stepUp();
            }
            edited = editor.window->Document().Maze();
            // A copy is due a second after a change.
            EXPECT_TRUE(!c.edit || Named<QTimer>(*editor.window, "recoveryTimer")->isActive())
                << c.name;
            editor.window->KeepRecoveryCopy();
            EXPECT_EQ(editor.window->Session().HasRecoveryCopy(), c.edit) << c.name;
            switch (c.end) {
                case End::Save:
                    editor.dialogs->answers = {QString::fromStdString(folder.File("mine.wad"))};
                    editor.window->SaveMaze();
                    EXPECT_FALSE(editor.window->Session().HasRecoveryCopy()) << c.name;
                    editor.window->close();
                    break;
                case End::Discard:
                    editor.dialogs->unsavedAnswers = {ModalDialogs::UnsavedAnswer::Discard};
                    EXPECT_TRUE(editor.window->close()) << c.name;
                    break;
                case End::CloseClean:
                    editor.window->close();
                    break;
                case End::Crash:
                    editor.window->Session().AbandonForTest();
                    break;
            }
        }
        Editor next;
        next.dialogs->yesNoAnswers = {true};
        next.window->OfferRecovery();
        ASSERT_EQ(next.dialogs->questions.size(), c.offered ? 1u : 0u) << c.name;
        if (!c.offered) continue;
        EXPECT_TRUE(next.dialogs->questions[0].text.contains("mine.wad")) << c.name;
        EXPECT_EQ(next.dialogs->yesNoDefaults[0], ModalDialogs::DefaultAnswer::Yes);
        const MazeDocument& restored = next.window->Document();
        EXPECT_EQ(restored.Maze(), edited);
        EXPECT_EQ(restored.EnemyCount(), 6);
        EXPECT_EQ(next.enemyCountBox->text(), "6");
        EXPECT_FALSE(restored.IsClean());
        EXPECT_EQ(restored.FileName(), folder.File("mine.wad"));
        EXPECT_EQ(next.window->LastFileName(), QString::fromStdString(folder.File("mine.wad")));
        // Taken: a third editor is offered only the copy the restoring editor keeps of it.
        next.window->KeepRecoveryCopy();
        next.window->Session().AbandonForTest();
        Editor third;
        third.window->OfferRecovery();
        EXPECT_EQ(third.dialogs->questions.size(), 1u);
    }
}

TEST_F(MakersLoopTest, TwoEditorsKeepTheirOwnCopiesAndADiscardedOneGoes) {
    Editor first;
    first.window->ToggleCellAt(40, 40);
    first.window->KeepRecoveryCopy();
    {
        Editor second;  // the first still runs: its copy is not offered
        second.window->OfferRecovery();
        EXPECT_TRUE(second.dialogs->questions.empty());
        second.window->ToggleCellAt(60, 60);
        second.window->KeepRecoveryCopy();
        EXPECT_TRUE(second.window->Session().HasRecoveryCopy());
        EXPECT_TRUE(first.window->Session().HasRecoveryCopy());
        second.window->Session().AbandonForTest();
    }
    // The second crashed: the first is offered its work, and No throws it away.
    first.dialogs->yesNoAnswers = {false};
    first.window->OfferRecovery();
    ASSERT_EQ(first.dialogs->questions.size(), 1u);
    EXPECT_EQ(first.window->Document().Maze().At(6, 6), CellFloor);  // kept its own work
    Editor third;
    third.window->OfferRecovery();
    EXPECT_TRUE(third.dialogs->questions.empty());
    EXPECT_TRUE(first.window->Session().HasRecoveryCopy());  // its own stays
}

TEST_F(MakersLoopTest, AStateFolderThatCannotBeWrittenIsToldOnce) {
    WriteAllBytes(folder.File("blocked"), {1});
    qputenv("XDG_STATE_HOME", QByteArray::fromStdString(folder.File("blocked")));
    Editor editor;
    for (int x = 20; x < 100; x += 8) {
        editor.window->ToggleCellAt(x, 40);
        editor.window->KeepRecoveryCopy();
    }
    ASSERT_EQ(editor.dialogs->boxes.size(), 1u);
    EXPECT_TRUE(editor.dialogs->boxes[0].text.contains("blocked"));
    EXPECT_EQ(editor.window->Document().StepCount(), 10u);  // the work goes on
}

TEST_F(MakersLoopTest, MapsHandedToGamesOfAnEditorThatEndedAreRemoved) {
    {
        Editor editor;
        editor.window->PlayMaze();
        ASSERT_EQ(editor.games.size(), 1u);
        EXPECT_EQ(QDir(StateFolder()).entryList({"*.wad"}).size(), 1);
    }  // closed while its game still runs: the map stays for that game
    EXPECT_EQ(QDir(StateFolder()).entryList({"*.wad"}).size(), 1);
    Editor next;
    next.window->OfferRecovery();
    EXPECT_TRUE(QDir(StateFolder()).entryList({"*.wad"}).isEmpty());
    EXPECT_TRUE(next.dialogs->questions.empty());
}
