#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "editor/window/EditorWindow.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/GridPicture.h"
#include "editor/window/GridView.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/TempFolder.h"

namespace {

class EditorTest : public ::testing::Test {
  protected:
    EditorTest() {
        auto fake = std::make_unique<FakeDialogs>();
        dialogs = fake.get();
        form = std::make_unique<EditorWindow>(std::move(fake));
        form->repaintTimer.stop();  // ticks are called by hand
        form->show();
        form->RepaintIfPending();
    }

    const QImage& Picture() { return form->gridView->Picture(); }
    MazeGrid& Grid() { return form->State().Maze; }
    QString Path(const std::string& name) { return QString::fromStdString(folder.File(name)); }

    // The picture as a freshly cleared maze shows it.
    ::testing::AssertionResult IsStartPicture() {
        for (int y = 0; y < 184; ++y) {
            for (int x = 0; x < 248; ++x) {
                const bool frame = x < 8 || x >= 240 || y < 8 || y >= 176;
                const bool field = x >= 16 && x <= 231 && y >= 16 && y <= 167;
                const QRgb expected = frame ? FrameNavy : field ? FloorBlack : WallOlive;
                if (Picture().pixel(x, y) != expected)
                    return ::testing::AssertionFailure() << "pixel " << x << "," << y;
            }
        }
        return ::testing::AssertionSuccess();
    }

    FakeDialogs* dialogs;
    std::unique_ptr<EditorWindow> form;
    TempFolder folder;
};

}  // namespace

TEST_F(EditorTest, WindowAndStartPicture) {
    EXPECT_EQ(form->windowTitle(), "Maze File");
    EXPECT_EQ(form->gridView->geometry(), QRect(0, 0, 248, 184));
    EXPECT_EQ(form->clearButton->text(), "迷路クリア");
    EXPECT_EQ(form->saveButton->text(), "配列セーブ");
    EXPECT_EQ(form->loadButton->text(), "配列ロード");
    EXPECT_EQ(form->saveButton->geometry(), QRect(264, 37, 72, 28));
    EXPECT_EQ(form->enemyCountBox->geometry(), QRect(264, 120, 65, 21));
    EXPECT_EQ(form->font().pixelSize(), 12);
    EXPECT_TRUE(form->rect().contains(QRect(0, 0, 337, 142)));
    EXPECT_EQ(form->clearButton->nextInFocusChain(), form->saveButton);
    EXPECT_EQ(form->enemyCountBox->TypedCount(), 7);
    EXPECT_EQ(form->LastFilter(), "Maze Map(*.wad)|*.wad|All(*.*)|*.*|");
    EXPECT_TRUE(IsStartPicture());
    EXPECT_FALSE(form->State().RedrawPending);
}

TEST_F(EditorTest, PressBoundaries) {
    struct Case {
        int x, y;
        int cellX, cellY;  // -1: nothing changes
    };
    for (const Case c : {Case{16, 16, 1, 1}, Case{15, 16, -1, -1}, Case{16, 15, -1, -1},
                         Case{231, 167, 27, 19}, Case{232, 167, -1, -1}, Case{231, 168, -1, -1},
                         Case{-3, -3, -1, -1}, Case{4, 100, -1, -1}}) {
        const MazeGrid before = Grid();
        const QImage picture = Picture();
        form->ToggleCellAt(c.x, c.y);
        if (c.cellX < 0) {
            EXPECT_EQ(Grid(), before) << c.x << "," << c.y;
            EXPECT_EQ(Picture(), picture);
        } else {
            EXPECT_EQ(Grid().At(c.cellX, c.cellY), CellWall) << c.x << "," << c.y;
            EXPECT_EQ(Picture().pixel(c.cellX * 8 + 8, c.cellY * 8 + 15), WallOlive);
            form->ToggleCellAt(c.x, c.y);
        }
    }
}

TEST_F(EditorTest, PressesToggleWithAnyButton) {
    struct Case {
        std::uint8_t start, first, second;
    };
    for (const Case c :
         {Case{0, 6, 0}, Case{6, 0, 6}, Case{3, 6, 0}, Case{7, 0, 6}, Case{200, 0, 6}}) {
        Grid().At(5, 5) = c.start;
        QTest::mouseClick(form->gridView, Qt::RightButton, {}, QPoint(5 * 8 + 12, 5 * 8 + 12));
        EXPECT_EQ(Grid().At(5, 5), c.first) << int(c.start);
        EXPECT_EQ(Picture().pixel(52, 52), IsOpen(c.first) ? FloorBlack : WallOlive);
        QTest::mouseClick(form->gridView, Qt::LeftButton, {}, QPoint(5 * 8 + 8, 5 * 8 + 15));
        EXPECT_EQ(Grid().At(5, 5), c.second) << int(c.start);
    }
    EXPECT_FALSE(form->State().RedrawPending);  // a press repaints its own square only
}

TEST_F(EditorTest, ClearAfterEditing) {
    for (int x = 20; x < 200; x += 13)
        form->ToggleCellAt(x, x / 2 + 20);
    form->enemyCountBox->ShowCount(12);
    form->clearButton->click();
    EXPECT_TRUE(form->State().RedrawPending);
    form->RepaintIfPending();
    EXPECT_TRUE(IsStartPicture());
    EXPECT_EQ(form->enemyCountBox->TypedCount(), 7);
}

