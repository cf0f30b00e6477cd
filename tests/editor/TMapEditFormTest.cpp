/*
 * Runs the whole map editor form against scripted file dialogs and real files in a temporary
 * folder. A test queues file names in the fake's answers, clicks a button, and then reads the
 * recorded requests and message boxes, the grid, the spin box or the bytes on disk. The timer is
 * stopped, so after a clear or a load the picture is read only after a tick called by hand, while
 * a mouse press repaints its square at once. An empty answer stands for a cancelled dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "FakeDialogs.h"
#include "ImageControl.h"
#include "MapBuilder.h"
#include "MapFile.h"
#include "SpinEdit.h"
#include "TMapEditForm.h"
#include "TempFolder.h"

namespace {

// Gives each test a freshly shown form with its start picture drawn. The form owns the fake
// dialogs; the plain pointer kept here is valid only as long as the form lives.
class EditorTest : public ::testing::Test {
  protected:
    EditorTest() {
        auto fake = std::make_unique<FakeDialogs>();
        // Taken before the move, since afterwards the form holds the only owning pointer.
        dialogs = fake.get();
        form = std::make_unique<TMapEditForm>(std::move(fake));
        form->Timer1.stop();  // ticks are called by hand
        form->show();
        // The first tick draws the start picture; with the timer stopped nothing else would do it.
        form->Timer1Timer();
    }

    const QImage& Picture() { return form->Image1->Picture(); }
    ::MazeGrid& Grid() { return form->State().MazeGrid; }
    QString Path(const std::string& name) { return QString::fromStdString(folder.File(name)); }

    // The picture as a freshly cleared maze shows it.
    ::testing::AssertionResult IsStartPicture() {
        for (int y = 0; y < 184; ++y) {
            for (int x = 0; x < 248; ++x) {
                // The picture is 248 x 184: a frame 8 pixels wide around 29 x 21 squares of 8
                // pixels. Cell (x, y) starts at pixel (8x + 8, 8y + 8), so the interior runs from
                // 16 to 231 across and from 16 to 167 down, and the ring between frame and
                // interior is the border wall.
                const bool frame = x < 8 || x >= 240 || y < 8 || y >= 176;
                const bool field = x >= 16 && x <= 231 && y >= 16 && y <= 167;
                const QRgb expected = frame ? clNavy : field ? clBlack : clOlive;
                if (Picture().pixel(x, y) != expected)
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y;
            }
        }
        return ::testing::AssertionSuccess();
    }

    FakeDialogs* dialogs;
    std::unique_ptr<TMapEditForm> form;
    TempFolder folder;
};

}  // namespace

TEST_F(EditorTest, WindowAndStartPicture) {
    EXPECT_EQ(form->windowTitle(), "Maze File");
    EXPECT_EQ(form->Image1->geometry(), QRect(0, 0, 248, 184));
    EXPECT_EQ(form->Button1->text(), "迷路クリア");
    EXPECT_EQ(form->Button2->text(), "配列セーブ");
    EXPECT_EQ(form->Button3->text(), "配列ロード");
    EXPECT_EQ(form->Button2->geometry(), QRect(264, 37, 72, 28));
    EXPECT_EQ(form->SpinEdit1->geometry(), QRect(264, 120, 65, 21));
    EXPECT_EQ(form->font().pixelSize(), 12);
    EXPECT_TRUE(form->rect().contains(QRect(0, 0, 337, 142)));
    EXPECT_EQ(form->Button1->nextInFocusChain(), form->Button2);
    EXPECT_EQ(form->SpinEdit1->Value(), 7);
    EXPECT_EQ(form->State().LastFilter, "Maze Map(*.wad)|*.wad|All(*.*)|*.*|");
    EXPECT_TRUE(IsStartPicture());
    EXPECT_FALSE(form->State().RedrawPending);
}

TEST_F(EditorTest, PressBoundaries) {
    struct Case {
        int x, y;
        int cellX, cellY;  // -1: nothing changes
    };
    // A pixel maps to cell (pixel - 8) / 8: 16 gives 1, 231 gives 27 and 167 gives 19, the
    // outermost interior cells. One pixel further, 15 or 232, is already the border, and (4, 100)
    // lies on the frame.
    for (const Case c : {Case{16, 16, 1, 1}, Case{15, 16, -1, -1}, Case{16, 15, -1, -1},
                         Case{231, 167, 27, 19}, Case{232, 167, -1, -1}, Case{231, 168, -1, -1},
                         Case{-3, -3, -1, -1}, Case{4, 100, -1, -1}}) {
        const ::MazeGrid before = Grid();
        const QImage picture = Picture();
        form->MkMap(Qt::LeftButton, c.x, c.y);
        if (c.cellX < 0) {
            EXPECT_EQ(Grid(), before) << c.x << "," << c.y;
            EXPECT_EQ(Picture(), picture);
        } else {
            EXPECT_EQ(Grid().At(c.cellX, c.cellY), CellWall) << c.x << "," << c.y;
            // The lower left pixel of the square, which shows that the repaint reaches the
            // square's corner.
            EXPECT_EQ(Picture().pixel(c.cellX * 8 + 8, c.cellY * 8 + 15), clOlive);
            // A second press toggles the cell back, so the next case starts from the same maze.
            form->MkMap(Qt::LeftButton, c.x, c.y);
        }
    }
}

TEST_F(EditorTest, PressesToggleWithAnyButton) {
    struct Case {
        std::uint8_t start, first, second;
    };
    // Values up to 5 are walls and turn to 6, larger ones are open and turn to 0. The old value is
    // not remembered: 3 goes to 6 and then to 0, not back to 3.
    for (const Case c :
         {Case{0, 6, 0}, Case{6, 0, 6}, Case{3, 6, 0}, Case{7, 0, 6}, Case{200, 0, 6}}) {
        Grid().At(5, 5) = c.start;
        QTest::mouseClick(form->Image1, Qt::RightButton, {}, QPoint(5 * 8 + 12, 5 * 8 + 12));
        EXPECT_EQ(Grid().At(5, 5), c.first) << int(c.start);
        // Pixel 52 = 5 * 8 + 12 lies in the middle of the square just pressed.
        EXPECT_EQ(Picture().pixel(52, 52), IsOpen(c.first) ? clBlack : clOlive);
        QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(5 * 8 + 8, 5 * 8 + 15));
        EXPECT_EQ(Grid().At(5, 5), c.second) << int(c.start);
    }
    EXPECT_FALSE(form->State().RedrawPending);  // a press repaints its own square only
}

TEST_F(EditorTest, ClearAfterEditing) {
    for (int x = 20; x < 200; x += 13)
        form->MkMap(Qt::LeftButton, x, x / 2 + 20);
    form->SpinEdit1->SetValue(12);
    form->Button1->click();
    // The click only asks for a redraw; the picture follows with the next tick.
    EXPECT_TRUE(form->State().RedrawPending);
    form->Timer1Timer();
    EXPECT_TRUE(IsStartPicture());
    EXPECT_EQ(form->SpinEdit1->Value(), 7);
}

TEST_F(EditorTest, SaveThenLoad) {
    form->MkMap(Qt::LeftButton, 40, 40);
    form->SpinEdit1->SetValue(12);
    // Taken before the save. The border is still wall here, so the walls a save puts there leave
    // the grid equal to this copy.
    const ::MazeGrid saved = Grid();
    dialogs->answers = {Path("plain")};
    form->Button2->click();
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_TRUE(dialogs->requests[0].save);
    EXPECT_EQ(dialogs->requests[0].fileName, "");
    EXPECT_EQ(dialogs->requests[0].filter, "Maze Map(*.wad)|*.wad|All(*.*)|*.*|");
    EXPECT_EQ(ReadAllBytes(folder.File("plain")).size(), 613u);  // no extension added

    // Clears the maze and sets the number back to 7, so that the checks below can pass only if the
    // load brings both back.
    form->Button1->click();
    dialogs->answers = {Path("plain")};
    form->Button3->click();
    EXPECT_EQ(Grid(), saved);
    EXPECT_EQ(form->SpinEdit1->Value(), 12);
    EXPECT_TRUE(dialogs->boxes.empty());

    // The next Save offers the loaded file; the Open dialog its own last name.
    dialogs->answers = {QString(), QString()};
    form->Button2->click();
    form->Button3->click();
    // Requests are recorded in order: 0 was the save, 1 the load, and 2 and 3 are the two
    // cancelled dialogs.
    EXPECT_EQ(dialogs->requests[2].fileName, Path("plain"));
    EXPECT_EQ(dialogs->requests[3].fileName, Path("plain"));
}

TEST_F(EditorTest, LoadedEnemyNumbersAreClamped) {
    // The number shown is held within 0 to 30 whatever the file stores; 30 itself is the largest
    // that stays.
    for (const auto& [stored, shown] : {std::pair{50, 30}, std::pair{-3, 0}, std::pair{30, 30}}) {
        WriteMapFile(folder.File("n.wad"), OpenField(), stored);
        dialogs->answers = {Path("n.wad")};
        form->Button3->click();
        EXPECT_EQ(form->SpinEdit1->Value(), shown) << stored;
        EXPECT_EQ(form->SpinEdit1->text(), QString::number(shown));
    }
}

TEST_F(EditorTest, OpenBorderShowsBlackUntilACancelledSave) {
    ::MazeGrid open;
    // 9 is an open value other than the usual floor, so cells that are left alone can be told from
    // rewritten ones.
    open.bytes.fill(9);
    WriteMapFile(folder.File("open.wad"), open, 1);
    dialogs->answers = {Path("open.wad")};
    form->Button3->click();
    form->Timer1Timer();
    EXPECT_EQ(Picture().pixel(8, 8), clBlack);
    // Pixel (239, 175) is the last one of the lower right border cell (28, 20), as (8, 8) is the
    // first one of cell (0, 0).
    EXPECT_EQ(Picture().pixel(239, 175), clBlack);

    dialogs->answers = {QString()};
    // The border is walled even though the dialog is cancelled and nothing gets written; interior
    // values and the last file name stay.
    form->Button2->click();
    form->Timer1Timer();
    EXPECT_EQ(Picture().pixel(8, 8), clOlive);
    EXPECT_EQ(Grid().At(0, 0), CellWall);
    EXPECT_EQ(Grid().At(1, 1), 9);
    EXPECT_EQ(form->State().LastFileName, Path("open.wad"));
}

TEST_F(EditorTest, SpinBoxTexts) {
    // A lone minus sign is a text the box accepts while typing but that is no number; it counts as
    // 0.
    form->SpinEdit1->findChild<QLineEdit*>()->setText("-");
    EXPECT_EQ(form->SpinEdit1->Value(), 0);
    dialogs->answers = {Path("dash.wad")};
    form->Button2->click();
    const auto bytes = ReadAllBytes(folder.File("dash.wad"));
    ASSERT_EQ(bytes.size(), 613u);
    // The 29 x 21 = 609 cell bytes come first, so the enemy number starts at index 609.
    EXPECT_EQ(bytes[609], 0);

    form->activateWindow();
    // The box corrects its text when it loses the focus, and focus changes need an active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->SpinEdit1->setFocus();
    form->SpinEdit1->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(form->SpinEdit1, "99");
    // While the box has the focus the typed text stands, even above the maximum; leaving the box
    // below cuts it to 30.
    EXPECT_EQ(form->SpinEdit1->text(), "99");
    form->Button1->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->SpinEdit1->text(), "30");
    EXPECT_EQ(form->SpinEdit1->Value(), 30);
}

TEST_F(EditorTest, FailuresKeepTheMazeAndTheOldFile) {
    form->MkMap(Qt::LeftButton, 40, 40);
    form->SpinEdit1->SetValue(4);
    const ::MazeGrid before = Grid();
    // One byte less than the 613 of a complete map file.
    WriteAllBytes(folder.File("short.wad"), std::vector<std::uint8_t>(612, 0));
    for (const char* name : {"missing.wad", "short.wad"}) {
        dialogs->answers = {Path(name)};
        form->Button3->click();
        // A failed load must not leave a half-read maze behind: grid and enemy number stay as they
        // were.
        EXPECT_EQ(Grid(), before) << name;
        EXPECT_EQ(form->SpinEdit1->Value(), 4);
    }
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_TRUE(dialogs->boxes[0].error);
    EXPECT_EQ(dialogs->boxes[0].title, "zer  idiva  zorivez");
    EXPECT_TRUE(dialogs->boxes[0].text.contains("missing.wad"));
    EXPECT_TRUE(dialogs->boxes[0].text.contains("I/O error 2"));
    EXPECT_TRUE(dialogs->boxes[1].text.contains("I/O error 100"));

    // Saving over a folder fails; the folder's name is offered next time.
    QDir(QString::fromStdString(folder.Path())).mkdir("taken.wad");
    // A folder of that name exists, so the file cannot be opened for writing.
    dialogs->answers = {Path("taken.wad")};
    form->Button2->click();
    ASSERT_EQ(dialogs->boxes.size(), 3u);
    EXPECT_TRUE(dialogs->boxes[2].text.contains("I/O error 5"));
    // The chosen name is kept although the save failed.
    EXPECT_EQ(form->State().LastFileName, Path("taken.wad"));
}
