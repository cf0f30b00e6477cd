/*
 * Drives a maze editor window with clicks, key presses and drops, then compares the maze in its
 * document, the painted picture, the map files on disk and the dialogs it asked for. Most tests
 * share a fixture that opens a window on cleared settings, with a fake in place of the modal
 * dialogs: a test queues the answers first, triggers the action, then reads the recorded requests,
 * questions and boxes. The fixture stops the repaint timer, so a test that clears or loads must
 * call RepaintIfPending before it looks at the picture. Tests that need a fresh start, such as
 * closing or dropping, build their own windows.
 */
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <filesystem>
#include <functional>

#include "editor/window/EditorWindow.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/GridPicture.h"
#include "editor/window/GridView.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"

namespace {

// Gives each test its own window, scripted dialogs and folder for map files, with the start
// picture already painted and no redraw waiting.
class EditorTest : public ::testing::Test {
  protected:
    EditorTest() {
        // Has to come before the window is built: a new window takes its zoom from these settings,
        // so a zoom left by an earlier test would shift the geometry and pixel checks.
        QSettings(QStringLiteral("mazeedit"), QStringLiteral("mazeedit")).clear();
        auto fake = std::make_unique<FakeDialogs>();
        // The pointer is taken before the move, since the window receives the ownership. It is
        // only borrowed, so it must not be used once the window is gone.
        dialogs = fake.get();
        editorWindow = std::make_unique<EditorWindow>(std::move(fake));
        // Named throws when the name is missing or belongs to another kind of object, so a renamed
        // control stops the test here and not later through a null pointer.
        gridView = Named<GridView>(*editorWindow, "gridView");
        clearButton = Named<QPushButton>(*editorWindow, "clearButton");
        saveButton = Named<QPushButton>(*editorWindow, "saveButton");
        loadButton = Named<QPushButton>(*editorWindow, "loadButton");
        enemyCountBox = Named<EnemyCountBox>(*editorWindow, "enemyCountBox");
        Named<QTimer>(*editorWindow, "repaintTimer")->stop();  // ticks are called by hand
        editorWindow->show();
        // A new window has its start picture waiting for the timer. With the timer stopped, this
        // one call paints it, so tests begin with RedrawPending false.
        editorWindow->RepaintIfPending();
    }

    // Picture and Grid return references to the window's live data. A test that compares before
    // and after must copy the value first, or it would compare the data with itself.
    const QImage& Picture() { return gridView->Picture(); }
    const MazeGrid& Grid() { return editorWindow->Document().Maze(); }
    // Gives the full name of a file in the test's folder as the dialogs hand it over; the file
    // itself need not exist.
    QString Path(const std::string& name) { return QString::fromStdString(folder.File(name)); }

