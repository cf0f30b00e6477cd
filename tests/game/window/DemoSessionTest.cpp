// Recording and replay on a clock of the test's own: the replay keeps the recorded pace, the
// demo's pauses and the viewer's hold, and nothing waits on the wall clock.
#include <gtest/gtest.h>

#include <QTimer>
#include <vector>

#include "game/core/DemoFile.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"
#include "game/core/StateFingerprint.h"
#include "game/session/DemoSession.h"
#include "game/window/WindowClock.h"
#include "mapfile/MapFile.h"
#include "testing/MapBuilder.h"
#include "testing/RecordingGameView.h"
#include "testing/TempFolder.h"

namespace {

// A game on its own clock, with its demo session; the replay's timer is a child of `owner`,
// as the window's are of the window.
struct ClockedGame {
    explicit ClockedGame(std::uint32_t seed) { PrepareGame(state, seed); }

    std::uint64_t now = 5000;
    GameState state;
    RecordingGameView view;
    QObject owner;
    WindowClock clock{owner, [this] { return now; }};
    int shownHeld = 0;
    DemoSession session{state, view, clock, {[this] { ++shownHeld; }, {}, {}}};
};

}  // namespace

TEST(DemoSession, RecordsOnItsClockAndReplaysAtThatPace) {
    TempFolder folder;
    const std::string map = folder.File("row.wad"), demoPath = folder.File("row.demo");
    WriteMapFile(map, GridFromRows({"#####", "#...#", "#####"}), -1);

    ClockedGame recorded(7);
    recorded.session.RecordInto(demoPath);
    StartGame(recorded.state, recorded.view, map);
    recorded.now += 100;
    QueueAction(recorded.state, PlayerAction::StepForward);
    recorded.now += 100;
    PlayerTick(recorded.state, recorded.view);
    recorded.now += 50;
    TellPaused(recorded.state, true);
    recorded.now += 150;
    TellPaused(recorded.state, false);
    recorded.now += 200;
    PlayerTick(recorded.state, recorded.view);
    recorded.session.Save();
    const Demo demo = ReadDemoFile(demoPath);
    std::vector<std::uint32_t> times;
    for (const DemoEvent& event : demo.events)
        times.push_back(event.milliseconds);
    EXPECT_EQ(times, (std::vector<std::uint32_t>{100, 200, 250, 400, 600}));

    ClockedGame replayed(1);
    DemoSession& replay = replayed.session;
    int& shownHeld = replayed.shownHeld;
    const QTimer* wake = replayed.owner.findChild<QTimer*>(QStringLiteral("replayTimer"));
    ASSERT_NE(wake, nullptr);
    replay.Replay(demo);
    ASSERT_TRUE(replay.Replaying());
    EXPECT_EQ(replay.NextEventIndex(), 0u);
    EXPECT_TRUE(wake->isActive());
    EXPECT_EQ(wake->interval(), 100);  // woken when the first event is due

    replayed.now += 199;
    replay.CatchUp();
    EXPECT_EQ(replay.NextEventIndex(), 1u);
    EXPECT_EQ(wake->interval(), 1);
    replayed.now += 51;
    replay.CatchUp();
    EXPECT_EQ(replay.NextEventIndex(), 3u);
    EXPECT_TRUE(replay.DemoPaused());
    EXPECT_EQ(shownHeld, 1);

    // Held by the viewer, the replay stands however long it is held, and goes on from there.
    replay.HoldReplay(true);
    EXPECT_TRUE(replay.ReplayHeld());
    EXPECT_FALSE(wake->isActive());
    EXPECT_EQ(shownHeld, 2);
    replayed.now += 100000;
    replay.CatchUp();
    EXPECT_EQ(replay.NextEventIndex(), 3u);
    replay.HoldReplay(false);
    EXPECT_EQ(shownHeld, 3);
    EXPECT_EQ(wake->interval(), 150);
    replayed.now += 150;
    replay.CatchUp();
    EXPECT_EQ(replay.NextEventIndex(), 4u);
    EXPECT_FALSE(replay.DemoPaused());
    EXPECT_EQ(shownHeld, 4);
    replayed.now += 199;
    replay.CatchUp();
    EXPECT_FALSE(replay.ReplayOver());
    replayed.now += 1;
    replay.CatchUp();
    EXPECT_TRUE(replay.ReplayOver());
    EXPECT_FALSE(wake->isActive());
    EXPECT_EQ(StateDigest(replayed.state), StateDigest(recorded.state));
}
