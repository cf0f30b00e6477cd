#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "game/core/Demo.h"
#include "game/core/DemoFile.h"
#include "game/core/DemoFormat.h"
#include "game/core/DemoRecorder.h"
#include "game/core/DemoReplay.h"
#include "game/core/DisplayOptions.h"
#include "game/core/EnemyTick.h"
#include "game/core/NullGameView.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"
#include "game/core/StateFingerprint.h"
#include "testing/MapBuilder.h"
#include "testing/MoveLetters.h"
#include "testing/TempFolder.h"
#include "tests/support/GameFixture.h"

namespace {

// A window's game driven by a script instead of timers and keys, recorded as it goes:
//   f b l r  step keys     < >  turn keys
//   t  a player tick       e  an enemy tick      c  a finish check
//   T  a second of play: player ticks, enemy ticks at the current speed, finish checks
//   D  seconds of play until the player dies (at most an hour)
//   p  pause or resume (no tick runs while paused)   s  the next enemy speed
//   m  hide or show the map   v  the next view size  S  the same map started again
class ScriptedGame {
  public:
    ScriptedGame(const std::string& mapPath, std::uint32_t seed)
        : recorder_([this] { return now_; }), mapPath_(mapPath) {
        PrepareGame(state, seed);
        state.Listeners.Set(ListenerRole::DemoRecorder, &recorder_);
    }

    void Run(const std::string& script) {
        for (const char c : script)
            Do(c);
    }

    Demo Recorded() const { return recorder_.Recorded(state); }

    GameState state;
    RecordingGameView view;

  private:
    void Do(char c) {
        if (const auto action = MoveForLetter(c)) return QueueAction(state, *action);
        switch (c) {
            case 't':
                now_ += PlayerTickPeriod;
                if (!paused_ && state.PlayerTimerRunning) PlayerTick(state, view);
                return;
            case 'e':
                now_ += 7;
                if (!paused_ && state.EnemyTimerRunning) EnemyTick(state, view);
                return;
            case 'c':
                now_ += 3;
                if (!paused_) AnnounceFinish(state, view);
                return;
            case 'T':
                return Second();
            case 'D':
                for (int i = 0; i < 3600 && state.Lives > 0; ++i)
                    Second();
                return;
            case 'p':
                paused_ = !paused_;
                now_ += 1500;
                return recorder_.Paused(state, paused_);
            case 's':
                speed_ = (speed_ + 1) % 6;
                return SetEnemySpeed(state, view, EnemyPeriods[speed_]);
            case 'm':
                return ToggleMapHidden(state, view);
            case 'v':
                size_ = (size_ + 1) % 6;
                return ChooseViewSize(state, view, size_);
            case 'S':
                return StartGame(state, view, mapPath_);
        }
        FAIL() << "no such script step: " << c;
    }

    // The three timers of one second, in the order their periods fall due.
    void Second() {
        const std::uint64_t start = now_;
        int nextPlayer = PlayerTickPeriod, nextEnemy = state.EnemyPeriod,
            nextCheck = FinishCheckPeriod;
        for (int ms = 1; ms <= 1000; ++ms) {
            now_ = start + static_cast<std::uint64_t>(ms);
            if (ms == nextPlayer) {
                if (!paused_ && state.PlayerTimerRunning) PlayerTick(state, view);
                nextPlayer += PlayerTickPeriod;
            }
            if (ms == nextEnemy) {
                if (!paused_ && state.EnemyTimerRunning) EnemyTick(state, view);
                nextEnemy += state.EnemyPeriod;
            }
            if (ms == nextCheck) {
                if (!paused_) AnnounceFinish(state, view);
                nextCheck += FinishCheckPeriod;
            }
        }
    }

    std::uint64_t now_ = 1000000;
    DemoRecorder recorder_;
    std::string mapPath_;
    bool paused_ = false;
    int speed_ = 0, size_ = 2;
};

// A ring of floor round a block of wall, where enemies keep passing a player who stands still.
MazeGrid Ring() {
    return GridFromRows(
        {"#######", "#.....#", "#.###.#", "#.###.#", "#.###.#", "#.....#", "#######"});
}

std::string BundledMap(const std::string& name) {
    return std::string(MAZE_SOURCE_DIR) + "/maps/" + name;
}

class DemoTest : public ::testing::Test {
  protected:
    std::string WriteMap(const MazeGrid& grid, std::int32_t enemyNumber, const std::string& name) {
        const std::string path = folder.File(name);
        WriteMapFile(path, grid, enemyNumber);
        return path;
    }