TEST_F(EditorTest, SaveThenLoad) {
    form->ToggleCellAt(40, 40);
    form->enemyCountBox->ShowCount(12);
    const MazeGrid saved = Grid();
    dialogs->answers = {Path("plain")};
    form->saveButton->click();
    ASSERT_EQ(dialogs->requests.size(), 1u);
    EXPECT_TRUE(dialogs->requests[0].save);
    EXPECT_EQ(dialogs->requests[0].fileName, "");
    EXPECT_EQ(dialogs->requests[0].filter, "Maze Map(*.wad)|*.wad|All(*.*)|*.*|");
    EXPECT_EQ(ReadAllBytes(folder.File("plain")).size(), 613u);  // no extension added

    form->clearButton->click();
    dialogs->answers = {Path("plain")};
    form->loadButton->click();
    EXPECT_EQ(Grid(), saved);
    EXPECT_EQ(form->enemyCountBox->TypedCount(), 12);
    EXPECT_TRUE(dialogs->boxes.empty());

    // The next Save offers the loaded file; the Open dialog its own last name.
    dialogs->answers = {QString(), QString()};
    form->saveButton->click();
    form->loadButton->click();
    EXPECT_EQ(dialogs->requests[2].fileName, Path("plain"));
    EXPECT_EQ(dialogs->requests[3].fileName, Path("plain"));
}

TEST_F(EditorTest, LoadedEnemyNumbersAreClamped) {
    for (const auto& [stored, shown] : {std::pair{50, 30}, std::pair{-3, 0}, std::pair{30, 30}}) {
        WriteMapFile(folder.File("n.wad"), OpenField(), stored);
        dialogs->answers = {Path("n.wad")};
        form->loadButton->click();
        EXPECT_EQ(form->enemyCountBox->TypedCount(), shown) << stored;
        EXPECT_EQ(form->enemyCountBox->text(), QString::number(shown));
    }
}

TEST_F(EditorTest, OpenBorderShowsBlackUntilACancelledSave) {
    MazeGrid open;
    open.bytes.fill(9);
    WriteMapFile(folder.File("open.wad"), open, 1);
    dialogs->answers = {Path("open.wad")};
    form->loadButton->click();
    form->RepaintIfPending();
    EXPECT_EQ(Picture().pixel(8, 8), FloorBlack);
    EXPECT_EQ(Picture().pixel(239, 175), FloorBlack);

    dialogs->answers = {QString()};
    form->saveButton->click();
    form->RepaintIfPending();
    EXPECT_EQ(Picture().pixel(8, 8), WallOlive);
    EXPECT_EQ(Grid().At(0, 0), CellWall);
    EXPECT_EQ(Grid().At(1, 1), 9);
    EXPECT_EQ(form->LastFileName(), Path("open.wad"));
}

TEST_F(EditorTest, SpinBoxTexts) {
    form->enemyCountBox->findChild<QLineEdit*>()->setText("-");
    EXPECT_EQ(form->enemyCountBox->TypedCount(), 0);
    dialogs->answers = {Path("dash.wad")};
    form->saveButton->click();
    const auto bytes = ReadAllBytes(folder.File("dash.wad"));
    ASSERT_EQ(bytes.size(), 613u);
    EXPECT_EQ(bytes[609], 0);

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->enemyCountBox->setFocus();
    form->enemyCountBox->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(form->enemyCountBox, "99");
    EXPECT_EQ(form->enemyCountBox->text(), "99");
    form->clearButton->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(form->enemyCountBox->text(), "30");
    EXPECT_EQ(form->enemyCountBox->TypedCount(), 30);
}

TEST_F(EditorTest, FailuresKeepTheMazeAndTheOldFile) {
    form->ToggleCellAt(40, 40);
    form->enemyCountBox->ShowCount(4);
    const MazeGrid before = Grid();
    WriteAllBytes(folder.File("short.wad"), std::vector<std::uint8_t>(612, 0));
    for (const char* name : {"missing.wad", "short.wad"}) {
        dialogs->answers = {Path(name)};
        form->loadButton->click();
        EXPECT_EQ(Grid(), before) << name;
        EXPECT_EQ(form->enemyCountBox->TypedCount(), 4);
    }
    ASSERT_EQ(dialogs->boxes.size(), 2u);
    EXPECT_TRUE(dialogs->boxes[0].error);
    EXPECT_EQ(dialogs->boxes[0].title, "zer  idiva  zorivez");
    EXPECT_TRUE(dialogs->boxes[0].text.contains("missing.wad"));
    EXPECT_TRUE(dialogs->boxes[0].text.contains("I/O error 2"));
    EXPECT_TRUE(dialogs->boxes[1].text.contains("I/O error 100"));

    // Saving over a folder fails; the folder's name is offered next time.
    QDir(QString::fromStdString(folder.Path())).mkdir("taken.wad");
    dialogs->answers = {Path("taken.wad")};
    form->saveButton->click();
    ASSERT_EQ(dialogs->boxes.size(), 3u);
    EXPECT_TRUE(dialogs->boxes[2].text.contains("I/O error 5"));
    EXPECT_EQ(form->LastFileName(), Path("taken.wad"));
}
