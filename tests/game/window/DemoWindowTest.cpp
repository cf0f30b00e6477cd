#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "game/core/DemoFile.h"
#include "game/core/StateFingerprint.h"
#include "game/window/GameWindow.h"
#include "mapfile/FileCalls.h"
#include "mapfile/MapFile.h"
#include "testing/MapBuilder.h"
#include "testing/TempFolder.h"
#include "tests/support/GameWindowFixture.h"

namespace {

// A ring of floor round a block of wall: the enemies keep passing the player.
void WriteRing(const std::string& path) {
    WriteMapFile(path,
                 GridFromRows({"#########", "#.......#", "#.#####.#", "#.#####.#", "#.......#",
                               "#########"}),
                 2);
}

// The ring in a folder of its own, and where a demo of it goes.
class DemoWindowTest : public ::testing::Test {
  protected:
    DemoWindowTest() { WriteRing(map); }

    // `w` plays the ring, recording its games into `demo`; the test is the clock.
    void RecordRing(TestGameWindow& w) {
        w.window->RecordInto(demo);
        w.window->StartMapAt(map);
        w.StopTimers();
    }

    TempFolder folder;
    const std::string map = folder.File("ring.wad"), demo = folder.File("game.demo");
};

}  // namespace

TEST_F(DemoWindowTest, AReplayEndsWithTheRecordedCaptionPictureAndLives) {
    TestGameWindow recorded;
    GameWindow& a = *recorded.window;
    RecordRing(recorded);
    Named<QAction>(a, "enemySpeedAction3")->trigger();
    Named<QAction>(a, "hideMapAction")->trigger();  // the map shown
    for (int round = 0; round < 400 && a.State().Lives > 0; ++round) {
        recorded.Key(round % 3 == 0   ? Qt::Key_8
                     : round % 3 == 1 ? Qt::Key_6
                                      : Qt::Key_1,
                     Qt::KeypadModifier);
        a.TickPlayer();
        if (round % 2 == 0) a.TickEnemies();
        if (round % 5 == 0) a.CheckFinish();
        if (round == 7) Named<QAction>(a, "viewSizeAction4")->trigger();
        if (round == 9) {
            recorded.Key(Qt::Key_P, Qt::NoModifier);
            ASSERT_TRUE(a.Held());
            recorded.Pass(20);
            recorded.Key(Qt::Key_Pause, Qt::NoModifier);
            recorded.StopTimers();
        }
        if (round % 4 == 0) recorded.Pass(3);  // some pace to replay
    }
    ASSERT_EQ(a.State().Lives, 0) << "the ring should have cost every life";
    recorded.Key(Qt::Key_4, Qt::KeypadModifier);  // a key after the death is part of the game too
    a.CheckFinish();
    QCoreApplication::processEvents();  // the death box, and the demo written before it
    ASSERT_TRUE(recorded.Boxes().contains("あなたは死にました"));
    a.close();
    const DemoVerdict verdict = VerifyDemo(ReadDemoFile(demo));
    EXPECT_FALSE(verdict.difference.has_value());
    EXPECT_TRUE(verdict.outcome.died);
    const Demo read = ReadDemoFile(demo);
    EXPECT_TRUE(std::any_of(read.events.begin(), read.events.end(),
                            [](const DemoEvent& e) { return e.kind == GameEvent::Pause; }));

    TestGameWindow replayed;
    GameWindow& b = *replayed.window;
    ASSERT_TRUE(b.Replay(demo));
    EXPECT_TRUE(b.Demos().Replaying());
    EXPECT_FALSE(Named<QAction>(b, "startAction")->isEnabled());
    EXPECT_FALSE(Named<QMenu>(b, "enemySpeedMenu")->isEnabled());
    EXPECT_FALSE(Named<QMenu>(b, "stagesMenu")->isEnabled());
    EXPECT_FALSE(b.acceptDrops());
    EXPECT_FALSE(Named<QTimer>(b, "playerTimer")->isActive());
    replayed.Key(Qt::Key_8, Qt::KeypadModifier);  // the player's keys are not heard
    replayed.Key(Qt::Key_4, Qt::KeypadModifier);
    replayed.Key(Qt::Key_N, Qt::ControlModifier);
    // The pause keys hold the replay and let it go on.
    ASSERT_FALSE(b.Demos().ReplayOver());
    EXPECT_TRUE(b.windowTitle().endsWith(" [再生中]")) << b.windowTitle().toStdString();
    replayed.Key(Qt::Key_P, Qt::NoModifier);
    EXPECT_TRUE(b.Held());
    EXPECT_TRUE(b.windowTitle().endsWith(" [再生中] [一時停止中]"));
    const std::size_t heldAt = b.Demos().NextEventIndex();
    replayed.Pass(150);
    EXPECT_EQ(b.Demos().NextEventIndex(), heldAt) << "the replay went on while held";
    replayed.Key(Qt::Key_Pause, Qt::NoModifier);
    EXPECT_FALSE(b.Held());
    replayed.Pass(read.events.back().milliseconds);
    ASSERT_TRUE(b.Demos().ReplayOver());
    QCoreApplication::processEvents();

    // The game's caption, and that the replay has ended.
    EXPECT_EQ(b.windowTitle(), a.windowTitle() + " [再生終了]");
    EXPECT_EQ(Named<QProgressBar>(b, "livesBar")->value(),
              Named<QProgressBar>(a, "livesBar")->value());
    EXPECT_EQ(Named<QProgressBar>(b, "livesBar")->isHidden(),
              Named<QProgressBar>(a, "livesBar")->isHidden());
    EXPECT_EQ(StateDigest(b.State()), StateDigest(a.State()));
    EXPECT_TRUE(b.Canvas() == a.Canvas()) << "the picture differs";
    EXPECT_EQ(replayed.Boxes(), recorded.Boxes());
    EXPECT_FALSE(Named<QTimer>(b, "playerTimer")->isActive());
    EXPECT_FALSE(Named<QTimer>(b, "enemyTimer")->isActive());
}