    TempFolder folder;
};

}  // namespace

TEST_F(DemoTest, RecordedGamesVerifyToTheirOutcome) {
    const std::string corridor = WriteMap(GridFromRows({"#####", "#...#", "#####"}), -1, "c.wad");
    const std::string ring = WriteMap(Ring(), 3, "ring.wad");
    struct Case {
        const char* name;
        std::string map;
        std::uint32_t seed;
        std::string script;
        bool finished, died;
    };
    // Keys that walk a short corridor end to end, whatever the facing the game starts with.
    std::string walk;
    for (int i = 0; i < 8; ++i)
        walk += "ftcfftc>tc";
    const Case cases[] = {
        {"keys and ticks on the bundled map", BundledMap("map02.wad"), 7, "TfTfT<TfrTTbT>TlTfTTTT",
         false, false},
        {"a finish, then play goes on", corridor, 3, walk + "TTTT", true, false},
        {"a death on a ring of four enemies", ring, 11, "D", false, true},
        {"speed changes and a pause mid-game", BundledMap("03-two-hunters.wad"), 5,
         "TfTsssTfTpTTpfTsT>fTsTT", false, false},
        {"map and view changes, keys before a tick", BundledMap("04-crossroads.wad"), 9,
         "mTvf<ftvvTmTf>rTTT", false, false},
        {"a second start: the demo is the last game", BundledMap("01-first-steps.wad"), 13,
         "fTTsTfffS"
         "fTfTsTT",
         false, false},
        {"a death at the fastest speed, then keys with the timers off", ring, 17, "sssssDTf<tc",
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedGame game(c.map, c.seed);
        game.Run("S" + c.script);
        const Demo demo = game.Recorded();
        EXPECT_EQ(demo.outcome.finished, c.finished);
        EXPECT_EQ(demo.outcome.died, c.died);
        EXPECT_EQ(demo.outcome.lives, static_cast<std::uint32_t>(game.state.Lives));
        EXPECT_EQ(demo.outcome.floorCells, static_cast<std::uint32_t>(game.view.floorTotal));
        EXPECT_EQ(demo.outcome.visits, static_cast<std::uint32_t>(game.view.visits));
        EXPECT_EQ(demo.outcome.digest, StateDigest(game.state));

        // Through the file format and back, then through the rules again.
        const Demo read = DecodeDemo(EncodeDemo(demo));
        EXPECT_EQ(read, demo);
        const DemoVerdict verdict = VerifyDemo(read);
        EXPECT_FALSE(verdict.difference.has_value())
            << "differs at event " << verdict.difference->index;
        EXPECT_EQ(verdict.outcome, demo.outcome);
    }
}

TEST_F(DemoTest, TheFirstChangedEventIsNamed) {
    ScriptedGame game(BundledMap("03-two-hunters.wad"), 21);
    game.Run("STfTfT<TfTTsTTT>TfTTT");
    const Demo demo = game.Recorded();
    ASSERT_GT(demo.events.size(), 40u);

    // A key the player never pressed: the state differs from that event on.
    Demo changed = demo;
    std::size_t key = 0;
    while (changed.events[key].kind != GameEvent::Action)
        ++key;
    changed.events[key].action = static_cast<std::uint8_t>(PlayerAction::TurnRight);
    DemoVerdict verdict = VerifyDemo(changed);
    ASSERT_TRUE(verdict.difference.has_value());
    EXPECT_EQ(verdict.difference->index, key);
    EXPECT_EQ(verdict.difference->kind, DemoDifference::Kind::StateDiffers);

    // A tick that carried another move than the keys before it latched.
    changed = demo;
    std::size_t carrying = 0;
    while (changed.events[carrying].kind != GameEvent::PlayerTick ||
           changed.events[carrying].action == 0)
        ++carrying;
    changed.events[carrying].action ^= 1;
    verdict = VerifyDemo(changed);
    ASSERT_TRUE(verdict.difference.has_value());
    EXPECT_EQ(verdict.difference->index, carrying);

    // Another generator: the first enemy tick whose moves drew differently, never earlier.
    changed = demo;
    changed.randomState ^= 1;
    verdict = VerifyDemo(changed);
    ASSERT_TRUE(verdict.difference.has_value());
    EXPECT_EQ(verdict.difference->index, 0u) << "placement already differs";

    // A tick the rules had stopped, and a tick while paused.
    ScriptedGame dead(WriteMap(Ring(), 3, "ring.wad"), 17);
    dead.Run("SsssssD");
    Demo late = dead.Recorded();
    DemoEvent tick = late.events.back();
    tick.kind = GameEvent::PlayerTick;
    tick.check = late.events.back().check;
    late.events.push_back(tick);
    verdict = VerifyDemo(late);
    ASSERT_TRUE(verdict.difference.has_value());
    EXPECT_EQ(verdict.difference->kind, DemoDifference::Kind::TickWhileStopped);
    EXPECT_EQ(verdict.difference->index, late.events.size() - 1);

    // Every event agrees, the recorded end does not.
    Demo claimed = demo;
    claimed.outcome.lives = 2;
    verdict = VerifyDemo(claimed);
    ASSERT_TRUE(verdict.difference.has_value());
    EXPECT_EQ(verdict.difference->kind, DemoDifference::Kind::OutcomeDiffers);
}

TEST_F(DemoTest, ATickWhilePausedIsADifference) {
    ScriptedGame game(BundledMap("map02.wad"), 4);
    game.Run("STpp");
    Demo demo = game.Recorded();
    // The second's last finish check (it finds nothing to announce) moved after the pause:
    // the same state after every event, but no window ticks while paused.
    auto& events = demo.events;
    const std::size_t n = events.size();
    ASSERT_EQ(events[n - 1].kind, GameEvent::Resume);
    ASSERT_EQ(events[n - 2].kind, GameEvent::Pause);
    ASSERT_EQ(events[n - 3].kind, GameEvent::FinishCheck);
    std::swap(events[n - 3], events[n - 2]);
    const DemoVerdict verdict = VerifyDemo(demo);
    ASSERT_TRUE(verdict.difference.has_value());
    EXPECT_EQ(verdict.difference->kind, DemoDifference::Kind::TickWhilePaused);
    EXPECT_EQ(verdict.difference->index, events.size() - 2);
}

namespace {

// One valid demo's bytes, from a short real game.
std::vector<std::uint8_t> ValidDemoBytes() {
    ScriptedGame game(BundledMap("map02.wad"), 99);
    game.Run("STfTsT");
    return EncodeDemo(game.Recorded());
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

TEST_F(DemoTest, BadDemosAreRefusedWithWhatAndWhere) {
    const std::vector<std::uint8_t> valid = ValidDemoBytes();
    ASSERT_NO_THROW(DecodeDemo(valid));
    const std::size_t countAt = DemoHeaderBytes - 4;
    const std::size_t firstEvent = DemoHeaderBytes;
    using Kind = DemoError::Kind;
    struct Case {
        const char* name;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        Kind kind;
        std::uint64_t offset;
    };
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, Kind::Truncated, 0},
        {"cut inside the tag", [](auto& b) { b.resize(5); }, Kind::Truncated, 5},
        {"cut inside the map", [](auto& b) { b.resize(300); }, Kind::Truncated, 300},
        {"cut by one byte", [](auto& b) { b.pop_back(); }, Kind::Truncated, valid.size() - 1},
        {"one byte too many", [](auto& b) { b.push_back(0); }, Kind::TrailingBytes, valid.size()},
        {"a map file, not a demo", [](auto& b) { b.assign(613, 0); }, Kind::WrongTag, 0},
        {"wrong tag", [](auto& b) { b[7] = 'X'; }, Kind::WrongTag, 0},
        {"newer version", [](auto& b) { PutU32(b, 8, 2); }, Kind::NewerVersion, 8},
        {"version 0", [](auto& b) { PutU32(b, 8, 0); }, Kind::BadVersion, 8},
        {"map with 31 enemies", [](auto& b) { PutU32(b, 12 + GridBytes, 31); }, Kind::MapRefused,
         12},
        {"map with no floor", [](auto& b) { std::fill(b.begin() + 12, b.begin() + 621, 0); },
         Kind::MapRefused, 12},
        {"enemy period not on the menu", [](auto& b) { PutU32(b, 633, 999); }, Kind::BadSetting,
         633},
        {"start flags out of range", [](auto& b) { b[641] = 0x20; }, Kind::BadSetting, 641},
        {"huge event count", [=](auto& b) { PutU32(b, countAt, 0xffffffffu); }, Kind::EventCount,
         countAt},
        {"more events than bytes", [=](auto& b) { PutU32(b, countAt, 1000); }, Kind::Truncated,
         valid.size()},
        {"event kind 0", [=](auto& b) { b[firstEvent + 4] = 0; }, Kind::BadEvent, firstEvent + 4},
        {"event kind 10", [=](auto& b) { b[firstEvent + 4] = 10; }, Kind::BadEvent, firstEvent + 4},
        {"a finish check with a value",
         [=](auto& b) {
             b[firstEvent + 4] = 3;
             b[firstEvent + 5] = 1;
         },
         Kind::BadEventValue, firstEvent + 5},
        {"a tick carrying a move out of range",
         [=](auto& b) {
             b[firstEvent + 4] = 1;
             b[firstEvent + 5] = 32;
         },
         Kind::BadEventValue, firstEvent + 5},
        {"time going back",
         [=](auto& b) {
             PutU32(b, firstEvent + 16, 0);
             PutU32(b, firstEvent, 5);
         },
         Kind::TimeBackwards, firstEvent + 16},
        {"reserved bytes set", [=](auto& b) { b[firstEvent + 10] = 1; }, Kind::BadEventValue,
         firstEvent + 10},
        {"lives above five", [=](auto& b) { PutU32(b, b.size() - 24, 6); }, Kind::BadOutcome,
         valid.size() - 24},
        {"an event later than a day",
         [=](auto& b) {
             for (std::size_t at = firstEvent + 16; at + DemoOutcomeBytes < b.size(); at += 16)
                 PutU32(b, at, DemoMaxMilliseconds + 1);
         },
         Kind::TooLong, firstEvent + 16},
    };
    // The same faults at the same places whether the bytes are held whole or a file is read a
    // block at a time.
    const std::string path = folder.File("spoiled.demo");
    const auto readInBlocks = [&] {
        DemoFileReader file(path);
        DemoEvent event;
        while (file.Next(event)) {
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = valid;
        c.spoil(bytes);
        WriteAllBytes(path, bytes);
        for (const auto& read :
             std::vector<std::function<void()>>{[&] { DecodeDemo(bytes); }, readInBlocks}) {
            try {
                read();
                ADD_FAILURE() << "read as a demo";
            } catch (const DemoError& error) {
                EXPECT_EQ(error.kind, c.kind);
                EXPECT_EQ(error.offset, c.offset);
            }
        }
    }
}

// A day of play is the longest demo: its last event may come at the day's end, and the
// recorder keeps nothing after it.
TEST_F(DemoTest, ADayIsTheLongestDemo) {
    ScriptedGame game(BundledMap("map02.wad"), 99);
    game.Run("STfTsT");
    Demo demo = game.Recorded();
    demo.events.back().milliseconds = DemoMaxMilliseconds;
    EXPECT_EQ(DecodeDemo(EncodeDemo(demo)), demo);

    std::uint64_t now = 0;
    DemoRecorder recorder([&] { return now; });
    GameState state;
    PrepareGame(state, 3);
    StartGame(state, game.view, BundledMap("map02.wad"));
    recorder.GameStarting(state);
    now = DemoMaxMilliseconds;
    recorder.EventHandled(state, GameEvent::EnemyTick, 0, 0);
    now = DemoMaxMilliseconds + 1;
    recorder.EventHandled(state, GameEvent::EnemyTick, 0, 0);
    const Demo recorded = recorder.Recorded(state);
    ASSERT_EQ(recorded.events.size(), 1u);
    EXPECT_EQ(recorded.events[0].milliseconds, DemoMaxMilliseconds);
}

// A file read a block at a time verifies as the demo held whole does, to the same verdict.
TEST_F(DemoTest, AFileVerifiesAsTheDemoHeldWhole) {
    const std::string path = folder.File("game.demo");
    for (const char* script : {"STfTsT", "SD", "STpTTpT"}) {
        SCOPED_TRACE(script);
        ScriptedGame game(BundledMap("map02.wad"), 17);
        game.Run(script);
        Demo demo = game.Recorded();
        WriteDemoFile(path, demo);
        DemoOutcome recorded;
        const DemoVerdict fromFile = VerifyDemoAt(path, recorded);
        const DemoVerdict whole = VerifyDemo(demo);
        EXPECT_EQ(recorded, demo.outcome);
        EXPECT_EQ(fromFile.outcome, whole.outcome);
        EXPECT_FALSE(fromFile.difference.has_value());
        // One event changed: the same first difference either way.
        demo.events[demo.events.size() / 2].check ^= 1;
        WriteDemoFile(path, demo);
        const DemoVerdict changed = VerifyDemoAt(path, recorded);
        ASSERT_TRUE(changed.difference.has_value());
        EXPECT_EQ(changed.difference->index, VerifyDemo(demo).difference->index);
        EXPECT_EQ(changed.difference->kind, VerifyDemo(demo).difference->kind);
    }
}

TEST_F(DemoTest, BadEventValuesNameTheEvent) {
    ScriptedGame game(BundledMap("map02.wad"), 99);
    game.Run("STfTsT<m");
    Demo demo = game.Recorded();
    const auto spoiled = [&](GameEvent kind, auto change) {
        Demo copy = demo;
        std::size_t i = 0;
        while (copy.events[i].kind != kind)
            ++i;
        change(copy.events[i]);
        try {
            DecodeDemo(EncodeDemo(copy));
        } catch (const DemoError& error) {
            EXPECT_EQ(error.kind, DemoError::Kind::BadEventValue);
            EXPECT_EQ(error.event, static_cast<std::int64_t>(i));
            return;
        }
        ADD_FAILURE() << "read as a demo";
    };
    spoiled(GameEvent::Action, [](DemoEvent& e) { e.action = 6; });
    spoiled(GameEvent::EnemySpeed, [](DemoEvent& e) { e.first = 123; });
    spoiled(GameEvent::MapHidden, [](DemoEvent& e) { e.action = 2; });
}

TEST_F(DemoTest, OnlyPlainFilesAreRead) {
    EXPECT_THROW(
        {
            try {
                ReadDemoFile(folder.Path());
            } catch (const DemoError& e) {
                EXPECT_EQ(e.kind, DemoError::Kind::NotAFile);
                throw;
            }
        },
        DemoError);
    const std::string fifo = folder.File("fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    try {
        ReadDemoFile(fifo);  // would block forever if it opened for reading and waited
        ADD_FAILURE() << "a FIFO was read";
    } catch (const DemoError& e) {
        EXPECT_EQ(e.kind, DemoError::Kind::NotAFile);
    }
    try {
        ReadDemoFile(folder.File("none"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const DemoError& e) {
        EXPECT_EQ(e.kind, DemoError::Kind::CannotOpen);
        EXPECT_EQ(e.value, ENOENT);
    }
}

TEST_F(DemoTest, WrittenFilesReadBackAndReplaceTheOldOne) {
    ScriptedGame game(BundledMap("map02.wad"), 5);
    game.Run("STfT");
    const std::string path = folder.File("game.demo");
    WriteAllBytes(path, {1, 2, 3});
    WriteDemoFile(path, game.Recorded());
    EXPECT_EQ(ReadDemoFile(path), game.Recorded());
    EXPECT_EQ(ReadAllBytes(path), EncodeDemo(game.Recorded()));
    EXPECT_THROW(WriteDemoFile(folder.File("no/such/folder.demo"), game.Recorded()),
                 std::system_error);
}

TEST_F(DemoTest, RecordingChangesNothingInTheGame) {
    // The same seed and the same calls, with and without a recorder: the same state, and the
    // window told the same.
    const std::string script = "STfTsT<TTfTTfT>TTrTmTvTT";
    ScriptedGame recorded(BundledMap("05-winding-ways.wad"), 31);
    recorded.Run(script);
    ScriptedGame plain(BundledMap("05-winding-ways.wad"), 31);
    plain.state.Listeners.Set(ListenerRole::DemoRecorder, nullptr);
    plain.Run(script);
    EXPECT_EQ(StateDigest(plain.state), StateDigest(recorded.state));
    EXPECT_TRUE(plain.view.picture == recorded.view.picture) << "the window shows something else";
}

// Every byte of corpus demos flipped, one at a time, wholly and in its lowest bit: wherever the
// rules could go another way, --verify says so (the replay differs, exit 1) or refuses the file
// (exit 2). Not checked: the events' times, which pace --replay only (checked for order and the
// day's limit); the window's seed at 625, kept for the record (the replay starts from the
// generator's state at 629); and what only the window shows, the view's size and whether the
// map is shown, which no rule reads: checked where they stand at the end, by the digest, not
// between two of their events.
TEST(DemoCorpus, EveryByteThatChangesTheReplayIsCaught) {
    TempFolder folder;
    const std::string flipped = folder.File("flipped.demo");
    for (const char* name : {"map02-pause.demo", "crossroads-views.demo"}) {
        const std::vector<std::uint8_t> recordedBytes =
            ReadAllBytes(std::string(MAZE_SOURCE_DIR "/tests/demos/") + name);
        ASSERT_GT(recordedBytes.size(), DemoHeaderBytes + DemoOutcomeBytes) << name;
        const std::size_t events = (recordedBytes.size() - DemoHeaderBytes - DemoOutcomeBytes) / 16;
        enum class Byte { Checked, NoEffect, ShownOnly };
        const auto what = [&](std::size_t at, std::uint8_t flip) {
            if (at >= 625 && at < 629) return Byte::NoEffect;    // the window's seed
            if (at >= 637 && at < 641) return Byte::ShownOnly;   // the view's size at the start
            if (at == 641 && flip == 1) return Byte::ShownOnly;  // the map hidden at the start
            const bool inEvents = at >= DemoHeaderBytes && at < DemoHeaderBytes + 16 * events;
            if (!inEvents) return Byte::Checked;
            const std::size_t field = (at - DemoHeaderBytes) % 16;
            const std::uint8_t kind = recordedBytes[at - field + 4];
            if (field < 4) return Byte::NoEffect;  // an event's time
            // A view size or the map shown or hidden: its values, or one turned into the other.
            if ((kind == 8 || kind == 9) && field < 10 && (field != 4 || flip == 1))
                return Byte::ShownOnly;
            return Byte::Checked;
        };
        int refused = 0, differed = 0, unchecked = 0;
        for (std::size_t at = 0; at < recordedBytes.size(); ++at) {
            for (const std::uint8_t flip : {0xFF, 0x01}) {
                std::vector<std::uint8_t> bytes = recordedBytes;
                bytes[at] ^= flip;
                WriteAllBytes(flipped, bytes);
                int status = 0;
                try {
                    DemoOutcome recorded;
                    status = VerifyDemoAt(flipped, recorded).difference ? 1 : 0;
                } catch (const DemoError&) {
                    status = 2;
                }
                (status == 2 ? refused : status == 1 ? differed : unchecked)++;
                switch (what(at, flip)) {
                    case Byte::Checked:
                        EXPECT_NE(status, 0) << name << " byte " << at << " ^ " << int(flip);
                        break;
                    case Byte::NoEffect:  // replayed as the unflipped demo was, when read at all
                        EXPECT_NE(status, 1) << name << " byte " << at << " ^ " << int(flip);
                        break;
                    case Byte::ShownOnly:  // caught when it still stands at the end
                        break;
                }
            }
        }
        EXPECT_GT(refused, 0) << name;
        EXPECT_GT(differed, 0) << name;
        EXPECT_GT(unchecked, 0) << name;
    }
}
