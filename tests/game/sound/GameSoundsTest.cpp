#include "game/sound/GameSounds.h"

#include <string>
#include <vector>

#include "game/core/PlayerTick.h"
#include "game/sound/GuideCue.h"
#include "game/sound/SoundMixer.h"
#include "testing/MapBuilder.h"
#include "tests/support/GameFixture.h"

namespace {

struct Played {
    int clip, delay;
    bool operator==(const Played&) const = default;
};

class PlayedSounds : public SoundSink {
  public:
    void Play(int clip, int delayMilliseconds) override {
        played.push_back({clip, delayMilliseconds});
    }
    std::vector<Played> Take() { return std::exchange(played, {}); }
    std::vector<Played> played;
};

// Counts what reaches the recorder behind the sounds.
class CountingRecorder : public GameListener {
  public:
    void GameStarting(const GameState&) override { ++starts; }
    void EventHandled(const GameState&, GameEvent event, int first, int) override {
        events.push_back({static_cast<int>(event), first});
    }
    int starts = 0;
    std::vector<Played> events;
};

Played Effect(GameSound sound) {
    return {static_cast<int>(sound), 0};
}

class GameSoundsTest : public GameFixture {
  protected:
    GameSoundsTest() {
        // The recorder behind the sounds in the demo recorder's place, set up last: the list
        // keeps the order, whatever the set-up's.
        state.Listeners.Set(ListenerRole::Sound, &sounds);
        state.Listeners.Set(ListenerRole::DemoRecorder, &next);
        sounds.SetEffectsOn(true);
        MazeGrid grid = OpenField();
        grid.At(10, 8) = CellWall;
        Place(grid, 10, 10, North);
        TellGameStarting(state);
    }
    void Step(PlayerAction action) {
        QueueAction(state, action);
        PlayerTick(state, view);
    }

    PlayedSounds sink;
    CountingRecorder next;
    GameSounds sounds{sink};
};

}  // namespace

TEST_F(GameSoundsTest, StepsNewFloorAndWalls) {
    PlayerTick(state, view);  // the first tick after the start counts the player's own cell
    EXPECT_EQ(sink.Take(), std::vector<Played>{});
    Step(PlayerAction::StepForward);
    EXPECT_EQ(sink.Take(), std::vector<Played>{Effect(GameSound::NewFloorStep)});
    Step(PlayerAction::StepBack);
    EXPECT_EQ(sink.Take(), std::vector<Played>{Effect(GameSound::Step)});
    Step(PlayerAction::StepForward);
    EXPECT_EQ(sink.Take(), std::vector<Played>{Effect(GameSound::Step)});
    Step(PlayerAction::StepForward);  // the wall at (10, 8)
    EXPECT_EQ(sink.Take(), std::vector<Played>{Effect(GameSound::Bump)});
    // A turn is no step; a tick with nothing asked is silent.
    Step(PlayerAction::TurnLeft);
    PlayerTick(state, view);
    EXPECT_EQ(sink.Take(), std::vector<Played>{});
    // Forward into the wall and right at once: one step made, so no knock.
    QueueAction(state, PlayerAction::TurnRight);
    QueueAction(state, PlayerAction::StepForward);
    Step(PlayerAction::StepRight);
    EXPECT_EQ(sink.Take(), std::vector<Played>{Effect(GameSound::NewFloorStep)});
    // Every event went on to the recorder behind, with what the tick carried.
    EXPECT_EQ(next.starts, 1);
    ASSERT_FALSE(next.events.empty());
    EXPECT_EQ(next.events.back(), (Played{static_cast<int>(GameEvent::PlayerTick), 0x10 | 1 | 4}));
}

TEST_F(GameSoundsTest, EnemiesLivesTheFinishAndThePause) {
    state.EnemyNumber = 1;
    state.Enemies[0] = {14, 10, 0};
    state.Enemies[1] = {10, 14, 0};
    sounds.EventHandled(state, GameEvent::EnemyTick, 0, 0);
    struct Case {
        const char* name;
        Enemy first, second;
        std::vector<Played> heard;
    };
    const std::vector<Played> none, near = {Effect(GameSound::EnemyNear)};
    const Case cases[] = {
        {"both far", {13, 10, 3}, {10, 13, 0}, none},
        {"one steps within two", {12, 10, 3}, {10, 13, 0}, near},
        {"one stays within two, the other stays far", {12, 10, 3}, {10, 13, 0}, none},
        {"two step within two: heard once", {11, 11, 3}, {10, 12, 0}, near},
        {"a diagonal of two steps", {11, 11, 3}, {11, 11, 0}, near},
        {"leaving is not heard", {11, 14, 3}, {14, 12, 0}, none},
    };
    for (const Case& c : cases) {
        state.Enemies[0] = c.first;
        state.Enemies[1] = c.second;
        sounds.EventHandled(state, GameEvent::EnemyTick, 0, 0);
        EXPECT_EQ(sink.Take(), c.heard) << c.name;
    }
    // A life taken is heard at once; the tick that took it says nothing of the enemy near.
    state.Enemies[0] = {10, 10, 0};
    sounds.LivesShown(4);
    sounds.EventHandled(state, GameEvent::EnemyTick, 0, 0);
    EXPECT_EQ(sink.Take(), std::vector<Played>{Effect(GameSound::LifeLost)});
    sounds.LivesShown(0);
    EXPECT_EQ(sink.Take(), std::vector<Played>{Effect(GameSound::Died)});
    // A new game's full lives are no loss.
    sounds.LivesShown(MaxLives);
    EXPECT_EQ(sink.Take(), std::vector<Played>{});

    state.VisitCount = state.FloorTotal - 1;
    AnnounceFinish(state, view);
    EXPECT_EQ(sink.Take(), std::vector<Played>{});
    state.VisitCount = state.FloorTotal;
    AnnounceFinish(state, view);
    EXPECT_EQ(sink.Take(), std::vector<Played>{Effect(GameSound::Finished)});
    AnnounceFinish(state, view);
    EXPECT_EQ(sink.Take(), std::vector<Played>{});

    sounds.Paused(true);
    sounds.Paused(false);
    EXPECT_EQ(sink.Take(),
              (std::vector<Played>{Effect(GameSound::Paused), Effect(GameSound::Resumed)}));
    sounds.SetEffectsOn(false);
    sounds.Paused(true);
    sounds.LivesShown(3);
    EXPECT_EQ(sink.Take(), std::vector<Played>{});
}

