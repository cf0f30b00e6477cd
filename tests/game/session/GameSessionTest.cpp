// A whole game through the session alone, with no widget and no Qt, on a clock of the test's
// own: started, walked, the enemies ticking, lives lost, finished; held and resumed by every
// way in; recorded and replayed to the same end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/DemoFile.h"
#include "game/core/StartGame.h"
#include "game/core/StateFingerprint.h"
#include "game/session/GameSession.h"
#include "mapfile/MapFile.h"
#include "testing/MapBuilder.h"
#include "testing/RecordingGameView.h"
#include "testing/TempFolder.h"
#include "testing/TestClock.h"

namespace {

// The front end as the session sees it: what the rules showed, and what the session asked.
struct RecordingOutput : SessionOutput {
    RecordingGameView view;
    int heldShown = 0, startsWanted = 0, opensWanted = 0, menusWanted = 0, finishBoxes = 0;
    std::vector<std::string> lostDemos;

    void ShowHeld() override { ++heldShown; }
    void StartWanted() override { ++startsWanted; }
    void OpenWanted() override { ++opensWanted; }
    void MenuWanted() override { ++menusWanted; }
    void FinishBoxClosed() override { ++finishBoxes; }
    void DemoNotSaved(const std::string& path, const FileError&) override {
        lostDemos.push_back(path);
    }
    void ShowMapCell(int x, int y, std::uint8_t value) override { view.ShowMapCell(x, y, value); }
    void ShowMapMarker(int x, int y, int marker) override { view.ShowMapMarker(x, y, marker); }
    void ShowWholeMap(const MazeGrid& cells) override { view.ShowWholeMap(cells); }
    void CoverMap() override { view.CoverMap(); }
    void ShowMapHidden(bool hidden) override { view.ShowMapHidden(hidden); }
    void ShowView(const ViewCells& cells, int bobPhase) override { view.ShowView(cells, bobPhase); }
    void ShowViewSize(const ViewSize& size) override { view.ShowViewSize(size); }
    void ShowCounts(int visits, int floorTotal) override { view.ShowCounts(visits, floorTotal); }
    void ShowMessage(GameMessage message) override { view.messages.push_back(message); }
    void ShowTimers(bool, bool) override {}
    void ShowEnemyPeriod(int) override {}
    void ShowLives(int lives, bool shown) override { view.ShowLives(lives, shown); }
};

struct Finish {
    int stage, tenths, lives;
    bool operator==(const Finish&) const = default;
};

// A session on the test clock, with what it told and the stages it finished.
struct TestSession {
    TestClock clock;
    RecordingOutput output;
    std::vector<Finish> finished;
    GameSession session{output, clock, 7, [this](int stage, int tenths, int lives) {
                            finished.push_back({stage, tenths, lives});
                        }};
    bool Running(const char* timer) const { return clock.Find(timer)->running; }
};

class GameSessionTest : public ::testing::Test {
  protected:
    std::string Map(const MazeGrid& grid, std::int32_t enemyNumber) {
        const std::string path = folder.File("map" + std::to_string(maps++) + ".wad");
        WriteMapFile(path, grid, enemyNumber);
        return path;
    }
    TempFolder folder;
    int maps = 0;
};

}  // namespace

