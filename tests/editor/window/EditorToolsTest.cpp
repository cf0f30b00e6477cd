/*
 * Drives a whole editor window with synthetic keys, mouse strokes and clipboard contents, then
 * checks the maze, the tool row, the painted pixels and the spoken words. Each test builds its own
 * Editor fixture, which clears the stored settings before the window is made and gives access to
 * the scripted dialogs and the grid. Input goes in through the widgets, and results are read back
 * from the document, the grid's picture, the labels or a saved file. Settings, clipboard and the
 * accessibility switch outlive a single window, so the order of steps matters where a test touches
 * them.
 */
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPaintEvent>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <set>
#include <string>

#include "editor/core/tools/ToolTable.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/GridPicture.h"
#include "editor/window/GridView.h"
#include "editor/window/ToolWords.h"
#include "mapfile/MapFile.h"
#include "mapfile/RandomMaze.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"

namespace {

// One editor window with scripted dialogs, its repaint tick called by hand.
struct Editor {
    Editor() {
        // Must come before the window is made: the temporary QSettings writes its change out when
        // it is destroyed at the end of this statement, so a zoom kept by an earlier test cannot
        // reach the new window.
        QSettings(QStringLiteral("mazeedit"), QStringLiteral("mazeedit")).clear();
        auto fake = std::make_unique<FakeDialogs>();
        // Taken before the move, which leaves `fake` null. Ownership passes to the window, so this
        // pointer must not be used once the window is gone.
        dialogs = fake.get();
        window = std::make_unique<EditorWindow>(std::move(fake));
        grid = Named<GridView>(*window, "gridView");
        // Stopped so that no tick falls between two steps of a test; a redraw that waits for the
        // tick stays pending until RepaintIfPending() is called.
        Named<QTimer>(*window, "repaintTimer")->stop();
        window->show();
        window->RepaintIfPending();
    }
    // The centre of the cell in the grid's pixels.
    QPoint At(GridCell cell) const { return grid->ZoomedSquare(cell).center(); }
    // Presses on `from`, visits `through` in order and moves onto `to` before letting go there; an
    // empty `through` gives a single jump. The modifiers go with the press and the release, not
    // with the moves.
    void Drag(GridCell from, std::initializer_list<GridCell> through, GridCell to,
              Qt::KeyboardModifiers modifiers = {}) {
        QTest::mousePress(grid, Qt::LeftButton, modifiers, At(from));
        for (const GridCell cell : through)
            QTest::mouseMove(grid, At(cell));
        QTest::mouseMove(grid, At(to));
        QTest::mouseRelease(grid, Qt::LeftButton, modifiers, At(to));
    }
    const MazeGrid& Maze() const { return window->Document().Maze(); }
    // The window has to be active before a widget's focus shows up in QApplication::focusWidget(),
    // which tests send keys to. ASSERT_TRUE needs a void function and returns only from this
    // helper, so the calling test goes on after a failure.
    void Focus(QWidget* widget) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        widget->setFocus();
    }

    FakeDialogs* dialogs;
    std::unique_ptr<EditorWindow> window;
    GridView* grid;
};

// The paint events a widget receives, and the pixels they cover.
class PaintCounter : public QObject {
  public:
    // Only watches: returning false lets the event go on to the widget, which still paints itself.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const QRegion region = static_cast<QPaintEvent*>(event)->region();
            painted += region;
            for (const QRect& rect : region)
                pixels += static_cast<long>(rect.width()) * rect.height();
        }
        return false;
    }
    // The union of the painted regions, while `pixels` adds up their areas. Rectangles of one
    // region never overlap, so `pixels` exceeds the area of `painted` only when some pixel was
    // painted by more than one event.
    QRegion painted;
    long pixels = 0;
};

}  // namespace