TEST_F(GameSoundsTest, TheGuideCuesEachPlayerTickWithoutTheEffects) {
    sounds.SetEffectsOn(false);
    sounds.SetGuideOn(true);
    PlayerTick(state, view);
    sink.Take();
    // Facing North at (10, 10) with the wall at (10, 8): one step on, the wall is right ahead
    // and both sides are open, the player's row and none further.
    Step(PlayerAction::StepForward);
    const std::vector<Played> cue = {{FirstGuideClip + NewFloorClip, 0},
                                     {FirstGuideClip + WallClip(1), 0},
                                     {FirstGuideClip + OpeningClip(0, false), 70},
                                     {FirstGuideClip + OpeningClip(0, true), 70}};
    EXPECT_EQ(sink.Take(), cue);
    // Turned away and back onto a visited cell: no new floor.
    Step(PlayerAction::StepBack);
    const auto heard = sink.Take();
    ASSERT_FALSE(heard.empty());
    EXPECT_NE(heard.front().clip, FirstGuideClip + NewFloorClip);
    EXPECT_EQ(heard.front().clip, FirstGuideClip + WallClip(2));
}

// The guide speaks when the view changes, and a player standing still hears nothing after it:
// the cue at the start, then one for each step, turn and change of an enemy in view.
TEST_F(GameSoundsTest, TheGuideSpeaksWhenTheViewChangesAndIsSilentOtherwise) {
    sounds.SetEffectsOn(false);
    sounds.SetGuideOn(true);
    const auto cueCount = [this] {
        const auto heard = sink.Take();
        // A cue is the blips of one tick: count the ticks that sounded, not the blips.
        return heard.empty() ? 0 : 1;
    };
    const auto stand = [this] { PlayerTick(state, view); };
    // The ahead of (10, 10) facing North: open to the wall at (10, 8), depth 2.
    const auto enemyAt = [this](int x, int y) { state.ShownCells.At(x, y) = CellEnemy; };
    const auto noEnemyAt = [this](int x, int y) { state.ShownCells.At(x, y) = CellFloor; };
    struct Case {
        const char* name;
        std::function<void()> before;  // what changes before the tick
        bool step;                     // the player steps forward (else stands)
        int cues;
    };
    const Case cases[] = {
        {"the first tick tells the view where the game starts", [] {}, false, 1},
        {"standing still", [] {}, false, 0},
        {"standing still again", [] {}, false, 0},
        {"an enemy out of sight moves", [&] { enemyAt(3, 3); }, false, 0},
        {"an enemy comes into view", [&] { enemyAt(10, 9); }, false, 1},
        {"it stays", [] {}, false, 0},
        {"it moves in the view", [&] { noEnemyAt(10, 9), enemyAt(9, 10); }, false, 1},
        {"it leaves the view", [&] { noEnemyAt(9, 10); }, false, 1},
        {"a turn", [&] { QueueAction(state, PlayerAction::TurnLeft); }, false, 1},
        {"standing after the turn", [] {}, false, 0},
        {"a turn back", [&] { QueueAction(state, PlayerAction::TurnRight); }, false, 1},
        {"a step", [] {}, true, 1},
        {"a step into the wall changes no view", [] {}, true, 0},
        {"standing still after the last cue", [] {}, false, 0},
    };
    for (const Case& c : cases) {
        c.before();
        if (c.step)
            Step(PlayerAction::StepForward);
        else
            stand();
        EXPECT_EQ(cueCount(), c.cues) << c.name;
    }
    // Turned off and on, the guide tells the view at the next tick, once.
    sounds.SetGuideOn(false);
    stand();
    EXPECT_EQ(cueCount(), 0);
    sounds.SetGuideOn(true);
    stand();
    EXPECT_EQ(cueCount(), 1);
    stand();
    EXPECT_EQ(cueCount(), 0);
}
