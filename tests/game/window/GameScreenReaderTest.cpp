// The game as a screen reader hears it: each new caption (the counts, the pause) is shown as a
// notification, and the lives bar is named with its value.
#include <gtest/gtest.h>

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QApplication>
#include <QProgressBar>
#include <QTranslator>

#include "game/window/GameWindow.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"

namespace {

std::vector<QString> notices;

void RecordNotice(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && about &&
        about->role() == QAccessible::Notification)
        notices.push_back(about->text(QAccessible::Name));
}

// As under a screen reader: the platform's accessibility on, every notice recorded.
class GameScreenReaderTest : public ::testing::Test {
  protected:
    GameScreenReaderTest()
        : platform(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(true);
        QAccessible::installUpdateHandler(RecordNotice);
        notices.clear();
        window.show();
    }
    ~GameScreenReaderTest() override {
        QAccessible::installUpdateHandler(nullptr);
        platform->setActive(false);
    }

    QPlatformAccessibility* platform;
    GameWindow window{std::make_unique<FakeDialogs>()};
    TempFolder folder;
};

}  // namespace

TEST_F(GameScreenReaderTest, EachNewCaptionIsNoticedOnce) {
    const std::string map = folder.File("two.wad");
    WriteMapFile(map, GridFromRows({"####", "#..#"}), -1);
    window.StartMap(QString::fromStdString(map));
    window.TickPlayer();  // the first tick shows the counts
    window.TickPlayer();  // the same counts again: no new caption
    window.Hold();
    window.Hold();  // already held: no new caption
    window.Resume();
    EXPECT_EQ(notices,
              (std::vector<QString>{"[1] -> [2]", "[1] -> [2] [一時停止中]", "[1] -> [2]"}));
    EXPECT_EQ(window.windowTitle(), notices.back());
}

TEST_F(GameScreenReaderTest, TheLivesBarIsNamedWithItsValue) {
    const auto lives = [this] {
        return QAccessible::queryAccessibleInterface(Named<QProgressBar>(window, "livesBar"));
    };
    EXPECT_EQ(lives()->role(), QAccessible::ProgressBar);
    EXPECT_EQ(lives()->text(QAccessible::Name), "残りの命");
    ASSERT_NE(lives()->valueInterface(), nullptr);
    EXPECT_EQ(lives()->valueInterface()->currentValue().toInt(), 5);
    EXPECT_EQ(lives()->valueInterface()->maximumValue().toInt(), 5);
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    QCoreApplication::installTranslator(&english);
    GameWindow inEnglish(std::make_unique<FakeDialogs>());
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Named<QProgressBar>(inEnglish, "livesBar"))
                  ->text(QAccessible::Name),
              "Lives");
}
