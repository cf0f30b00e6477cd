// What the editor tells a screen reader through its notice, as the game tells its captions: the
// tool chosen, an undo or a redo and what it changed, a random maze and its seed, and the maze
// check's line when what it says changes, once an action is over.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "editor/window/EditorWindow.h"
#include "editor/window/GridView.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"

namespace {

std::vector<QString> notices;

void RecordNotice(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && about &&
        about->role() == QAccessible::Notification)
        notices.push_back(about->text(QAccessible::Name));
}

// One editor as under a screen reader, its repaint tick called by hand.
class EditorNotices : public ::testing::Test {
  protected:
    EditorNotices() : platform(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        QSettings(QStringLiteral("mazeedit"), QStringLiteral("mazeedit")).clear();
        window = std::make_unique<EditorWindow>(std::make_unique<FakeDialogs>());
        grid = Named<GridView>(*window, "gridView");
        Named<QTimer>(*window, "repaintTimer")->stop();
        platform->setActive(true);
        QAccessible::installUpdateHandler(RecordNotice);
        window->show();
        window->RepaintIfPending();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        grid->setFocus();
        Settle();
        notices.clear();
    }
    ~EditorNotices() override {
        QAccessible::installUpdateHandler(nullptr);
        platform->setActive(false);
    }
    // The events waiting run, the whole picture drawn if a change asked for it.
    void Settle() {
        QApplication::processEvents();
        window->RepaintIfPending();
        QApplication::processEvents();
    }
    QPoint At(GridCell cell) const { return grid->ZoomedSquare(cell).center(); }
    std::vector<QString> Heard() {
        Settle();
        return std::exchange(notices, {});
    }

    QPlatformAccessibility* platform;
    std::unique_ptr<EditorWindow> window;
    GridView* grid;
};

using Words = std::vector<QString>;

}  // namespace

TEST_F(EditorNotices, EachToolKeySaysTheToolChosen) {
    const std::pair<Qt::Key, const char*> keys[] = {{Qt::Key_L, "直線ツール"},
                                                    {Qt::Key_R, "四角ツール"},
                                                    {Qt::Key_F, "塗りつぶしツール"},
                                                    {Qt::Key_S, "選択ツール"},
                                                    {Qt::Key_P, "ペンツール"}};
    for (const auto& [key, words] : keys) {
        QTest::keyClick(grid, key);
        EXPECT_EQ(Heard(), Words{QString::fromUtf8(words)}) << words;
    }
    // A click on a button says it too.
    QTest::mouseClick(Named<QToolButton>(*window, "fillToolButton"), Qt::LeftButton);
    EXPECT_EQ(Heard(), Words{"塗りつぶしツール"});
}

TEST_F(EditorNotices, UndoAndRedoSayWhatTheyChanged) {
    // A stroke of three cells, then the number of enemies.
    QTest::mousePress(grid, Qt::LeftButton, {}, At({2, 2}));
    QTest::mouseMove(grid, At({4, 2}));
    QTest::mouseRelease(grid, Qt::LeftButton, {}, At({4, 2}));
    window->Document().SetEnemyCount(12);
    Heard();
    const struct {
        QKeyCombination key;
        const char* words;
    } cases[] = {
        {Qt::CTRL | Qt::Key_Z, "元に戻しました：敵の数 7"},
        {Qt::CTRL | Qt::Key_Z, "元に戻しました：3 マス"},
        {Qt::CTRL | Qt::Key_Z, "元に戻せるものはありません"},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "やり直しました：3 マス"},
        {Qt::CTRL | Qt::Key_Y, "やり直しました：敵の数 12"},
        {Qt::CTRL | Qt::Key_Y, "やり直せるものはありません"},
    };
    for (const auto& c : cases) {
        QTest::keyClick(grid, c.key.key(), c.key.keyboardModifiers());
        const Words heard = Heard();
        ASSERT_FALSE(heard.empty()) << c.words;
        EXPECT_EQ(heard.front(), QString::fromUtf8(c.words));
    }
}

TEST_F(EditorNotices, ARandomMazeSaysItsSeed) {
    QTest::keyClick(grid, Qt::Key_G, Qt::ControlModifier);
    const Words heard = Heard();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0],
              QString("ランダムな迷路を作りました。シード %1").arg(window->LastRandomSeed()));
    // Then the check line, whose counts the new maze changed.
    EXPECT_TRUE(heard[1].startsWith("迷路の検査：床 ")) << heard[1].toStdString();
}

TEST_F(EditorNotices, TheCheckLineIsToldOnceAStrokeEndsAndReachedWithTab) {
    auto* line = Named<QLabel>(*window, "checkLabel");
    // A stroke across five cells: nothing while it runs, one notice when it ends.
    QTest::mousePress(grid, Qt::LeftButton, {}, At({2, 5}));
    for (int x = 3; x <= 6; ++x) {
        QTest::mouseMove(grid, At({x, 5}));
        EXPECT_EQ(Heard(), Words{}) << x;
    }
    QTest::mouseRelease(grid, Qt::LeftButton, {}, At({6, 5}));
    EXPECT_EQ(Heard(), Words{"迷路の検査：床 508 マス・切り離された床なし・敵を置けます"});
    EXPECT_EQ(line->text(), "床 508 マス・切り離された床なし・敵を置けます");
    // Shift+arrows held: told when Shift is let go.
    QTest::keyClick(grid, Qt::Key_Right);  // from the pressed cell (2, 5) to (3, 4), floor
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyPress(grid, Qt::Key_Shift);
    for (int i = 0; i < 2; ++i) {
        // The arrow alone: QTest would press and let go Shift around it.
        QKeyEvent arrow(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier);
        QApplication::sendEvent(grid, &arrow);
        EXPECT_EQ(Heard(), Words{}) << i;
    }
    QTest::keyRelease(grid, Qt::Key_Shift);
    EXPECT_EQ(Heard(), Words{"迷路の検査：床 506 マス・切り離された床なし・敵を置けます"});
    // An action that leaves the counts as they were says nothing of them.
    QTest::keyClick(grid, Qt::Key_H);  // the field flipped: still 506
    for (const QString& words : Heard())
        EXPECT_FALSE(words.startsWith("迷路の検査")) << words.toStdString();
    // Tab reaches the line after the tool row, and a screen reader reads its words there.
    EXPECT_EQ(Named<QToolButton>(*window, "selectToolButton")->nextInFocusChain(), line);
    EXPECT_EQ(line->focusPolicy(), Qt::TabFocus);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(line);
    EXPECT_EQ(read->text(QAccessible::Name), "迷路の検査：" + line->text());
}

TEST_F(EditorNotices, ShiftTappedBetweenArrowsGivesTheLineShiftHeldGives) {
    // The cursor to (2, 1), then Shift+Right tapped four times, Shift let go after each.
    QTest::keyClick(grid, Qt::Key_Right);
    for (int i = 0; i < 4; ++i) {
        QTest::keyPress(grid, Qt::Key_Shift);
        QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyRelease(grid, Qt::Key_Shift);
    }
    for (int x = 2; x <= 6; ++x)
        EXPECT_EQ(window->Document().Maze().At(x, 1), CellWall) << x;
    EXPECT_EQ(window->Document().Maze().At(7, 1), CellFloor);
}
