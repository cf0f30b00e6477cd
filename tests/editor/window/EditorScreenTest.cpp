// The editor against its screen. The test platform has two: "large" (1920 x 1200, room for
// every zoom) and, to its right, "small" (800 x 600, room for zoom 2 at most).
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>
#include <filesystem>

#include "editor/window/EditorWindow.h"
#include "editor/window/GridView.h"
#include "testing/ConfigHome.h"
#include "testing/FakeDialogs.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"

namespace {

QScreen* Screen(const char* name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    return nullptr;
}

// Everything of the window that must stay in sight: the window on its screen's available area,
// the tool row's buttons and the check line inside the window.
::testing::AssertionResult AllInSight(EditorWindow& window) {
    const QRect room = window.screen()->availableGeometry();
    if (!room.contains(window.frameGeometry()))
        return ::testing::AssertionFailure()
               << "the window leaves " << window.screen()->name().toStdString();
    auto buttons = window.findChildren<QToolButton*>();
    if (buttons.isEmpty()) return ::testing::AssertionFailure() << "no tool row";
    QList<QWidget*> parts(buttons.begin(), buttons.end());
    parts << Named<QLabel>(window, "checkLabel");
    for (QWidget* part : parts)
        if (!part->isVisible() || !window.rect().contains(part->geometry()))
            return ::testing::AssertionFailure()
                   << part->objectName().toStdString() << " is out of sight";
    return ::testing::AssertionSuccess();
}

class EditorScreenTest : public ::testing::Test {
  protected:
    QString SettingsPath() const {
        return QString::fromStdString(folder.File("mazeedit/mazeedit.conf"));
    }
    // The zoom the settings file keeps; 0 for none.
    int StoredZoom() const {
        QFile file(SettingsPath());
        if (!file.open(QIODevice::ReadOnly)) return 0;
        const auto found =
            QRegularExpression(QStringLiteral("^zoom=(\\d)"), QRegularExpression::MultilineOption)
                .match(QString::fromUtf8(file.readAll()));
        return found.hasMatch() ? found.captured(1).toInt() : 0;
    }
    void Open() {
        window = std::make_unique<EditorWindow>(std::make_unique<FakeDialogs>());
        grid = Named<GridView>(*window, "gridView");
    }
    // Shown on `screen`, near its top left corner.
    void ShowOn(QScreen* screen) {
        window->setScreen(screen);
        window->move(screen->geometry().topLeft() + QPoint(40, 30));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void ZoomIn() { QTest::keyClick(window.get(), Qt::Key_Plus, Qt::ControlModifier); }

    TempFolder folder;
    // The settings in a folder of this test's own, whatever the tests before left; the window
    // goes first, writing its settings there.
    ConfigHomeAt configHome{folder.Path()};
    std::unique_ptr<EditorWindow> window;
    GridView* grid = nullptr;
};

}  // namespace

TEST_F(EditorScreenTest, ALargeScreenOffersEveryZoomWithTheToolRowInSight) {
    Open();
    ShowOn(Screen("large"));
    for (int zoom = 1; zoom <= 4; ++zoom) {
        EXPECT_EQ(grid->Zoom(), zoom);
        EXPECT_TRUE(AllInSight(*window)) << "zoom " << zoom;
        ZoomIn();
    }
    EXPECT_EQ(grid->Zoom(), 4);
}

TEST_F(EditorScreenTest, ASmallScreenOffersNoZoomWhoseWindowWouldNotFit) {
    Open();
    ShowOn(Screen("small"));
    ASSERT_EQ(window->screen()->name(), "small");
    // Grown from the middle of the screen, the window is moved back onto it.
    window->move(window->screen()->geometry().center());
    for (const int expected : {2, 2, 2}) {
        ZoomIn();
        EXPECT_EQ(grid->Zoom(), expected);
        EXPECT_TRUE(AllInSight(*window));
    }
    window->SetZoom(4);
    EXPECT_EQ(grid->Zoom(), 2);
    EXPECT_EQ(StoredZoom(), 2);
    QTest::keyClick(window.get(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(grid->Zoom(), 1);
    EXPECT_TRUE(AllInSight(*window));
}

TEST_F(EditorScreenTest, AZoomFromTheSettingsShrinksToTheScreenAndComesBackOnALargerOne) {
    std::filesystem::create_directory(folder.File("mazeedit"));
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[view]\nzoom=4\n");
    settings.close();
    Open();
    ShowOn(Screen("small"));
    EXPECT_EQ(grid->Zoom(), 2);
    EXPECT_TRUE(AllInSight(*window));
    // The choice is kept for a screen that has room for it.
    EXPECT_EQ(StoredZoom(), 4);
    window->move(Screen("large")->geometry().topLeft() + QPoint(40, 30));
    QApplication::processEvents();
    ASSERT_EQ(window->screen()->name(), "large");
    EXPECT_EQ(grid->Zoom(), 4);
    EXPECT_TRUE(AllInSight(*window));
}