TEST_F(DemoWindowTest, AGameStartedWhileHeldIsRecordedFromItsStart) {
    TestGameWindow w;
    GameWindow& window = *w.window;
    RecordRing(w);
    for (int i = 0; i < 400 && window.State().Lives > 0; ++i)
        window.TickEnemies();
    w.Key(Qt::Key_P, Qt::NoModifier);
    ASSERT_TRUE(window.Held());
    window.StartMapAt(map);  // the lives back at five, and the game resumed
    EXPECT_FALSE(window.Held());
    w.StopTimers();
    w.Key(Qt::Key_8, Qt::KeypadModifier);
    window.TickPlayer();
    window.TickEnemies();
    window.close();
    const Demo read = ReadDemoFile(demo);
    EXPECT_EQ(read.outcome.lives, 5u);
    const DemoVerdict verdict = VerifyDemo(read);
    EXPECT_FALSE(verdict.difference.has_value())
        << "differs at event " << verdict.difference->index;
}

TEST_F(DemoWindowTest, AFileThatIsNoDemoIsRefusedInABox) {
    TestGameWindow w;
    EXPECT_FALSE(w.window->Replay(map));
    ASSERT_EQ(w.dialogs->boxes.size(), 1u);
    EXPECT_TRUE(w.dialogs->boxes[0].error);
    EXPECT_TRUE(w.dialogs->boxes[0].text.contains("ring.wad"));
    EXPECT_TRUE(w.dialogs->boxes[0].text.contains("MAZEDEMO"));
    EXPECT_FALSE(w.window->Demos().Replaying());
    EXPECT_TRUE(Named<QAction>(*w.window, "startAction")->isEnabled());
}

TEST_F(DemoWindowTest, WithoutADemoTheBoxesOpenInsideTheTick) {
    TestGameWindow w;
    w.window->StartMapAt(map);
    w.StopTimers();
    for (int i = 0; i < 2000 && w.window->State().Lives > 0; ++i)
        w.window->TickEnemies();
    ASSERT_EQ(w.window->State().Lives, 0);
    // No event loop has run: the box was shown inside the tick, as ever.
    EXPECT_EQ(w.Boxes(), QStringList{"あなたは死にました"});
}

// A demo that cannot be written as the window closes is said in a box over the window, then
// in the line the settings use; the program is to end with status 1. A later write that works
// takes that back.
TEST_F(DemoWindowTest, ADemoThatCannotBeWrittenIsToldAndMarkedLost) {
    struct Case {
        const char* name;
        bool removeFolder;
        int error;  // of the write, else 0
        const char* reason;
    };
    const Case cases[] = {
        {"the folder removed during the game", true, 0, "No such file or directory"},
        {"a full disk", false, ENOSPC, "No space left on device"},
    };
    for (const Case& c : cases) {
        TempFolder demos;
        std::filesystem::create_directory(demos.File("d"));
        const std::string path = demos.File("d/x.demo");
        TestGameWindow recorded;
        recorded.window->RecordInto(path);
        recorded.window->StartMapAt(map);
        recorded.StopTimers();
        recorded.window->TickPlayer();
        if (c.removeFolder) std::filesystem::remove_all(demos.File("d"));
        static int failWith;
        failWith = c.error;
        FileCalls calls = SystemFileCalls();
        calls.WriteAt = [](int fd, const void* buffer, size_t count, off_t offset) -> ssize_t {
            if (failWith) return errno = failWith, -1;
            return SystemFileCalls().WriteAt(fd, buffer, count, offset);
        };
        std::optional<ScopedFileCalls> scoped(std::in_place, calls);
        const std::size_t boxes = recorded.dialogs->boxes.size();
        testing::internal::CaptureStderr();
        recorded.window->close();
        const std::string said = testing::internal::GetCapturedStderr();
        const QString line =
            QString::fromStdString(path) + ": cannot be written (" + c.reason + ")";
        EXPECT_NE(said.find(line.toStdString() + "\n"), std::string::npos) << c.name << said;
        ASSERT_EQ(recorded.dialogs->boxes.size(), boxes + 1) << c.name;
        EXPECT_EQ(recorded.dialogs->boxes.back().text,
                  QString::fromStdString(path) + ": 書き込めません（" + c.reason + "）")
            << c.name;
        EXPECT_TRUE(recorded.window->Demos().DemoLost()) << c.name;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
        // Written after all, at the next death or close: nothing is lost then.
        scoped.reset();
        std::filesystem::create_directories(demos.File("d"));
        EXPECT_TRUE(recorded.window->Demos().Save()) << c.name;
        EXPECT_FALSE(recorded.window->Demos().DemoLost()) << c.name;
        EXPECT_TRUE(std::filesystem::exists(path)) << c.name;
    }
}