TEST(EditorToolsWindow, KeysThatStandForButtonsActBeforeTheNextKey) {
    Editor editor;
    TempFolder folder;
    editor.Focus(Named<EnemyCountBox>(*editor.window, "enemyCountBox"));
    editor.dialogs->answers = {QString::fromStdString(folder.File("random.wad"))};
    // Ctrl+G and Ctrl+S at once, no event handled between them: the random maze is saved.
    QTest::keyClick(editor.window.get(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(editor.window.get(), Qt::Key_S, Qt::ControlModifier);
    MazeGrid saved;
    std::int32_t enemyNumber = 0;
    ReadMapFile(folder.File("random.wad"), saved, enemyNumber);
    // The maze is made again from the seed the window reports, so a file saved before the random
    // maze was in place would not match.
    EXPECT_EQ(saved, RandomMaze(editor.window->LastRandomSeed(), {14, 10, 15}));
    // Ctrl+O asks for the file at once, before any timer.
    QTest::keyClick(editor.window.get(), Qt::Key_O, Qt::ControlModifier);
    // The first request is the save, the second the open; the size is asserted because the next
    // line indexes the second.
    ASSERT_EQ(editor.dialogs->requests.size(), 2u);
    EXPECT_FALSE(editor.dialogs->requests[1].save);
    // The button shows its press for a moment.
    EXPECT_TRUE(Named<QPushButton>(*editor.window, "loadButton")->isDown());
    // qWaitFor keeps handling events while it waits, so the button can come up again; after 2000
    // ms it gives up and the test fails.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return !Named<QPushButton>(*editor.window, "loadButton")->isDown(); }, 2000));
}

TEST(EditorToolsWindow, ToolKeysWorkAnywhereButInTheCountBox) {
    Editor editor;
    auto* box = Named<EnemyCountBox>(*editor.window, "enemyCountBox");
    struct Case {
        Qt::Key key;
        std::string_view tool;
        const char* button;
    };
    editor.Focus(Named<QPushButton>(*editor.window, "clearButton"));
    // The pen comes last on purpose: the count box check below then presses L and expects "pen",
    // which would have become "line" had the key reached the tools.
    for (const Case c :
         {Case{Qt::Key_L, "line", "lineToolButton"},
          Case{Qt::Key_R, "rectangle", "rectangleToolButton"},
          Case{Qt::Key_F, "fill", "fillToolButton"}, Case{Qt::Key_S, "select", "selectToolButton"},
          Case{Qt::Key_P, "pen", "penToolButton"}}) {
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ(editor.window->Tools().Active(), c.tool) << c.button;
        auto* button = Named<QToolButton>(*editor.window, c.button);
        EXPECT_TRUE(button->isChecked()) << c.button;
        EXPECT_TRUE(button->toolTip().contains(QKeySequence(c.key).toString())) << c.button;
    }
    // In the count box a letter is the box's: the tool stays.
    editor.Focus(box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
    EXPECT_EQ(editor.window->Tools().Active(), "pen");
    // The row comes after the first controls, in the tab order too.
    EXPECT_EQ(Named<QPushButton>(*editor.window, "randomButton")->nextInFocusChain(),
              Named<QToolButton>(*editor.window, "penToolButton"));
    // geometry() and y() are both relative to the parent widget, so this comparison holds only
    // while the grid and the button share a parent.
    const QRect grid = editor.grid->geometry();
    EXPECT_GT(Named<QToolButton>(*editor.window, "penToolButton")->y(), grid.bottom());
    EXPECT_TRUE(
        editor.window->rect().contains(Named<QLabel>(*editor.window, "checkLabel")->geometry()));
}

TEST(EditorToolsWindow, TheRowIsMadeFromTheToolTable) {
    Editor editor;
    editor.Focus(Named<QPushButton>(*editor.window, "clearButton"));
    std::set<char> keys;
    // Starts below zero so that a first button at x = 0 still counts as further right.
    int left = -1;
    for (const ToolEntry& entry : ToolTable()) {
        const std::string name(entry.name);
        EXPECT_TRUE(keys.insert(entry.key).second) << name << ": a key of two tools";
        // Ties the table to the widgets by object name: the entry "pen" needs a button called
        // "penToolButton".
        auto* button = Named<QToolButton>(*editor.window, (name + "ToolButton").c_str());
        // In the table's order, left to right, each with its caption and its key in the tip.
        EXPECT_GT(button->x(), left) << name;
        left = button->x();
        EXPECT_EQ(button->text(), ToolCaption(entry)) << name;
        EXPECT_FALSE(button->text().isEmpty()) << name;
        EXPECT_TRUE(
            button->toolTip().startsWith(ToolCaption(entry) + " (" + QChar(entry.key) + ")"))
            << button->toolTip().toStdString();
        // Qt's codes for letter keys are the uppercase ASCII codes, so the table's char converts
        // directly; a lowercase letter would stand for another code.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(entry.key));
        EXPECT_EQ(editor.window->Tools().Active(), entry.name);
        EXPECT_TRUE(button->isChecked()) << name;
    }
    // A name that is no tool's chooses nothing.
    editor.window->ChooseTool("eraser");
    // The loop left the table's last tool active, so that one has to remain.
    EXPECT_EQ(editor.window->Tools().Active(), ToolTable().back().name);
}

TEST(EditorToolsWindow, AStrokeRepaintsOnlyTheCellsItChanges) {
    Editor editor;
    editor.window->SetZoom(4);
    // Flushes the painting caused by the zoom change before the counter is installed; otherwise it
    // would be counted as part of the stroke.
    editor.window->RepaintIfPending();
    QApplication::processEvents();
    PaintCounter counter;
    editor.grid->installEventFilter(&counter);
    // Across the field at zoom 4, leaving one floor cell at each end so nothing is cut off.
    QTest::mousePress(editor.grid, Qt::LeftButton, {}, editor.At({2, 10}));
    QApplication::processEvents();
    // The moves reach x = 3, 6, ... 24 and skip the cells between, which the stroke has to fill in
    // itself. Handling events after each move keeps the paint events from merging, so a square
    // painted twice would show in the count.
    for (int x = 3; x <= 26; x += 3) {
        QTest::mouseMove(editor.grid, editor.At({x, 10}));
        QApplication::processEvents();
    }
    QTest::mouseRelease(editor.grid, Qt::LeftButton, {}, editor.At({26, 10}));
    QApplication::processEvents();
    editor.grid->removeEventFilter(&counter);
    QRegion changed;
    for (int x = 2; x <= 26; ++x)
        changed += editor.grid->ZoomedSquare({x, 10});
    EXPECT_EQ(counter.painted, changed);
    // Cells 2 to 26 are 25 squares of 32 × 32 pixels at zoom 4, 25600 pixels in all.
    EXPECT_EQ(counter.pixels, 25L * 32 * 32);  // each square once
    // The tick was neither running nor called by hand during the stroke, so nothing may be left
    // waiting for it.
    EXPECT_FALSE(editor.window->RedrawPending());
    EXPECT_EQ(editor.window->Document().StepCount(), 1u);
    editor.window->Document().Undo();
    EXPECT_EQ(editor.Maze(), OpenField());
}

TEST(EditorToolsWindow, CutOffFloorIsTintedAndTheLineSaysHowMuch) {
    Editor editor;
    auto* line = Named<QLabel>(*editor.window, "checkLabel");
    EXPECT_EQ(line->text(), "床 513 マス・切り離された床なし・敵を置けます");
    // A ring of wall around (5, 5) with the rectangle tool.
    editor.window->ChooseTool("rectangle");
    // The outline from (4, 4) to (6, 6) turns 8 cells to wall and leaves (5, 5) as floor: 513 - 8
    // = 505 floor cells, 1 of them cut off.
    editor.Drag({4, 4}, {}, {6, 6});
    // Held by reference across the undo below, so Picture() has to give the live image. Its pixels
    // are addressed with CellSquare, not with the zoomed squares used for the mouse.
    const QImage& picture = editor.grid->Picture();
    const QRect pocket = CellSquare({5, 5});
    EXPECT_EQ(picture.pixel(pocket.center()), CutOffRed);
    EXPECT_EQ(picture.pixel(pocket.topLeft()), FloorBlack);  // the rim
    EXPECT_EQ(picture.pixel(CellSquare({8, 8}).center()), FloorBlack);
    EXPECT_EQ(picture.pixel(CellSquare({4, 4}).center()), WallOlive);
    EXPECT_EQ(line->text(), "床 505 マス・うち 1 マスは切り離されています・敵を置けます");
    // Undone, the picture is the field again.
    editor.window->Document().Undo();
    EXPECT_EQ(picture.pixel(pocket.center()), FloorBlack);
    EXPECT_EQ(line->text(), "床 513 マス・切り離された床なし・敵を置けます");
    // The save warning says the same count.
    editor.window->Document().Redo();
    ASSERT_TRUE(editor.window->Document().WarningBeforeSaving());
    EXPECT_EQ(editor.window->Document().WarningBeforeSaving()->unreachableFloorCells, 1);
}

TEST(EditorToolsWindow, ClipboardBetweenTwoEditorsAndAsText) {
    Editor from, to;
    MazeGrid pattern = OpenField();
    pattern.At(3, 2) = CellWall;
    pattern.At(4, 3) = 9;
    from.window->Document().Reset(pattern, 7);
    from.window->ChooseTool("select");
    from.Drag({3, 2}, {}, {5, 3});
    from.window->CopySelection(false);
    EXPECT_EQ(from.window->LastAnnouncement(), "選択範囲 3 × 2 をコピーしました");
    // The clipboard owns this object, so it is read before the clipboard is set again further
    // down.
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    // The text knows only wall and not wall: the 9 at (4, 3) comes out as a dot.
    EXPECT_EQ(data->text(), "#..\n...\n");
    EXPECT_TRUE(data->hasFormat("application/x-mazeedit-cells"));

    // Pasted in the other editor at its keyboard cursor, placed with Return, one step.
    to.Focus(to.grid);
    QTest::keyClick(to.grid, Qt::Key_Right);  // the cursor shows at (2, 1)
    to.window->PasteFromClipboard();
    EXPECT_EQ(to.Maze(), OpenField());  // shown, not yet placed
    QTest::keyClick(to.grid, Qt::Key_Return);
    // The selection's corner (3, 2) lands on the cursor at (2, 1), so the 9 moves from (4, 3) to
    // (3, 2).
    MazeGrid expected = OpenField();
    expected.At(2, 1) = CellWall;
    expected.At(3, 2) = 9;  // the editor's own type keeps every value
    EXPECT_EQ(to.Maze(), expected);
    EXPECT_EQ(to.window->Document().StepCount(), 1u);

    // Plain text in that form pastes too; other text changes nothing.
    QGuiApplication::clipboard()->setText("..\r\n##\r\n");
    to.window->PasteFromClipboard();
    QTest::keyClick(to.grid, Qt::Key_Return);
    // The cursor is still at (2, 1): the first row clears the wall there, the second puts walls at
    // (2, 2) and (3, 2), over the 9. The line ends are CR LF here and must not count as cells.
    expected.At(2, 1) = CellFloor;
    expected.At(2, 2) = CellWall;
    expected.At(3, 2) = CellWall;
    EXPECT_EQ(to.Maze(), expected);
    // Unknown letters, rows of unequal length and no text at all.
    for (const char* text : {"hello", "#.\n#\n", ""}) {
        QGuiApplication::clipboard()->setText(text);
        to.window->PasteFromClipboard();
        EXPECT_EQ(to.window->LastAnnouncement(), "クリップボードに迷路がありません") << text;
        QTest::keyClick(to.grid, Qt::Key_Return);  // a toggle, as ever: no paste waits
        // Takes back the toggle. Had Return changed nothing, this would undo the last good paste
        // and the maze would no longer match.
        to.window->Document().Undo();
        EXPECT_EQ(to.Maze(), expected) << text;
    }
    // Two pastes and one undone toggle: an undone step still counts until the next step replaces
    // it, so the three toggles add one, not three.
    EXPECT_EQ(to.window->Document().StepCount(), 3u);
}

TEST(EditorToolsWindow, AScreenReaderHearsWhatEachActionDid) {
    Editor editor;
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    // Switched on for the whole platform, so it is switched off again at the end; the checks in
    // between are EXPECTs, which do not leave the test early.
    platform->setActive(true);
    editor.Focus(editor.grid);
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(editor.grid);
    // Reads the name of the cell that has the grid's accessible focus, afresh at each call, and
    // gives an empty string when there is none.
    const auto heard = [&] {
        QAccessibleInterface* cell = grid->focusChild();
        return cell ? cell->text(QAccessible::Name) : QString();
    };
    QTest::keyClick(editor.grid, Qt::Key_Right);
    // Shift held over three arrows: one stroke, told when Shift is let go.
    QTest::keyPress(editor.grid, Qt::Key_Shift);
    for (int i = 0; i < 3; ++i) {
        // Sent as a bare press because QTest::keyClick with a Shift modifier also presses and
        // releases Shift, which would end the stroke at each arrow. From (2, 1), three arrows
        // reach column 5, hence 4 cells.
        QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier);
        QApplication::sendEvent(editor.grid, &arrow);
    }
    QTest::keyRelease(editor.grid, Qt::Key_Shift);
    EXPECT_EQ(heard(), "4 マスを塗りました。列 5、行 1：壁");
    // Null `words` marks a step that only prepares the next one; what is heard after it is not
    // checked.
    struct Case {
        std::function<void()> action;
        const char* words;
    };
    // The rows build on each other and cannot be reordered. The cursor stands on the wall at (5,
    // 1); Shift+Down selects it with the floor cell below, and the flip swaps the two. A 1 × 2
    // selection is not square, so the turn is refused. Delete then finds one cell that is already
    // wall and reports only the other.
    const Case cases[] = {
        {[&] { editor.window->ChooseTool("fill"); }, nullptr},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_Return); }, "4 マスを塗りつぶしました"},
        {[&] { editor.window->Document().Undo(); }, nullptr},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_L); }, nullptr},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_Return); }, "始点を置きました"},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_Escape); }, "取り消しました"},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_S); }, nullptr},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_Down, Qt::ShiftModifier); }, "選択範囲 1 × 2"},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_C, Qt::ControlModifier); },
         "選択範囲 1 × 2 をコピーしました"},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_V); }, "1 × 2 を上下に反転しました"},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier); },
         "90 度回せるのは正方形の選択範囲だけです"},
        {[&] { QTest::keyClick(editor.grid, Qt::Key_Delete); }, "1 マスを壁にしました"},
    };
    for (const Case& c : cases) {
        c.action();
        if (c.words) {
            // The full stop is part of the match, so the whole first sentence has to agree, while
            // the description of the cell after it is left open.
            EXPECT_TRUE(heard().startsWith(QString::fromUtf8(c.words) + "。"))
                << c.words << " / " << heard().toStdString();
        }
    }
    platform->setActive(false);
}