    // The picture as a freshly cleared maze shows it.
    ::testing::AssertionResult IsStartPicture() {
        // Checks every pixel and stops at the first wrong one, so a failure names a place. The
        // picture is 29 by 21 cells of 8 pixels inside an 8 pixel frame: 29 * 8 + 16 = 248 wide
        // and 21 * 8 + 16 = 184 high.
        for (int y = 0; y < 184; ++y) {
            for (int x = 0; x < 248; ++x) {
                const bool frame = x < 8 || x >= 240 || y < 8 || y >= 176;
                // The interior is columns 1 to 27 and rows 1 to 19. Cell 1 starts at pixel 1 * 8 +
                // 8 = 16, cell 27 ends at 27 * 8 + 15 = 231 and row 19 at 19 * 8 + 15 = 167. What
                // lies between this field and the frame is the ring of border cells, drawn as
                // wall.
                const bool field = x >= 16 && x <= 231 && y >= 16 && y <= 167;
                const QRgb expected = frame ? FrameNavy : field ? FloorBlack : WallOlive;
                if (Picture().pixel(x, y) != expected)
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y;
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Borrowed from editorWindow, which was given the fake; tests write the answers here and read
    // back what was asked.
    FakeDialogs* dialogs;
    std::unique_ptr<EditorWindow> editorWindow;
    // The window's own controls, found by their object names.
    GridView* gridView;
    QPushButton* clearButton;
    QPushButton* saveButton;
    QPushButton* loadButton;
    EnemyCountBox* enemyCountBox;
    TempFolder folder;
};

}  // namespace

TEST_F(EditorTest, WindowAndStartPicture) {
    EXPECT_EQ(editorWindow->windowTitle(), "Maze File");
    EXPECT_EQ(gridView->geometry(), QRect(0, 0, 248, 184));
    EXPECT_EQ(clearButton->text(), "迷路クリア");
    EXPECT_EQ(saveButton->text(), "配列セーブ");
    EXPECT_EQ(loadButton->text(), "配列ロード");
    EXPECT_EQ(saveButton->geometry(), QRect(264, 37, 72, 28));
    EXPECT_EQ(enemyCountBox->geometry(), QRect(264, 120, 65, 21));
    EXPECT_EQ(editorWindow->font().pixelSize(), 12);
    // Covers x 0 to 336 and y 0 to 141, one pixel past the right edge of the Save button (335) and
    // the bottom of the count box (140), so neither is cut off.
    EXPECT_TRUE(editorWindow->rect().contains(QRect(0, 0, 337, 142)));
    EXPECT_EQ(clearButton->nextInFocusChain(), saveButton);
    EXPECT_EQ(enemyCountBox->TypedCount(), 7);
    EXPECT_EQ(editorWindow->LastFilter(), "Maze Map(*.wad)|*.wad|All(*.*)|*.*|");
    EXPECT_TRUE(IsStartPicture());
    // The constructor's RepaintIfPending has used up the redraw that waits in a new window;
    // nothing since then may have asked for another.
    EXPECT_FALSE(editorWindow->RedrawPending());
}

// Presses the first and last pixel of the interior and the pixels just beyond. A press on the
// border, on the frame or outside the picture must change neither the maze nor the picture.
TEST_F(EditorTest, PressBoundaries) {
    struct Case {
        int x, y;
        int cellX, cellY;  // -1: nothing changes
    };
    for (const Case c : {Case{16, 16, 1, 1}, Case{15, 16, -1, -1}, Case{16, 15, -1, -1},
                         Case{231, 167, 27, 19}, Case{232, 167, -1, -1}, Case{231, 168, -1, -1},
                         Case{-3, -3, -1, -1}, Case{4, 100, -1, -1}}) {
        // Both are copies. The picture is compared as well as the maze, so a press that painted
        // without changing a cell would also be noticed.
        const MazeGrid before = Grid();
        const QImage picture = Picture();
        editorWindow->ToggleCellAt(c.x, c.y);
        if (c.cellX < 0) {
            EXPECT_EQ(Grid(), before) << c.x << "," << c.y;
            EXPECT_EQ(Picture(), picture);
        } else {
            EXPECT_EQ(Grid().At(c.cellX, c.cellY), CellWall) << c.x << "," << c.y;
            // The bottom left pixel of the cell's square: for cell 27,19 this is 224,167. Checking
            // a corner shows that the square is filled to its edge.
            EXPECT_EQ(Picture().pixel(c.cellX * 8 + 8, c.cellY * 8 + 15), WallOlive);
            // Toggles the cell back, so that the next case starts from the cleared maze again.
            editorWindow->ToggleCellAt(c.x, c.y);
        }
    }
}

// A cell may hold any byte, not just the two values a toggle writes. In these cases 0 and 3 become
// 6, while 6, 7 and 200 become 0, so after the first press the cell alternates between 0 and 6.
// The right and the left button do the same.
TEST_F(EditorTest, PressesToggleWithAnyButton) {
    struct Case {
        std::uint8_t start, first, second;
    };
    for (const Case c :
         {Case{0, 6, 0}, Case{6, 0, 6}, Case{3, 6, 0}, Case{7, 0, 6}, Case{200, 0, 6}}) {
        MazeGrid maze = Grid();
        maze.At(5, 5) = c.start;
        // Puts the odd start value straight into the document, since presses alone only produce 0
        // and 6.
        editorWindow->Document().Reset(maze, 7);
        // Cell 5,5 covers pixels 48 to 55 both ways. This press lands at 52,52 near its middle,
        // the second one at 48,55 in its bottom left corner.
        QTest::mouseClick(gridView, Qt::RightButton, {}, QPoint(5 * 8 + 12, 5 * 8 + 12));
        EXPECT_EQ(Grid().At(5, 5), c.first) << int(c.start);
        EXPECT_EQ(Picture().pixel(52, 52), IsOpen(c.first) ? FloorBlack : WallOlive);
        QTest::mouseClick(gridView, Qt::LeftButton, {}, QPoint(5 * 8 + 8, 5 * 8 + 15));
        EXPECT_EQ(Grid().At(5, 5), c.second) << int(c.start);
    }
    EXPECT_FALSE(editorWindow->RedrawPending());  // a press repaints its own square only
}

TEST_F(EditorTest, ClearAfterEditing) {
    // Each step of 13 pixels is wider than a cell, so the 14 presses fall in different columns and
    // none undoes another. The y values run from 30 to 114, inside the interior.
    for (int x = 20; x < 200; x += 13)
        editorWindow->ToggleCellAt(x, x / 2 + 20);
    enemyCountBox->ShowCount(12);
    clearButton->click();
    // Clearing only marks the picture for a redraw. The fixture's timer is stopped, so the old
    // picture stays until the call below.
    EXPECT_TRUE(editorWindow->RedrawPending());
    editorWindow->RepaintIfPending();
    EXPECT_TRUE(IsStartPicture());
    EXPECT_EQ(enemyCountBox->TypedCount(), 7);
}

// Takes a maze and a count through a file and back, and checks which names the dialogs are offered
// along the way.
TEST_F(EditorTest, SaveThenLoad) {
    editorWindow->ToggleCellAt(40, 40);
    enemyCountBox->ShowCount(12);
    const MazeGrid saved = Grid();
    dialogs->answers = {Path("plain")};
    saveButton->click();
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_TRUE(dialogs->requests[0].save);
    EXPECT_EQ(dialogs->requests[0].fileName, "");
    EXPECT_EQ(dialogs->requests[0].filter, "Maze Map(*.wad)|*.wad|All(*.*)|*.*|");
    // 29 * 21 = 609 bytes of cells followed by 4 bytes for the enemy count. Reading the file under
    // the bare name also shows that the filter's extension was not appended.
    EXPECT_EQ(ReadAllBytes(folder.File("plain")).size(), 613u);  // no extension added

    // Clears maze and count, so that the checks after the load can only pass if both came from the
    // file.
    clearButton->click();
    dialogs->answers = {Path("plain")};
    loadButton->click();
    EXPECT_EQ(Grid(), saved);
    EXPECT_EQ(enemyCountBox->TypedCount(), 12);
    EXPECT_TRUE(dialogs->boxes.empty());

    // The next Save offers the loaded file; the Open dialog its own last name.
    dialogs->answers = {QString(), QString()};
    // Both dialogs are cancelled by the null answers; only the names they were offered matter.
    // Requests 0 and 1 were the first save and load, so these two are 2 and 3.
    saveButton->click();
    loadButton->click();
    EXPECT_EQ(dialogs->requests[2].fileName, Path("plain"));
    EXPECT_EQ(dialogs->requests[3].fileName, Path("plain"));
}

// A file may hold a count outside the box's range of 0 to 30. Loading takes the nearest end, so 50
// shows as 30 and -3 as 0, and the file still opens.
TEST_F(EditorTest, LoadedEnemyNumbersAreClamped) {
    for (const auto& [stored, shown] : {std::pair{50, 30}, std::pair{-3, 0}, std::pair{30, 30}}) {
        WriteMapFile(folder.File("n.wad"), OpenField(), stored);
        dialogs->answers = {Path("n.wad")};
        loadButton->click();
        EXPECT_EQ(enemyCountBox->TypedCount(), shown) << stored;
        // The text is checked too, since TypedCount could give the clamped number while the box
        // still showed the stored one.
        EXPECT_EQ(enemyCountBox->text(), QString::number(shown));
    }
}

// A loaded map keeps an open border as it is stored, and the picture shows it. Pressing Save walls
// the border before the dialog is asked, so the change stays even when the user cancels.
TEST_F(EditorTest, OpenBorderShowsBlackUntilACancelledSave) {
    MazeGrid open;
    open.bytes.fill(9);
    WriteMapFile(folder.File("open.wad"), open, 1);
    dialogs->answers = {Path("open.wad")};
    loadButton->click();
    editorWindow->RepaintIfPending();
    // Pixel 8,8 is the first of border cell 0,0 and pixel 239,175 the last of cell 28,20, the
    // opposite corner.
    EXPECT_EQ(Picture().pixel(8, 8), FloorBlack);
    EXPECT_EQ(Picture().pixel(239, 175), FloorBlack);

    dialogs->answers = {QString()};
    saveButton->click();
    editorWindow->RepaintIfPending();
    EXPECT_EQ(Picture().pixel(8, 8), WallOlive);
    EXPECT_EQ(Grid().At(0, 0), CellWall);
    // Only the border is rewritten: an interior cell keeps its stored 9 and is not turned into the
    // 6 that a toggle would write.
    EXPECT_EQ(Grid().At(1, 1), 9);
    // A cancelled dialog does not change the remembered name.
    EXPECT_EQ(editorWindow->LastFileName(), Path("open.wad"));
}

// The text in the box need not be a number in range while it is being typed. TypedCount and Save
// must cope with it as it stands.
TEST_F(EditorTest, SpinBoxTexts) {
    // A lone minus sign is no number yet and counts as 0. The box showed 7 before, so the 0 in the
    // file proves that Save read the text and not the last good value.
    enemyCountBox->findChild<QLineEdit*>()->setText("-");
    EXPECT_EQ(enemyCountBox->TypedCount(), 0);
    dialogs->answers = {Path("dash.wad")};
    saveButton->click();
    const auto bytes = ReadAllBytes(folder.File("dash.wad"));
    ASSERT_EQ(bytes.size(), 613u);
    // The count follows the 609 cell bytes, so index 609 is its first byte.
    EXPECT_EQ(bytes[609], 0);

    editorWindow->activateWindow();
    // Focus changes reach the widgets only in an active window, and the correction below depends
    // on the box losing focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editorWindow.get()));
    enemyCountBox->setFocus();
    // Selects the old number, so that the typed digits replace it and are not added to it.
    enemyCountBox->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(enemyCountBox, "99");
    EXPECT_EQ(enemyCountBox->text(), "99");
    // The 99 may stand while the user types; leaving the box corrects it to the upper limit of 30.
    clearButton->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(enemyCountBox->text(), "30");
    EXPECT_EQ(enemyCountBox->TypedCount(), 30);
}

// A load that fails must leave the maze and count as they were, and each failure must show one box
// with the file's name and the reason.
TEST_F(EditorTest, FailuresKeepTheMazeAndTheOldFile) {
    editorWindow->ToggleCellAt(40, 40);
    enemyCountBox->ShowCount(4);
    const MazeGrid before = Grid();
    // One byte less than the 613 of a full map, so a reader that filled the maze while reading
    // would have overwritten it before noticing the end.
    WriteAllBytes(folder.File("short.wad"), std::vector<std::uint8_t>(612, 0));
    for (const char* name : {"missing.wad", "short.wad"}) {
        dialogs->answers = {Path(name)};
        loadButton->click();
        EXPECT_EQ(Grid(), before) << name;
        EXPECT_EQ(enemyCountBox->TypedCount(), 4);
    }
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_TRUE(dialogs->boxes[0].error);
    EXPECT_EQ(dialogs->boxes[0].title, "zer  idiva  zorivez");
    EXPECT_TRUE(dialogs->boxes[0].text.contains("missing.wad"));
    EXPECT_TRUE(dialogs->boxes[0].text.contains("ファイルが見つかりません。"));
    EXPECT_TRUE(dialogs->boxes[1].text.contains("ファイルの終わりを越えて読もうとしました。"));

    // Saving over a folder fails; the folder's name is offered next time.
    QDir(QString::fromStdString(folder.Path())).mkdir("taken.wad");
    dialogs->answers = {Path("taken.wad")};
    saveButton->click();
    ASSERT_EQ(dialogs->boxes.size(), 3u);
    EXPECT_TRUE(dialogs->boxes[2].text.contains("ファイルへのアクセスが拒否されました"));
    EXPECT_EQ(editorWindow->LastFileName(), Path("taken.wad"));
}

namespace {

// What the user sees and what would be saved: the maze, its picture, the count.
struct Seen {
    MazeGrid maze;
    QImage picture;
    QString count;
    bool operator==(const Seen&) const = default;
};

}  // namespace

// Runs one change of each kind, keeps what the user sees after each, then walks back and forward
// through those states. Clearing and loading are steps like a toggle, so undo goes back across
// them.
TEST_F(EditorTest, UndoAndRedoWalkBackAndForthThroughEveryKindOfChange) {
    MazeGrid other = OpenField();
    other.At(3, 3) = CellWall;
    WriteMapFile(folder.File("other.wad"), other, 12);
    // Clearing, loading and undoing them can leave a redraw waiting, and the fixture's timer is
    // stopped. Without the repaint the picture kept here could lag behind the maze.
    const auto seen = [&] {
        editorWindow->RepaintIfPending();
        return Seen{Grid(), Picture(), enemyCountBox->text()};
    };
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"toggle", [&] { editorWindow->ToggleCellAt(40, 40); }},
        {"another toggle", [&] { editorWindow->ToggleCellAt(100, 60); }},
        {"spin up twice (one step)",
         [&] {
             // Two changes of the count in a row make one step, so a single undo brings back the
             // number from before both.
             enemyCountBox->stepUp();
             enemyCountBox->stepUp();
         }},
        {"clear", [&] { clearButton->click(); }},
        {"load",
         [&] {
             dialogs->answers = {Path("other.wad")};
             loadButton->click();
         }},
        {"toggle after load", [&] { editorWindow->ToggleCellAt(200, 100); }},
    };
    // The first entry is the state before any step. So states[i] is what step i started from and
    // states[i + 1] what it led to; six steps give seven states.
    std::vector<Seen> states = {seen()};
    for (const auto& [name, step] : steps) {
        step();
        states.push_back(seen());
        // A step without a visible effect would make the undo check for it pass even if undo did
        // nothing.
        ASSERT_NE(states.back(), states[states.size() - 2]) << name << " changed nothing";
    }
    // Six, although the count was raised twice: the two stepUp calls share a step.
    EXPECT_EQ(editorWindow->Document().StepCount(), static_cast<int>(steps.size()));
    // Undoing step i must give states[i]. The first pass has i = 5, takes back the toggle after
    // the load and expects the maze just loaded.
    for (int i = static_cast<int>(steps.size()) - 1; i >= 0; --i) {
        editorWindow->Document().Undo();
        EXPECT_EQ(seen(), states[i]) << "undo of " << steps[i].first;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        editorWindow->Document().Redo();
        EXPECT_EQ(seen(), states[i]) << "redo of " << steps[i - 1].first;
    }
}

// The undo and redo keys belong to the window and must reach the document whichever control has
// the focus. The count box is the harder case, because a text field has undo keys of its own.
TEST_F(EditorTest, UndoKeysWorkWhereverTheFocusIs) {
    editorWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editorWindow.get()));
    const MazeGrid before = Grid();
    for (QWidget* focus :
         {static_cast<QWidget*>(clearButton), static_cast<QWidget*>(enemyCountBox)}) {
        focus->setFocus();
        editorWindow->ToggleCellAt(40, 40);
        ASSERT_NE(Grid(), before);
        // The key goes to whatever widget holds the focus, as a real key press would, and not
        // straight to the window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Grid(), before) << "Ctrl+Z in " << focus->metaObject()->className();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        EXPECT_NE(Grid(), before) << "Ctrl+Y";
        // Ctrl+Y has already redone the only step, so this key has nothing left to do. If it were
        // taken for a plain Ctrl+Z, the maze would be back at its earlier state.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_NE(Grid(), before) << "Ctrl+Shift+Z redoes nothing more";
        // Returns to the starting maze, so that the second pass begins from the same state as the
        // first.
        editorWindow->Document().Undo();
    }
    // Ctrl+S and Ctrl+O are Save and Load; a button's shortcut clicks it a moment later.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // The click that follows the shortcut comes from the event loop, so the test waits until the
    // request arrives, for 3 seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->requests.size() == 1; }, 3000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogs->requests.size() == 2; }, 3000));
    EXPECT_TRUE(dialogs->requests[0].save);
    EXPECT_FALSE(dialogs->requests[1].save);
}