TEST_F(GameSessionTest, AWholeGameOnTheTestClock) {
    TestSession game;
    GameSession& session = game.session;
    // Start and Open are asked of the front end, which plays the map it chose.
    session.Command(PlayerCommand::Start);
    session.Command(PlayerCommand::Open);
    EXPECT_EQ(game.output.startsWanted, 1);
    EXPECT_EQ(game.output.opensWanted, 1);
    // A row of three floor cells and no enemy, played as the first stage.
    session.Play(Map(GridFromRows({"#####", "#...#", "#####"}), -1), 0);
    EXPECT_TRUE(game.Running("playerTimer"));
    EXPECT_TRUE(game.Running("finishTimer"));
    EXPECT_EQ(session.Stages().Current(), 0);
    // A game runs: A asks for none.
    session.Command(PlayerCommand::GameIfNone);
    EXPECT_EQ(game.output.startsWanted, 1);

    // The first player tick counts the start cell.
    game.clock.Pass(200);
    EXPECT_EQ(game.output.view.visits, 1);
    EXPECT_EQ(game.output.view.floorTotal, 3);

    // Held, nothing ticks and a move is ignored, however long; resumed, each timer runs again.
    session.Command(PlayerCommand::Pause);
    EXPECT_TRUE(session.Held());
    EXPECT_EQ(game.output.heldShown, 1);
    EXPECT_FALSE(game.Running("playerTimer"));
    EXPECT_FALSE(game.Running("enemyTimer"));
    EXPECT_FALSE(game.Running("finishTimer"));
    const int views = game.output.view.views;
    session.Command(PlayerCommand::StepForward);
    game.clock.Pass(5000);
    EXPECT_EQ(game.output.view.views, views);
    session.Command(PlayerCommand::Pause);
    EXPECT_FALSE(session.Held());
    EXPECT_EQ(game.output.heldShown, 2);
    EXPECT_TRUE(game.Running("playerTimer"));
    EXPECT_TRUE(game.Running("enemyTimer"));
    EXPECT_TRUE(game.Running("finishTimer"));

    // Walk the row both ways: every floor cell visited, the finish check ends the stage.
    GameState& state = session.State();
    for (int dir : {East, West}) {
        for (int step = 0; step < 2; ++step) {
            state.Player.Dir = dir;
            session.Command(PlayerCommand::StepForward);
            game.clock.Pass(200);
        }
    }
    game.clock.Pass(500);
    ASSERT_EQ(game.output.view.messages, std::vector<GameMessage>{GameMessage::Finished});
    ASSERT_EQ(game.finished.size(), 1u);
    EXPECT_EQ(game.finished[0].stage, 0);
    EXPECT_EQ(game.finished[0].lives, MaxLives);
    EXPECT_EQ(game.output.finishBoxes, 1);  // once the check that showed the box ended
    EXPECT_EQ(session.Stages().Current(), std::nullopt);
}

TEST_F(GameSessionTest, EnemiesTickAndTakeEveryLife) {
    TestSession game;
    GameSession& session = game.session;
    // A ring and three enemies: they catch the player, who stands still, again and again.
    session.Play(Map(GridFromRows({"#########", "#.......#", "#.#####.#", "#.#####.#", "#.......#",
                                   "#########"}),
                     2));
    session.SetEnemySpeed(80);
    EXPECT_EQ(game.clock.Find("enemyTimer")->interval, 80);
    for (int i = 0; i < 2000 && session.State().Lives > 0; ++i)
        game.clock.Pass(80);
    EXPECT_EQ(session.State().Lives, 0);
    EXPECT_EQ(game.output.view.lives, 0);
    EXPECT_EQ(game.output.view.messages.back(), GameMessage::Died);
    // A game over: A asks for a new one.
    session.Command(PlayerCommand::GameIfNone);
    EXPECT_EQ(game.output.startsWanted, 1);
}

// A map's bytes (a page has no file system) play as the file would, a stage's too; bytes the
// game cannot play are refused by the name given, and the game in progress goes on.
TEST_F(GameSessionTest, PlaysAMapsBytesAndRefusesWhatCannotBePlayed) {
    TestSession game;
    GameSession& session = game.session;
    const MazeGrid row = GridFromRows({"#####", "#...#", "#####"});
    session.PlayBytes(EncodeMapFile(row, -1), "row.wad", 3);
    EXPECT_EQ(session.Stages().Current(), 3);
    EXPECT_EQ(session.State().FloorTotal, 3);
    EXPECT_TRUE(game.Running("playerTimer"));
    const GameState before = session.State();

    const struct {
        const char* name;
        MazeGrid grid;
        std::int32_t enemyNumber;
        MapRefusal::Kind refusal;
    } refused[] = {
        {"too many enemies", row, MaxEnemyNumber + 1, MapRefusal::Kind::TooManyEnemies},
        {"no floor", GridFromRows({"###", "###"}), 0, MapRefusal::Kind::NoStartCell},
    };
    for (const auto& c : refused) {
        try {
            session.PlayBytes(EncodeMapFile(c.grid, c.enemyNumber), c.name);
            ADD_FAILURE() << c.name << " was played";
        } catch (const MapRefusedError& error) {
            EXPECT_EQ(error.Refusal().kind, c.refusal) << c.name;
            EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << c.name;
        }
        EXPECT_EQ(session.State().MapCells, before.MapCells) << c.name;
        EXPECT_EQ(session.Stages().Current(), 3) << c.name;
    }
    // Another map's bytes, not a stage: stage play ends.
    session.PlayBytes(EncodeMapFile(row, -1), "again.wad");
    EXPECT_EQ(session.Stages().Current(), std::nullopt);
}

