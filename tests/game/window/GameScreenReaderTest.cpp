// The game as a screen reader hears it: each new caption (the counts, the pause) and each life
// lost are shown as notifications, and the lives bar is named with its value.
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
std::vector<QAccessibleInterface*> noticeObjects;  // the object each notice was shown as

void RecordNotice(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && about &&
        about->role() == QAccessible::Notification) {
        notices.push_back(about->text(QAccessible::Name));
        noticeObjects.push_back(about);
    }
}

// As under a screen reader: the platform's accessibility on, every notice recorded.
class GameScreenReaderTest : public ::testing::Test {
  protected:
    GameScreenReaderTest()
        : platform(QGuiApplicationPrivate::platformIntegration()->accessibility()) {
        platform->setActive(true);
        QAccessible::installUpdateHandler(RecordNotice);
        notices.clear();
        noticeObjects.clear();
        window.show();
    }
    ~GameScreenReaderTest() override {
        QAccessible::installUpdateHandler(nullptr);
        platform->setActive(false);
    }

    // A ring of floor round a block of wall: the two enemies keep passing the player. Plays it
    // until the last life is gone and gives the notices that are not captions.
    std::vector<QString> LifeNoticesOfARing(GameWindow& game) {
        const std::string map = folder.File("ring.wad");
        WriteMapFile(map,
                     GridFromRows({"#########", "#.......#", "#.#####.#", "#.#####.#", "#.......#",
                                   "#########"}),
                     2);
        game.StartMap(QString::fromStdString(map));
        for (int i = 0; i < 2000 && game.State().Lives > 0; ++i)
            game.TickEnemies();
        std::vector<QString> told;
        for (const QString& text : notices)
            if (!text.startsWith('[')) told.push_back(text);
        return told;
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

TEST_F(GameScreenReaderTest, EachLifeLostIsNoticedWithTheLivesLeft) {
    const std::vector<QString> told = LifeNoticesOfARing(window);
    ASSERT_EQ(window.State().Lives, 0);
    EXPECT_EQ(told, (std::vector<QString>{
                        "命を一つ失いました。残りの命 4", "命を一つ失いました。残りの命 3",
                        "命を一つ失いました。残りの命 2", "命を一つ失いました。残りの命 1",
                        "命を一つ失いました。残りの命 0"}));
    // A new game gives the lives back: nothing is lost, nothing said but the caption.
    notices.clear();
    window.StartMap(QString::fromStdString(folder.File("ring.wad")));
    for (const QString& text : notices)
        EXPECT_TRUE(text.startsWith('[')) << text.toStdString();
}

// A screen reader reads a notice's words when it gets to the event, which may be after the next
// notice (two enemies can take two lives in one tick): each notice keeps its own words.
TEST_F(GameScreenReaderTest, ANoticeReadLateStillSaysItsOwnWords) {
    LifeNoticesOfARing(window);
    ASSERT_EQ(noticeObjects.size(), notices.size());
    ASSERT_EQ(notices.size(), 5u);  // the five lives
    for (std::size_t i = 0; i < notices.size(); ++i) {
        ASSERT_TRUE(noticeObjects[i]->isValid());
        EXPECT_EQ(noticeObjects[i]->text(QAccessible::Name).toStdString(),
                  notices[i].toStdString());
    }
}

TEST_F(GameScreenReaderTest, ALifeLostIsNoticedInEnglish) {
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    QCoreApplication::installTranslator(&english);
    GameWindow inEnglish(std::make_unique<FakeDialogs>());
    const std::vector<QString> told = LifeNoticesOfARing(inEnglish);
    QCoreApplication::removeTranslator(&english);
    ASSERT_EQ(told.size(), 5u);
    EXPECT_EQ(told[0], "A life lost: 4 lives left");
    EXPECT_EQ(told[3], "A life lost: 1 life left");
    EXPECT_EQ(told[4], "A life lost: 0 lives left");
}