// Closing unsaved work asks one question, and the window closes only if the user discards the work
// or the save succeeds. A save that is cancelled or fails must keep the window, or the work would
// be lost.
TEST_F(EditorTest, ClosingAsksOnlyWhenWorkIsUnsaved) {
    using Answer = ModalDialogs::UnsavedAnswer;
    struct Case {
        const char* name;
        bool change;
        std::vector<Answer> answers;
        QStringList saveAnswers;
        bool closes;
        bool written;
    };
    const Case cases[] = {
        {"nothing changed: closes at once", false, {}, {}, true, false},
        {"Cancel keeps the window", true, {Answer::Cancel}, {}, false, false},
        {"Discard closes unsaved", true, {Answer::Discard}, {}, true, false},
        {"Save closes once saved", true, {Answer::Save}, {"saved.wad"}, true, true},
        {"Save cancelled in its dialog keeps the window", true, {Answer::Save}, {""}, false, false},
        {"Save failing keeps the window",
         true,
         {Answer::Save},
         {"no/such/folder.wad"},
         false,
         false},
    };
    for (const Case& c : cases) {
        // Each case needs a window of its own, since some cases close theirs.
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs* script = fake.get();
        auto window = std::make_unique<EditorWindow>(std::move(fake));
        window->show();
        if (c.change) window->ToggleCellAt(40, 40);
        script->unsavedAnswers = c.answers;
        // An empty name in the table becomes a null string, the answer for a cancelled dialog;
        // other names are placed in the test's folder. The folder in the last case does not exist,
        // so that save fails.
        for (const QString& name : c.saveAnswers)
            script->answers << (name.isEmpty() ? QString() : Path(name.toStdString()));
        // Removed before each close, so that a file left by the successful case cannot count as
        // written in a later one.
        std::filesystem::remove(folder.File("saved.wad"));
        EXPECT_EQ(window->close(), c.closes) << c.name;
        EXPECT_EQ(script->questions.size(), c.change ? 1u : 0u) << c.name;
        if (!script->questions.empty()) {
            EXPECT_EQ(script->questions[0].title, "zer  idiva  zorivez");
        }
        EXPECT_EQ(std::filesystem::exists(folder.File("saved.wad")), c.written) << c.name;
    }
}