// Every way the game is held besides the pause command, each only by its own rule.
TEST_F(GameSessionTest, TheFrontEndsEventsHoldByTheirRules) {
    const struct {
        const char* name;
        SessionEvent event;
        bool minimized, inactive;  // the player's rules
        bool held;
    } cases[] = {
        {"minimised, not asked", SessionEvent::Minimized, false, true, false},
        {"minimised, asked", SessionEvent::Minimized, true, false, true},
        {"inactive, not asked", SessionEvent::Inactive, true, false, false},
        {"inactive, asked", SessionEvent::Inactive, false, true, true},
        {"a pad unplugged", SessionEvent::PadUnplugged, false, false, true},
    };
    for (const auto& c : cases) {
        TestSession game;
        game.session.Play(Map(GridFromRows({"#####", "#...#", "#####"}), -1));
        game.session.HoldWhen(c.minimized, c.inactive);
        game.session.Happened(c.event);
        EXPECT_EQ(game.session.Held(), c.held) << c.name;
        EXPECT_EQ(game.Running("playerTimer"), !c.held) << c.name;
    }
    // A pad unplugged with no game running holds nothing; the pad's Back asks for the menu.
    TestSession idle;
    idle.session.Happened(SessionEvent::PadUnplugged);
    EXPECT_FALSE(idle.session.Held());
    idle.session.Command(PlayerCommand::Menu);
    EXPECT_EQ(idle.output.menusWanted, 1);
}

TEST_F(GameSessionTest, ARecordedGameReplaysToTheSameEndOnTheClock) {
    const std::string map = Map(GridFromRows({"#########", "#.......#", "#.#####.#", "#.#####.#",
                                              "#.......#", "#########"}),
                                0);
    const std::string demoPath = folder.File("game.demo");
    TestSession recorded;
    recorded.session.RecordInto(demoPath);
    recorded.session.Play(map);
    const PlayerCommand walk[] = {PlayerCommand::StepForward, PlayerCommand::TurnLeft,
                                  PlayerCommand::StepForward, PlayerCommand::StepRight};
    for (int i = 0; i < 40; ++i) {
        recorded.session.Command(walk[i % 4]);
        recorded.clock.Pass(130);
        if (i == 20) {
            recorded.session.Hold();
            recorded.clock.Pass(900);
            recorded.session.Resume();
        }
    }
    ASSERT_TRUE(recorded.session.SaveDemo());
    const Demo demo = ReadDemoFile(demoPath);

    TestSession replayed;
    replayed.session.Replay(demo);
    ASSERT_TRUE(replayed.session.Demos().Replaying());
    // The demo is the only source of events: no timer of the game, no command.
    EXPECT_FALSE(replayed.Running("playerTimer"));
    EXPECT_FALSE(replayed.Running("finishTimer"));
    replayed.session.Command(PlayerCommand::Start);
    EXPECT_EQ(replayed.output.startsWanted, 0);
    // The pause command holds the replay, which stands however long it is held.
    replayed.clock.Pass(1000);
    replayed.session.Command(PlayerCommand::Pause);
    const std::size_t heldAt = replayed.session.Demos().NextEventIndex();
    replayed.clock.Pass(100000);
    EXPECT_EQ(replayed.session.Demos().NextEventIndex(), heldAt);
    replayed.session.Command(PlayerCommand::Pause);
    replayed.clock.Pass(60000);
    ASSERT_TRUE(replayed.session.Demos().ReplayOver());
    EXPECT_EQ(StateDigest(replayed.session.State()), StateDigest(recorded.session.State()));
}

// The session's timers keep the game's rules on any clock: enabling a running timer does not
// restart it, the period it has changes nothing, a new one restarts it.
TEST(SessionTimer, KeepsTheGamesTimerRules) {
    TestClock clock;
    int fired = 0;
    SessionTimer timer(clock.MakeTimer("t", false, [&] { ++fired; }), 100, true);
    clock.Pass(60);
    timer.SetEnabled(true);
    timer.SetInterval(100);
    clock.Pass(40);
    EXPECT_EQ(fired, 1);  // neither restarted the period
    clock.Pass(60);
    timer.SetInterval(50);  // a new period starts now
    clock.Pass(49);
    EXPECT_EQ(fired, 1);
    clock.Pass(1);
    EXPECT_EQ(fired, 2);
    timer.SetEnabled(false);
    timer.SetInterval(300);  // a stopped timer only takes the period
    EXPECT_FALSE(timer.Enabled());
    clock.Pass(1000);
    EXPECT_EQ(fired, 2);
    timer.SetEnabled(true);
    clock.Pass(300);
    EXPECT_EQ(fired, 3);
}
