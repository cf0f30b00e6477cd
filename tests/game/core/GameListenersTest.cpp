// The rules tell a list of listeners, each in a place of its own: every event reaches them in
// the list's order whatever order they were set up in, and setting one up leaves the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/GameListener.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"
#include "mapfile/MapFile.h"
#include "testing/MapBuilder.h"
#include "tests/support/GameFixture.h"

namespace {

// Writes what it hears into one log shared by every listener, under its own name.
class LoggingListener : public GameListener {
  public:
    LoggingListener(std::string name, std::vector<std::string>& log)
        : name_(std::move(name)), log_(log) {}
    void GameStarting(const GameState&) override { log_.push_back(name_ + " start"); }
    void EventHandled(const GameState&, GameEvent event, int, int) override {
        log_.push_back(name_ + " " + std::to_string(static_cast<int>(event)));
    }
    void Paused(const GameState&, bool paused) override {
        log_.push_back(name_ + (paused ? " paused" : " resumed"));
    }

  private:
    std::string name_;
    std::vector<std::string>& log_;
};

using GameListenersTest = GameFixture;

}  // namespace

TEST_F(GameListenersTest, EveryListenerHearsInTheListsOrderWhateverTheSetUpsOrder) {
    const std::string map = WriteMap(GridFromRows({"#####", "#...#", "#####"}), -1);
    const ListenerRole roles[] = {ListenerRole::DemoRecorder, ListenerRole::StageProgress,
                                  ListenerRole::Sound};
    const std::vector<std::vector<int>> setUps = {{0, 1, 2}, {2, 1, 0}, {1, 2, 0}, {2, 0, 1}};
    for (const std::vector<int>& setUp : setUps) {
        std::vector<std::string> log;
        LoggingListener recorder("recorder", log), stages("stages", log), sound("sound", log);
        LoggingListener* listeners[] = {&recorder, &stages, &sound};
        GameState game;
        PrepareGame(game, 1);
        for (int index : setUp)
            game.Listeners.Set(roles[index], listeners[index]);
        StartGame(game, view, map);
        PlayerTick(game, view);
        TellPaused(game, true);
        TellPaused(game, false);
        const std::vector<std::string> heard = {
            "recorder start", "stages start",     "sound start",     "recorder 1",
            "stages 1",       "sound 1",          "recorder paused", "stages paused",
            "sound paused",   "recorder resumed", "stages resumed",  "sound resumed"};
        EXPECT_EQ(log, heard) << "set up as " << setUp[0] << setUp[1] << setUp[2];
    }
}

// The fault this list mends: sound was chained in front of the one recorder slot, so a recorder
// set up after the sound took its place and the sound went quiet.
TEST_F(GameListenersTest, ARecorderSetUpLaterKeepsTheSoundAndOneLeavingKeepsTheRest) {
    std::vector<std::string> log;
    LoggingListener recorder("recorder", log), sound("sound", log), other("other", log);
    state.Listeners.Set(ListenerRole::Sound, &sound);
    state.Listeners.Set(ListenerRole::DemoRecorder, &recorder);
    RecordEvent(state, GameEvent::EnemyTick);
    EXPECT_EQ(log, (std::vector<std::string>{"recorder 2", "sound 2"}));

    // Leaving only empties a place its listener holds.
    log.clear();
    state.Listeners.Leave(ListenerRole::Sound, &other);
    state.Listeners.Leave(ListenerRole::DemoRecorder, &recorder);
    RecordEvent(state, GameEvent::EnemyTick);
    EXPECT_EQ(log, (std::vector<std::string>{"sound 2"}));
    EXPECT_TRUE(state.Listeners.Any());
    state.Listeners.Set(ListenerRole::Sound, nullptr);
    EXPECT_FALSE(state.Listeners.Any());
}