// Whether work is clean depends on the place in the undo history: a change leaves the saved place,
// and undoing that change returns to it without another save.
TEST_F(EditorTest, SavingOrLoadingMakesTheWorkClean) {
    EXPECT_TRUE(editorWindow->Document().IsClean());
    editorWindow->ToggleCellAt(40, 40);
    EXPECT_FALSE(editorWindow->Document().IsClean());
    dialogs->answers = {Path("a.wad")};
    saveButton->click();
    EXPECT_TRUE(editorWindow->Document().IsClean());
    enemyCountBox->stepUp();
    EXPECT_FALSE(editorWindow->Document().IsClean());
    editorWindow->Document().Undo();
    EXPECT_TRUE(editorWindow->Document().IsClean());  // back where it was saved
    dialogs->answers = {Path("a.wad")};
    loadButton->click();
    EXPECT_TRUE(editorWindow->Document().IsClean());
}

// Save checks the maze before it writes. Floor that cannot be reached, no cell to start on or too
// little room for the enemies leads to a question; No writes nothing and Yes saves anyway.
TEST_F(EditorTest, MazesThatCannotBePlayedOrFinishedAskBeforeSaving) {
    MazeGrid twoRooms = OpenField();
    // Walls off column 10 on rows 1 to 19. That leaves 9 columns on the left and 17 on the right,
    // and the smaller part is reported as cut off: 9 * 19 = 171 cells.
    for (int y = 1; y < GridRows - 1; ++y)
        twoRooms.At(10, y) = CellWall;
    MazeGrid island = OpenField();
    // Walls on the four sides of cell 5,5 only. Its diagonal neighbours stay open, so the question
    // shows that a corner contact does not count as a way out.
    for (const auto& [x, y] : {std::pair{4, 5}, {6, 5}, {5, 4}, {5, 6}})
        island.At(x, y) = CellWall;
    // A new grid has no floor, so the loop carves a single row of 27 cells: a place to start, but
    // no room for the 7 enemies.
    MazeGrid corridor;
    for (int x = 1; x < GridColumns - 1; ++x)
        corridor.At(x, 1) = CellFloor;
    struct Case {
        const char* name;
        MazeGrid maze;
        int count;
        QString inQuestion;  // empty: saved with no question
    };
    const Case cases[] = {
        {"an open field", OpenField(), 7, ""},
        {"two rooms", twoRooms, 7, "床のマス 171 個"},
        {"a single cell cut off", island, 7, "床のマス 1 個"},
        {"only the border: nowhere to start", MazeGrid{}, 0, "スタートできる床のマスがありません"},
        {"one corridor: no room for enemies", corridor, 7, "敵がスタートできる"},
    };
    for (const Case& c : cases) {
        // Both answers are tried on each maze. The file is removed first each time, so its
        // existence afterwards shows what this answer did.
        for (const bool yes : {false, true}) {
            editorWindow->Document().Reset(c.maze, c.count);
            enemyCountBox->ShowCount(c.count);
            dialogs->questions.clear();
            dialogs->yesNoAnswers = {yes};
            std::filesystem::remove(folder.File("q.wad"));
            dialogs->answers = {Path("q.wad")};
            saveButton->click();
            if (c.inQuestion.isEmpty()) {
                EXPECT_TRUE(dialogs->questions.empty()) << c.name;
                EXPECT_TRUE(std::filesystem::exists(folder.File("q.wad"))) << c.name;
                continue;
            }
            ASSERT_EQ(dialogs->questions.size(), 1u) << c.name;
            EXPECT_TRUE(dialogs->questions[0].text.contains(c.inQuestion))
                << c.name << ": " << dialogs->questions[0].text.toStdString();
            EXPECT_EQ(std::filesystem::exists(folder.File("q.wad")), yes) << c.name;
        }
    }
}

// Opening a file at start differs from the Load button: it leaves no undo step. A file that cannot
// be read shows one box and leaves the cleared maze, still clean.
TEST_F(EditorTest, CommandLineFileOpensAtStart) {
    MazeGrid maze = OpenField();
    maze.At(2, 2) = CellWall;
    WriteMapFile(folder.File("start.wad"), maze, 3);
    WriteAllBytes(folder.File("short.wad"), std::vector<std::uint8_t>(100, 6));
    struct Case {
        const char* name;
        bool opens;
        QString inError;
    };
    const Case cases[] = {{"start.wad", true, ""},
                          {"missing.wad", false, "ファイルが見つかりません。"},
                          {"short.wad", false, "ファイルの終わりを越えて読もうとしました。"}};
    for (const Case& c : cases) {
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs* script = fake.get();
        // A new window for each case, because a file opened by the first one would otherwise still
        // be there when the failing ones are checked.
        EditorWindow window(std::move(fake));
        const MazeGrid cleared = window.Document().Maze();
        window.OpenAtStart(Path(c.name));
        EXPECT_EQ(window.Document().Maze(), c.opens ? maze : cleared) << c.name;
        EXPECT_TRUE(window.Document().IsClean()) << c.name;
        EXPECT_EQ(window.Document().StepCount(), 0) << c.name;
        if (c.opens) {
            EXPECT_TRUE(script->boxes.empty());
            EXPECT_EQ(window.LastFileName(), Path(c.name));
        } else {
            ASSERT_EQ(script->boxes.size(), 1u) << c.name;
            EXPECT_TRUE(script->boxes[0].text.contains(c.inError)) << c.name;
        }
    }
}

// The timer has to stop when nothing waits, or an idle window would keep waking up. Clearing
// starts it again, while a toggle does not need it.
TEST_F(EditorTest, TheRepaintTimerRunsOnlyWhileARedrawWaits) {
    // A window of its own, because the fixture has stopped the timer of the shared one.
    auto window = std::make_unique<EditorWindow>(std::make_unique<FakeDialogs>());
    const QTimer* repaintTimer = Named<QTimer>(*window, "repaintTimer");
    EXPECT_TRUE(repaintTimer->isActive());  // the start picture waits
    // Waiting runs the event loop, which lets the timer tick, paint the picture and then stop
    // itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !repaintTimer->isActive(); }, 1000));
    EXPECT_FALSE(window->RedrawPending());
    window->ToggleCellAt(40, 40);  // painted at once: nothing waits
    EXPECT_FALSE(repaintTimer->isActive());
    Named<QPushButton>(*window, "clearButton")->click();
    EXPECT_TRUE(repaintTimer->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !repaintTimer->isActive(); }, 1000));
    EXPECT_FALSE(window->RedrawPending());
}

// Arrow keys and the number pad move the cursor by one cell within columns 1 to 27 and rows 1 to
// 19, and it stays put at the edges.
TEST_F(EditorTest, CursorKeysMoveOverTheInteriorAndStopAtItsEdges) {
    GridView* grid = gridView;
    EXPECT_FALSE(grid->CursorShown());
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(grid, key, modifiers);
        return grid->CursorCell();
    };
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int times;
        GridCell after;
    };
    // The cases build on each other: each starts where the last one ended. After 27,19, two
    // presses of pad 4 give 25,19 and three of pad 8 give 25,16, so inserting a case changes the
    // expected cells of those after it.
    const Case cases[] = {
        {"left at the start stays on 1", Qt::Key_Left, {}, 1, {1, 1}},
        {"up at the start stays on 1", Qt::Key_Up, {}, 1, {1, 1}},
        {"right stops at 27", Qt::Key_Right, {}, 40, {27, 1}},
        {"down stops at 19", Qt::Key_Down, {}, 40, {27, 19}},
        {"pad 4 with Num Lock on", Qt::Key_4, Qt::KeypadModifier, 2, {25, 19}},
        {"pad 8 with Num Lock on", Qt::Key_8, Qt::KeypadModifier, 3, {25, 16}},
        {"pad 6 with Num Lock on", Qt::Key_6, Qt::KeypadModifier, 1, {26, 16}},
        {"pad 2 with Num Lock on", Qt::Key_2, Qt::KeypadModifier, 1, {26, 17}},
        {"pad arrow with Num Lock off", Qt::Key_Left, Qt::KeypadModifier, 5, {21, 17}},
        {"pad up with Num Lock off", Qt::Key_Up, Qt::KeypadModifier, 16, {21, 1}},
        {"a digit off the pad moves nothing", Qt::Key_2, {}, 1, {21, 1}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(press(c.key, c.modifiers, c.times), c.after) << c.name;
        // Holds from the first case on: the Left key cannot move from column 1, yet it makes the
        // cursor appear.
        EXPECT_TRUE(grid->CursorShown()) << c.name;
    }
    EXPECT_EQ(editorWindow->Document().StepCount(), 0u);  // moving changes nothing
}

TEST_F(EditorTest, SpaceAndEnterToggleTheCursorCellAsAClickWould) {
    GridView* grid = gridView;
    // The cursor starts on 1,1, so two steps right and one down put it on 3,2 before Space toggles
    // that cell.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space})
        QTest::keyClick(grid, key);
    EXPECT_EQ(Grid().At(3, 2), CellWall);
    EXPECT_EQ(Picture().pixel(3 * 8 + 12, 2 * 8 + 12), WallOlive);
    EXPECT_EQ(editorWindow->Document().StepCount(), 1u);
    EXPECT_FALSE(editorWindow->RedrawPending());  // one square, painted at once
    editorWindow->Document().Undo();
    EXPECT_EQ(Grid().At(3, 2), CellFloor);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_EQ(Grid().At(3, 2), CellWall);
    QTest::keyClick(grid, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Grid().At(3, 2), CellFloor);
    // Two steps and not three: the undo took back the first toggle, and the Return after it
    // replaced that step.
    EXPECT_EQ(editorWindow->Document().StepCount(), 2u);
}

// The cursor is drawn only when the widget paints and must not get into the picture, which would
// otherwise keep traces of it.
TEST_F(EditorTest, TheCursorIsAnOutlineOverThePictureUntilAPress) {
    GridView* grid = gridView;
    // Grabs what is on the screen and converts it, because two images are equal only if their
    // formats match as well as their pixels.
    const auto shown = [&] { return grid->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(shown(), Picture());  // no key pressed: the picture, pixel for pixel
    // Pixel 36,20 lies in cell 3,1, where two presses of Right will take the cursor. On a wall the
    // outline and the cell's colour inside it can be told apart.
    editorWindow->ToggleCellAt(3 * 8 + 12, 1 * 8 + 12);  // a wall under the cursor's next cell
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    const QImage withCursor = shown();
    const QRect square = CellSquare({3, 1});
    // Walks the four sides of the 8 by 8 square together; the outline is one white pixel wide.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(withCursor.pixel(square.left() + i, square.top()), qRgb(255, 255, 255));
        EXPECT_EQ(withCursor.pixel(square.left() + i, square.bottom()), qRgb(255, 255, 255));
        EXPECT_EQ(withCursor.pixel(square.left(), square.top() + i), qRgb(255, 255, 255));
        EXPECT_EQ(withCursor.pixel(square.right(), square.top() + i), qRgb(255, 255, 255));
    }
    // The cell's colour inside, and nothing of the cursor in the picture or its neighbours.
    EXPECT_EQ(withCursor.copy(square.adjusted(1, 1, -1, -1)),
              Picture().copy(square.adjusted(1, 1, -1, -1)));
    EXPECT_EQ(withCursor.pixel(square.center()), WallOlive);
    // The strip above the square must equal the picture, so the outline does not reach into the
    // row above.
    EXPECT_EQ(withCursor.copy(0, 0, 248, square.top()), Picture().copy(0, 0, 248, square.top()));
    // The press falls in cell 11,11, since (100 - 8) / 8 is 11 rounded down. It hides the cursor
    // but moves it there, so Down then leads to 11,12.
    QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_FALSE(grid->CursorShown());
    EXPECT_EQ(shown(), Picture());
    // The keyboard goes on from the pressed cell.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->CursorCell(), (GridCell{11, 12}));
}

TEST_F(EditorTest, TheGridComesAfterTheFirstControlsInTheTabOrder) {
    EXPECT_EQ(gridView->focusPolicy(), Qt::TabFocus);  // a click takes no focus
    QWidget* after = enemyCountBox;
    // The count box has child widgets of its own in the focus chain. They are skipped to find the
    // next control outside the box.
    while (after->parentWidget() == enemyCountBox || after == enemyCountBox)
        after = after->nextInFocusChain();
    EXPECT_EQ(after, gridView);
}

// At zoom 1 to 4 the picture grows by whole factors, the controls keep their size and move right,
// and presses still find the right cell.
TEST_F(EditorTest, ZoomScalesThePictureCrisplyAndPressesFindTheirCells) {
    editorWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editorWindow.get()));
    const QRect saveAtOne = saveButton->geometry();
    const QRect countAtOne = enemyCountBox->geometry();
    for (int zoom = 1; zoom <= 4; ++zoom) {
        editorWindow->SetZoom(zoom);
        // The extra width of the picture: at zoom 3 it is 2 * 248 = 496 pixels, and the controls
        // move by just that.
        const int shift = 248 * (zoom - 1);
        EXPECT_EQ(gridView->size(), QSize(248 * zoom, 184 * zoom));
        EXPECT_EQ(saveButton->geometry(), saveAtOne.translated(shift, 0)) << zoom;
        EXPECT_EQ(enemyCountBox->geometry(), countAtOne.translated(shift, 0)) << zoom;
        EXPECT_TRUE(editorWindow->rect().contains(gridView->geometry())) << zoom;
        EXPECT_TRUE(editorWindow->rect().contains(enemyCountBox->geometry())) << zoom;
        // Every cell a square of 8 x zoom pixels of one colour.
        editorWindow->ToggleCellAt((7 * 8 + 3) * zoom, (5 * 8 + 3) * zoom);
        const QImage shown = gridView->grab().toImage();
        // The new wall, the floor beside it and a border corner. Blurred scaling would mix colours
        // along the edge between the first two.
        for (const GridCell cell : {GridCell{6, 4}, GridCell{7, 4}, GridCell{0, 0}}) {
            const QRect square(CellSquare(cell).topLeft() * zoom, QSize(8, 8) * zoom);
            const QRgb colour = Picture().pixel(CellSquare(cell).topLeft());
            for (int y = square.top(); y <= square.bottom(); ++y)
                for (int x = square.left(); x <= square.right(); ++x)
                    ASSERT_EQ(shown.pixel(x, y), colour) << zoom << ": " << x << "," << y;
        }
        EXPECT_EQ(Grid().At(6, 4), CellWall) << zoom;
        // Undone in each pass, so the next zoom starts with the cell as floor again and its toggle
        // makes a wall.
        editorWindow->Document().Undo();
        // The picture's own edges of the interior, at this zoom.
        struct Press {
            int x, y;
            int cellX, cellY;  // -1: no cell
        };
        for (const Press p : {Press{16, 16, 1, 1}, Press{15, 16, -1, -1}, Press{16, 15, -1, -1},
                              Press{231, 167, 27, 19}, Press{232, 167, -1, -1},
                              Press{231, 168, -1, -1}, Press{-3, -3, -1, -1}}) {
            // A picture pixel covers zoom screen pixels. For the last pixel of a cell the last of
            // these is taken, to test the very edge: at zoom 3, 231 becomes 693 + 2 = 695, still
            // cell 27, while 232 becomes 696, the first pixel of the border. Negative places stay
            // as they are.
            const int x = p.x < 0 ? p.x : p.x * zoom + (p.x % 8 == 7 ? zoom - 1 : 0);
            const int y = p.y < 0 ? p.y : p.y * zoom + (p.y % 8 == 7 ? zoom - 1 : 0);
            const auto cell = InteriorCellAt(x, y, zoom);
            ASSERT_EQ(cell.has_value(), p.cellX >= 0) << zoom << ": " << x << "," << y;
            if (cell) {
                EXPECT_EQ(*cell, (GridCell{p.cellX, p.cellY}));
            }
        }
    }
    // Each toggle was undone, and changing the zoom leaves no step of its own.
    EXPECT_FALSE(editorWindow->Document().CanUndo());
}

// The zoom keys stop at 1 and 4, and the next window opens at the zoom last used.
TEST_F(EditorTest, ZoomKeysAndTheRememberedZoom) {
    editorWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editorWindow.get()));
    struct Case {
        QKeyCombination key;
        int zoom;
    };
    // Each case goes on from the zoom before it: 2, 3, 4, then 4 again at the upper limit, 3, back
    // to 1, 1 again at the lower limit and at last 2. Equal works like Plus, which on many
    // keyboards is the same key with Shift.
    for (const Case c : {Case{Qt::CTRL | Qt::Key_Plus, 2}, Case{Qt::CTRL | Qt::Key_Equal, 3},
                         Case{Qt::CTRL | Qt::Key_Plus, 4}, Case{Qt::CTRL | Qt::Key_Plus, 4},
                         Case{Qt::CTRL | Qt::Key_Minus, 3}, Case{Qt::CTRL | Qt::Key_0, 1},
                         Case{Qt::CTRL | Qt::Key_Minus, 1}, Case{Qt::CTRL | Qt::Key_Equal, 2}}) {
        QTest::keyClick(editorWindow.get(), c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(gridView->Zoom(), c.zoom) << QKeySequence(c.key).toString().toStdString();
    }
    // Built while the first window is still open, so the zoom must have been stored when it
    // changed and not on closing.
    EditorWindow next(std::make_unique<FakeDialogs>());
    EXPECT_EQ(Named<GridView>(next, "gridView")->Zoom(), 2);
    EXPECT_EQ(Named<GridView>(next, "gridView")->size(), QSize(496, 368));
    // A stored zoom out of range or not a number is not used: the picture's own size.
    QSettings settings(QStringLiteral("mazeedit"), QStringLiteral("mazeedit"));
    for (const auto& [stored, zoom] :
         {std::pair{QVariant(9), 1}, {QVariant(-2), 1}, {QVariant("big"), 1}}) {
        settings.setValue("view/zoom", stored);
        settings.sync();
        // The temporary window lives until the end of this expression, so its GridView still
        // exists when Zoom is read.
        EXPECT_EQ(
            Named<GridView>(EditorWindow(std::make_unique<FakeDialogs>()), "gridView")->Zoom(),
            zoom)
            << stored.toString().toStdString();
    }
}

namespace {

// A global, because the update handler is a plain function pointer and cannot carry a reference to
// the test's data. The test clears it before it starts.
std::vector<std::pair<QAccessible::Event, QString>> accessibilityEvents;

// Each event with the name of what it is about, as a reader would read it on receiving it.
void RecordAccessibilityEvent(QAccessibleEvent* event) {
    // The name is read while the event is being handled, because a later toggle would change it.
    // An event without an interface is kept with an empty name.
    QAccessibleInterface* about = event->accessibleInterface();
    accessibilityEvents.emplace_back(event->type(), about ? about->text(QAccessible::Name) : "");
}

}  // namespace

// Checks what a screen reader is told during a move and a toggle, then the tree it can explore: a
// table whose cells know their names, places and positions on the screen.
TEST_F(EditorTest, AssistiveTechnologyHearsTheCursorCellAndEveryToggle) {
    // As a screen reader would: the platform's accessibility on, every event recorded.
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);
    QAccessible::installUpdateHandler(RecordAccessibilityEvent);
    accessibilityEvents.clear();
    QTest::keyClick(gridView, Qt::Key_Right);
    QTest::keyClick(gridView, Qt::Key_Space);
    QTest::keyClick(gridView, Qt::Key_Down);
    // Recording ends here, so the queries and the zoom below add no events to the list.
    QAccessible::installUpdateHandler(nullptr);

    // A move focuses the cursor's cell; a toggle renames it and focuses it anew. Events a
    // bridge would drop (a value change without a value interface) are not sent.
    std::vector<std::pair<QAccessible::Event, QString>> heard;
    // Leaves out focus events about the grid as a whole; only what is said about single cells is
    // compared.
    for (const auto& event : accessibilityEvents)
        if (event.first != QAccessible::Focus || event.second != "迷路") heard.push_back(event);
    // From 1,1, Right reaches 2,1 and gives a focus event. Space turns it into a wall, which gives
    // a new name and a second focus, and Down focuses 2,2.
    EXPECT_EQ(heard, (std::vector<std::pair<QAccessible::Event, QString>>{
                         {QAccessible::Focus, "列 2、行 1：床"},
                         {QAccessible::NameChanged, "列 2、行 1：壁"},
                         {QAccessible::Focus, "列 2、行 1：壁"},
                         {QAccessible::Focus, "列 2、行 2：床"}}));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editorWindow.get())->role(),
              QAccessible::Window);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(gridView);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), "迷路");
    EXPECT_FALSE(grid->text(QAccessible::Description).isEmpty());
    // A table of every cell, the border's included, each named by its place and kind and
    // knowing its column and row; no table interface, so that Orca reads one cell, not a row.
    EXPECT_EQ(grid->tableInterface(), nullptr);
    // Children are numbered row by row, 29 to a row: row 2, column 2 is child 2 * 29 + 2 = 60. The
    // row comes first here, but the spoken names give the column first.
    const auto cellAt = [grid](int row, int column) { return grid->child(row * 29 + column); };
    EXPECT_EQ(grid->childCount(), 29 * 21);
    QAccessibleInterface* cell = cellAt(2, 2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->text(QAccessible::Name), "列 2、行 2：床");
    EXPECT_EQ(cell->parent(), grid);
    EXPECT_EQ(grid->indexOfChild(cell), 2 * 29 + 2);
    // Asking twice must return the same object, since the checks below compare cells by pointer.
    EXPECT_EQ(grid->child(2 * 29 + 2), cell);
    EXPECT_EQ(cellAt(1, 2)->text(QAccessible::Name), "列 2、行 1：壁");
    EXPECT_EQ(cellAt(0, 0)->text(QAccessible::Name), "列 0、行 0：壁");
    // Row 21 gives index 609, one past the last of the 609 cells, and must yield null and no
    // interface.
    EXPECT_EQ(cellAt(21, 0), nullptr);
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), 2);
    // Where it is on the screen, and found there again.
    EXPECT_EQ(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
    // Zoomed, to the cell's edge pixels: every corner finds it, the pixel beyond its neighbour.
    editorWindow->SetZoom(3);
    // Read again after the zoom, because the cell has moved and grown to 8 * 3 = 24 pixels a side.
    const QRect square = cell->rect();
    EXPECT_EQ(square.size(), QSize(24, 24));
    for (const QPoint corner :
         {square.topLeft(), square.topRight(), square.bottomLeft(), square.bottomRight()})
        EXPECT_EQ(grid->childAt(corner.x(), corner.y()), cell) << corner.x() << "," << corner.y();
    EXPECT_EQ(grid->childAt(square.left() - 1, square.top()), cellAt(2, 1));
    EXPECT_EQ(grid->childAt(square.right() + 1, square.top()), cellAt(2, 3));
    // Switched off again, since the setting belongs to the whole process and would carry over into
    // later tests.
    platform->setActive(false);
}

TEST(EditorLanguages, ControlsKeepTheirAccessibleNames) {
    // Builds a new window on each call, so that its texts come from the translator installed at
    // that moment.
    const auto names = [] {
        EditorWindow window(std::make_unique<FakeDialogs>());
        QStringList all;
        for (const char* control :
             {"clearButton", "saveButton", "loadButton", "enemyCountBox", "gridView"})
            all << QAccessible::queryAccessibleInterface(Named<QWidget>(window, control))
                       ->text(QAccessible::Name);
        return all;
    };
    EXPECT_EQ(names(), (QStringList{"迷路クリア", "配列セーブ", "配列ロード", "敵の数", "迷路"}));
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    QCoreApplication::installTranslator(&english);
    const QStringList inEnglish = names();
    // Removed before the checks, so that a failure cannot leave other tests running in English.
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(inEnglish.size(), 5);
    // No control may lose its name in translation; a screen reader would have nothing to say for
    // it.
    EXPECT_FALSE(inEnglish.contains(QString()));
    EXPECT_EQ(inEnglish[3], "Enemies");
    EXPECT_EQ(inEnglish[4], "Maze grid");
}

// Tests and Named find controls by object name, so each name must belong to exactly one object of
// the expected kind. Actions must also carry the listed shortcut.
TEST(EditorObjectNames, EachNameFindsOneObjectOfItsKindAndEachActionHasItsKeys) {
    const EditorWindow window(std::make_unique<FakeDialogs>());
    struct Case {
        const char* name;
        const char* kind;
        QKeySequence key;  // for an action: one of its shortcuts
    };
    const Case cases[] = {
        {"gridView", "GridView", {}},
        {"clearButton", "QPushButton", {}},
        {"saveButton", "QPushButton", {}},
        {"loadButton", "QPushButton", {}},
        {"enemyCountLabel", "QLabel", {}},
        {"enemyCountBox", "EnemyCountBox", {}},
        {"playButton", "QPushButton", {}},
        {"randomButton", "QPushButton", {}},
        {"repaintTimer", "QTimer", {}},
        {"undoAction", "QAction", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"redoAction", "QAction", QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {"zoomInAction", "QAction", QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        {"zoomOutAction", "QAction", QKeySequence(Qt::CTRL | Qt::Key_Minus)},
        {"zoomResetAction", "QAction", QKeySequence(Qt::CTRL | Qt::Key_0)},
        {"saveAction", "QAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"saveAsAction", "QAction", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)},
        {"closeAction", "QAction", QKeySequence(QKeySequence::Close)},
    };
    for (const Case& c : cases) {
        // Searches for any QObject and not for the expected type, so a second object of another
        // kind under the same name is counted too.
        const QList<QObject*> found = window.findChildren<QObject*>(QString::fromLatin1(c.name));
        ASSERT_EQ(found.size(), 1) << c.name;
        EXPECT_STREQ(found[0]->metaObject()->className(), c.kind) << c.name;
        // The key is looked up among all shortcuts of the action, as an action may have several.
        // The entries for widgets leave it empty and skip this check.
        if (const auto* action = qobject_cast<const QAction*>(found[0])) {
            EXPECT_TRUE(action->shortcuts().contains(c.key)) << c.name;
        }
    }
    EXPECT_EQ(Named<QTimer>(window, "repaintTimer")->interval(), 20);  // the repaint tick
    // A name the window does not give, or one given to another kind of object, fails the test.
    EXPECT_THROW(Named<QTimer>(window, "noSuchTimer"), std::runtime_error);
    EXPECT_THROW(Named<QPushButton>(window, "repaintTimer"), std::runtime_error);
}

// Ctrl+S writes to the open file without a dialog once there is one; Ctrl+Shift+S and the Save
// button ask for a name each time. The questions that protect the user's work apply to Ctrl+S too.
TEST_F(EditorTest, CtrlSWritesTheOpenFileCtrlShiftSAndTheButtonAskForAName) {
    editorWindow->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editorWindow.get()));
    const auto press = [&](Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, modifiers);
    };
    // No file yet: Ctrl+S asks for a name, as Save does.
    dialogs->answers = {Path("first.wad")};
    editorWindow->ToggleCellAt(40, 40);
    press(Qt::ControlModifier);
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_TRUE(dialogs->requests[0].save);
    ASSERT_TRUE(std::filesystem::exists(folder.File("first.wad")));

    // From now on Ctrl+S writes that file at once, with the number being typed.
    editorWindow->ToggleCellAt(48, 40);
    // Sets the text without leaving the box, so the save has to read what is typed at that moment.
    enemyCountBox->findChild<QLineEdit*>()->setText("9");
    press(Qt::ControlModifier);
    // Still the one request from the first save: the second wrote the file without asking.
    EXPECT_EQ(dialogs->requests.size(), 1u);
    EXPECT_TRUE(editorWindow->Document().IsClean());
    MazeGrid read;
    std::int32_t number = 0;
    ReadMapFile(folder.File("first.wad"), read, number);
    EXPECT_EQ(read, Grid());
    EXPECT_EQ(number, 9);

    // Ctrl+Shift+S and the Save button always ask, and the name typed is the one written.
    dialogs->answers = {Path("second.wad"), Path("third")};
    press(Qt::ControlModifier | Qt::ShiftModifier);
    saveButton->click();
    ASSERT_EQ(dialogs->requests.size(), 3u);
    EXPECT_TRUE(dialogs->requests[1].save && dialogs->requests[2].save);
    EXPECT_TRUE(std::filesystem::exists(folder.File("second.wad")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("third")));

    // Ctrl+S keeps Save's questions: a maze no game can finish, and a file changed elsewhere.
    editorWindow->OpenAtStart(Path("first.wad"));
    MazeGrid twoRooms = OpenField();
    for (int y = 1; y < GridRows - 1; ++y)
        twoRooms.At(10, y) = CellWall;
    // Replaces the maze but keeps the open file, so Ctrl+S still writes without asking for a name
    // and only the question about unreachable cells comes up.
    editorWindow->Document().Reset(twoRooms, 1);
    dialogs->yesNoAnswers = {false};
    press(Qt::ControlModifier);
    ASSERT_EQ(dialogs->questions.size(), 1u);
    EXPECT_TRUE(dialogs->questions[0].text.contains("床のマス 171 個"));
    ReadMapFile(folder.File("first.wad"), read, number);
    EXPECT_NE(read, twoRooms);
    // An open field raises no question about the maze, so the next question can only be about the
    // file.
    editorWindow->Document().Reset(OpenField(), 1);
    // Written behind the window's back. The file is 613 bytes both before and after, so the change
    // cannot be told from its size.
    WriteMapFile(folder.File("first.wad"), OpenField(), 4);  // another program's save
    dialogs->yesNoAnswers = {false};
    press(Qt::ControlModifier);
    ASSERT_EQ(dialogs->questions.size(), 2u);
    EXPECT_TRUE(dialogs->questions[1].text.contains("ほかで変更されています"));
    ReadMapFile(folder.File("first.wad"), read, number);
    // The 4 from the other write is still there: answering No left the file alone.
    EXPECT_EQ(number, 4);
    EXPECT_EQ(dialogs->requests.size(), 3u);  // never a dialog
}

// A drag is taken only if it names a file; plain text and folders are refused without a box. Once
// dropped, the file replaces the maze only if unsaved work was saved or given up.
TEST_F(EditorTest, ADroppedMapOpensAfterTheUnsavedWorkQuestionOtherDropsAreRefused) {
    using Answer = ModalDialogs::UnsavedAnswer;
    MazeGrid maze = OpenField();
    maze.At(3, 3) = CellWall;
    // The byte e9 before a full stop is not valid UTF-8. A file name passed through a text
    // conversion would no longer match the file on disk.
    const std::string map = folder.File("dropped \xe9.wad");  // not UTF-8
    WriteMapFile(map, maze, 5);
    const auto uriList = [](const std::string& path) {
        auto* data = new QMimeData;
        // The list is written as raw bytes: the odd byte becomes %E9, slashes stay as they are,
        // and each entry ends with a carriage return and a line feed.
        data->setData(QStringLiteral("text/uri-list"),
                      "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n");
        return data;
    };
    // Whether the drag was taken; a taken one is dropped and its work done.
    const auto drop = [&](QWidget* window, QMimeData* data) {
        // The events only borrow the data, so it is owned here and freed on both ways out, refused
        // or dropped.
        std::unique_ptr<QMimeData> owned(data);
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &enter);
        if (!enter.isAccepted()) return false;
        QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window, &dropped);
        // Lets work that the drop has put off until the event loop run before the caller checks
        // the result.
        QApplication::processEvents();
        return true;
    };
    auto* text = new QMimeData;
    text->setText("map.wad");
    EXPECT_FALSE(drop(editorWindow.get(), text));
    EXPECT_FALSE(drop(editorWindow.get(), uriList(folder.Path())));  // a folder
    // A refused drag is silent: neither a box nor a question.
    EXPECT_TRUE(dialogs->boxes.empty() && dialogs->questions.empty());

    struct Case {
        const char* name;
        bool unsaved;
        std::vector<Answer> answers;
        QStringList saveAs;
        bool opens;
    };
    for (const Case& c : {Case{"clean work: no question", false, {}, {}, true},
                          Case{"Cancel keeps the work", true, {Answer::Cancel}, {}, false},
                          Case{"Discard", true, {Answer::Discard}, {}, true},
                          Case{"Save, then open", true, {Answer::Save}, {Path("kept.wad")}, true},
                          Case{"Save cancelled", true, {Answer::Save}, {QString()}, false}}) {
        // A new window for each case, so that neither a changed maze nor an opened file carries
        // over to the next.
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs* script = fake.get();
        EditorWindow window(std::move(fake));
        if (c.unsaved) window.ToggleCellAt(40, 40);
        const MazeGrid before = window.Document().Maze();
        script->unsavedAnswers = c.answers;
        script->answers = c.saveAs;
        ASSERT_TRUE(drop(&window, uriList(map))) << c.name;
        ASSERT_EQ(script->questions.size(), c.unsaved ? 1u : 0u) << c.name;
        if (c.unsaved) {
            EXPECT_TRUE(script->questions[0].text.contains("開く前に保存しますか")) << c.name;
        }
        EXPECT_EQ(window.Document().Maze(), c.opens ? maze : before) << c.name;
        if (c.opens) {
            // Compared byte for byte with the name on disk, the odd byte included.
            EXPECT_EQ(window.Document().FileName(), map) << c.name;
            EXPECT_EQ(Named<EnemyCountBox>(window, "enemyCountBox")->TypedCount(), 5) << c.name;
        }
        EXPECT_TRUE(script->boxes.empty()) << c.name;
    }
    EXPECT_TRUE(std::filesystem::exists(folder.File("kept.wad")));
    // A file that is no map: the box Load shows.
    WriteAllBytes(folder.File("short.wad"), std::vector<std::uint8_t>(10, 6));
    // The drag is still taken, since the file exists; that it holds no map shows only when it is
    // read after the drop.
    ASSERT_TRUE(drop(editorWindow.get(), uriList(folder.File("short.wad"))));
    ASSERT_EQ(dialogs->boxes.size(), 1u);
    EXPECT_TRUE(dialogs->boxes[0].text.contains("short.wad"));
}

// The question needs a singular and a plural form in English, so it is asked once for one cell and
// once for two.
TEST(EditorLanguages, UnreachableCellsAreCountedInTheirPlural) {
    // An island of `width` floor cells on row 5, walled in.
    const auto island = [](int width) {
        MazeGrid maze = OpenField();
        // Walls rows 4 and 6 from column 4 to 5 + width; the line after the loop closes both ends
        // of row 5. For width 2 the floor cells are columns 5 and 6, with walls at 4 and 7.
        for (int x = 4; x <= 5 + width; ++x)
            maze.At(x, 4) = maze.At(x, 6) = CellWall;
        maze.At(4, 5) = maze.At(5 + width, 5) = CellWall;
        return maze;
    };
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    QCoreApplication::installTranslator(&english);
    QStringList asked;
    for (const int width : {1, 2}) {
        auto fake = std::make_unique<FakeDialogs>();
        FakeDialogs* script = fake.get();
        EditorWindow window(std::move(fake));
        window.Document().Reset(island(width), 1);
        script->answers = {QStringLiteral("/nonexistent/x.wad")};
        Named<QPushButton>(window, "saveButton")->click();  // asked, answered No: nothing written
        // If no question came, an empty text is kept in its place, so asked has two entries and
        // the checks below fail cleanly instead of reading past the end.
        asked << (script->questions.empty() ? QString() : script->questions[0].text);
    }
    QCoreApplication::removeTranslator(&english);
    EXPECT_TRUE(asked[0].startsWith("1 floor cell cannot be reached")) << asked[0].toStdString();
    EXPECT_TRUE(asked[1].startsWith("2 floor cells cannot be reached")) << asked[1].toStdString();
}
