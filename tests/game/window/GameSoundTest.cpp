// The game's sound through SDL's disk audio driver, which writes every sample played to a file
// at the pace of a real device; and the choices that turn it on, keep it and mute it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>

#include "app/SettingsFile.h"
#include "app/SettingsStore.h"
#include "game/core/DemoFile.h"
#include "game/core/PlayerTick.h"
#include "game/sound/SoundEffects.h"
#include "game/sound/SoundMixer.h"
#include "game/sound/Synthesiser.h"
#include "game/window/GameAudio.h"
#include "game/window/GamePreferences.h"
#include "game/window/GameWindow.h"
#include "game/window/SoundChoices.h"
#include "game/window/ViewWords.h"
#include "mapfile/MapFile.h"
#include "testing/FakeDialogs.h"
#include "testing/MapBuilder.h"
#include "testing/NamedChild.h"
#include "testing/TempFolder.h"

namespace {

class GameSoundTest : public ::testing::Test {
  protected:
    GameSoundTest() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", pcmPath.c_str(), 1);
        window->show();
        // A corridor with a wall at its end: the player steps onto new floor, back onto old,
        // then knocks on the wall.
        MazeGrid grid = OpenField();
        WriteMapFile(mapPath, grid, -1);
        window->StartMap(QString::fromStdString(mapPath));
        // The rules' timers stay off: the test says when each tick comes.
        Named<QTimer>(*window, "playerTimer")->stop();
        Named<QTimer>(*window, "enemyTimer")->stop();
        Named<QTimer>(*window, "finishTimer")->stop();
        GameState& state = window->State();
        state.MapCells = state.ShownCells = grid;
        state.Player = {10, 10, North};
        state.MapCells.At(10, 10) = state.ShownCells.At(10, 10) = CellVisited;
        state.MapCells.At(10, 8) = state.ShownCells.At(10, 8) = CellWall;
    }
    ~GameSoundTest() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    // A key as the player presses it, the window's shortcuts first.
    void Press(Qt::Key key) {
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), key);
    }
    std::vector<std::int16_t> Written() {
        window.reset();  // closes the device
        std::ifstream in(pcmPath, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::vector<std::int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }

    TempFolder folder;
    std::string pcmPath = folder.File("sound.pcm"), mapPath = folder.File("open.wad");
    std::unique_ptr<GameWindow> window =
        std::make_unique<GameWindow>(std::make_unique<FakeDialogs>());
};

// Lets the device take `frames` more frames: the disk driver takes them at a real device's pace.
void TakeFrames(const GameAudio& audio, std::uint64_t frames) {
    const std::uint64_t until = audio.FramesMixed() + frames;
    ASSERT_TRUE(QTest::qWaitFor([&] { return audio.FramesMixed() >= until; }, 30000));
}

// Frames (of the left channel) where a sound begins after at least 2 ms of silence.
std::vector<long> Onsets(const std::vector<std::int16_t>& samples) {
    std::vector<long> onsets;
    long quiet = FramesFor(2);
    for (long frame = 0; frame < static_cast<long>(samples.size() / 2); ++frame) {
        if (std::abs(samples[2 * frame]) <= 8 && std::abs(samples[2 * frame + 1]) <= 8) {
            ++quiet;
            continue;
        }
        if (quiet >= FramesFor(2)) onsets.push_back(frame);
        quiet = 0;
    }
    return onsets;
}

// How many of the ticks (their frames, in order, the last closing the run) were followed by a
// sound beginning before the next.
int TicksHeard(const std::vector<long>& onsets, const std::vector<std::uint64_t>& ticks) {
    int heard = 0;
    for (std::size_t i = 0; i + 1 < ticks.size(); ++i)
        heard += std::any_of(onsets.begin(), onsets.end(), [&](long at) {
            return at >= static_cast<long>(ticks[i]) && at < static_cast<long>(ticks[i + 1]);
        });
    return heard;
}

// Where `clip` is first found whole in `samples` from `from` on (in frames), or -1.
long Find(const std::vector<std::int16_t>& samples, const SoundClip& clip, long from) {
    const auto at =
        std::search(samples.begin() + 2 * from, samples.end(), clip.begin(), clip.end());
    return at == samples.end() ? -1 : (at - samples.begin()) / 2;
}

}  // namespace

TEST_F(GameSoundTest, EffectsAreWrittenInOrderAtTheirTicks) {
    Named<QAction>(*window, "soundAction")->trigger();
    const GameAudio& audio = window->findChild<SoundChoices*>()->Audio();
    ASSERT_TRUE(audio.IsOpen());
    const struct {
        PlayerCommand command;
        GameSound heard;
    } script[] = {
        {PlayerCommand::StepForward, GameSound::NewFloorStep},
        {PlayerCommand::StepBack, GameSound::Step},
        {PlayerCommand::StepForward, GameSound::Step},
        {PlayerCommand::StepForward, GameSound::Bump},
    };
    window->TickPlayer();  // the first tick after the start is heard as nothing
    // The disk driver takes buffers at the device's pace: each tick waits until a quarter
    // second more has been taken, so that no two effects overlap.
    const auto takeFrames = [&](std::uint64_t frames) {
        const std::uint64_t until = audio.FramesMixed() + frames;
        ASSERT_TRUE(QTest::qWaitFor([&] { return audio.FramesMixed() >= until; }, 30000));
    };
    std::vector<std::uint64_t> tickedAt;  // in the device's frames
    for (const auto& line : script) {
        takeFrames(FramesFor(250));
        window->Command(line.command);
        tickedAt.push_back(audio.FramesMixed());
        window->TickPlayer();
    }
    takeFrames(FramesFor(300));
    const int buffer = audio.BufferFrames();
    const auto samples = Written();
    const auto clips = SynthesiseClips();
    long from = 0;
    for (std::size_t i = 0; i < std::size(script); ++i) {
        const long at = Find(samples, clips[static_cast<int>(script[i].heard)], from);
        ASSERT_GE(at, 0) << "effect " << i << " not found whole after frame " << from;
        // Each starts in the first buffer the device takes after its tick: never before the
        // tick, and at most one buffer (about 12 ms) after what was already mixed then.
        EXPECT_GE(at, static_cast<long>(tickedAt[i])) << "effect " << i;
        EXPECT_LE(at, static_cast<long>(tickedAt[i]) + buffer) << "effect " << i;
        from = at + 1;
    }
}

TEST_F(GameSoundTest, SilentUnlessAskedAndMutedByM) {
    // Without sound nothing is opened and nothing listens to the rules.
    EXPECT_FALSE(window->findChild<SoundChoices*>()->Audio().IsOpen());
    EXPECT_EQ(window->State().Listeners.In(ListenerRole::Sound), nullptr);
    Press(Qt::Key_M);
    EXPECT_TRUE(Named<QAction>(*window, "soundAction")->isChecked());
    EXPECT_NE(window->State().Listeners.In(ListenerRole::Sound), nullptr);
    Press(Qt::Key_M);
    EXPECT_FALSE(Named<QAction>(*window, "soundAction")->isChecked());
    EXPECT_EQ(window->State().Listeners.In(ListenerRole::Sound), nullptr);
    // A tick while muted writes silence only.
    window->Command(PlayerCommand::StepForward);
    window->TickPlayer();
    const GameAudio& audio = window->findChild<SoundChoices*>()->Audio();
    const std::uint64_t until = audio.FramesMixed() + FramesFor(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return audio.FramesMixed() >= until; }, 30000));
    const auto samples = Written();
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](std::int16_t s) { return s == 0; }));
}

TEST_F(GameSoundTest, TheIKeyDescribesTheView) {
    window->Command(PlayerCommand::StepForward);
    window->TickPlayer();
    QSignalSpy described(window->findChild<SoundChoices*>(), &SoundChoices::Described);
    Press(Qt::Key_I);
    ASSERT_EQ(described.size(), 1);
    // Facing North at (10, 9), on new floor, the wall right ahead at (10, 8).
    EXPECT_EQ(described[0][0].toString().toStdString(),
              QStringLiteral("壁 1 マス先。開口部 左 0、右 0。%1 マス中 1 マス訪問。命 5")
                  .arg(window->State().FloorTotal)
                  .toStdString());
}

TEST_F(GameSoundTest, ChoicesAreKeptWithTheOthers) {
    const QString file = QString::fromStdString(folder.File("mazegame.conf"));
    SettingsStore store{ReadSettingsFile(file)};
    GamePreferences preferences;
    window->UsePreferences(preferences, &store);
    Named<QAction>(*window, "soundAction")->trigger();
    EXPECT_FALSE(store.Contains(GameSettingKeys::Sound));  // not kept unless keeping is on
    Named<QAction>(*window, "keepChoicesAction")->trigger();
    Named<QAction>(*window, "volumeAction2")->trigger();
    Named<QAction>(*window, "guideAction")->trigger();
    Named<QAction>(*window, "muteInBackgroundAction")->trigger();
    EXPECT_EQ(store.Value(GameSettingKeys::Sound).toBool(), true);
    EXPECT_EQ(store.Value(GameSettingKeys::Volume).toInt(), 2);
    EXPECT_EQ(store.Value(GameSettingKeys::Guide).toBool(), true);
    EXPECT_EQ(store.Value(GameSettingKeys::MuteInBackground).toBool(), true);
    // The next start reads them back.
    QString said;
    QTextStream complaints(&said);
    const GamePreferences read = GamePreferences::Read(ReadSettingsFile(file), complaints);
    EXPECT_EQ(read.keptSound, true);
    EXPECT_EQ(read.volume, 2);
    EXPECT_EQ(read.keptGuide, true);
    EXPECT_TRUE(read.muteInBackground);
    GameWindow next(std::make_unique<FakeDialogs>());
    next.show();
    next.UsePreferences(read, nullptr);
    EXPECT_TRUE(Named<QAction>(next, "soundAction")->isChecked());
    EXPECT_TRUE(Named<QAction>(next, "guideAction")->isChecked());
    EXPECT_TRUE(Named<QAction>(next, "volumeAction2")->isChecked());
}

TEST(ViewWordsTest, ReadingsInBothLanguages) {
    struct Case {
        ViewReading reading;
        int visits, floorTotal, lives;
        const char *japanese, *english;
    };
    ViewReading corridor;
    corridor.wallDepth = 3;
    corridor.openLeft = {false, true, false, false};
    corridor.openRight = {false, false, true, false};
    corridor.enemyDepth = 2;
    ViewReading open;
    open.openLeft = {true, true, false, false};
    ViewReading closed;
    closed.wallDepth = 1;
    closed.openRight = {true, false, false, false};
    ViewReading dead;
    dead.wallDepth = 1;
    const Case cases[] = {
        {corridor, 120, 297, 4,
         "壁 3 マス先。開口部 左 1、右 2。敵 2 マス先。297 マス中 120 マス訪問。命 4",
         "wall 3 ahead; openings left at 1 and right at 2; an enemy 2 ahead; 120 of 297 cells "
         "visited; 4 lives"},
        {open, 0, 8, 5, "前に壁なし。開口部 左 0、1。8 マス中 0 マス訪問。命 5",
         "no wall ahead; openings left at 0, 1; 0 of 8 cells visited; 5 lives"},
        {closed, 1, 2, 1, "壁 1 マス先。開口部 右 0。2 マス中 1 マス訪問。命 1",
         "wall 1 ahead; openings right at 0; 1 of 2 cells visited; 1 life"},
        {dead, 1, 2, 1, "壁 1 マス先。開口部なし。2 マス中 1 マス訪問。命 1",
         "wall 1 ahead; no openings; 1 of 2 cells visited; 1 life"},
    };
    const auto words = [](const Case& c) {
        return DescribeView(c.reading, c.visits, c.floorTotal, c.lives).toStdString();
    };
    for (const Case& c : cases)
        EXPECT_EQ(words(c), c.japanese);
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/maze_en.qm")));
    QCoreApplication::installTranslator(&english);
    for (const Case& c : cases)
        EXPECT_EQ(words(c), c.english);
    QCoreApplication::removeTranslator(&english);
}

TEST_F(GameSoundTest, WithoutADeviceTheGamePlaysOnSilently) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    testing::internal::CaptureStderr();
    Named<QAction>(*window, "soundAction")->trigger();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(window->findChild<SoundChoices*>()->Audio().IsOpen());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("mazegame: no sound: "), std::string::npos) << said;
    // The rules go on as without sound.
    window->Command(PlayerCommand::StepForward);
    window->TickPlayer();
    EXPECT_EQ(window->State().Player.Y, 9);
    EXPECT_EQ(window->State().VisitCount, 1);
}

// The guide by ear, as the device plays it, five player ticks a second: one cue where the game
// starts, then silence while the player stands, however long; a cue at every step of a walk.
TEST_F(GameSoundTest, TheGuideIsHeardWhenTheViewChangesAndNotWhileStandingStill) {
    Named<QAction>(*window, "guideAction")->trigger();
    const GameAudio& audio = window->findChild<SoundChoices*>()->Audio();
    ASSERT_TRUE(audio.IsOpen());
    constexpr int Ticks = 10, TickFrames = SoundSampleRate / 5;
    std::vector<std::uint64_t> standing, walking;
    for (int i = 0; i < Ticks; ++i) {
        standing.push_back(audio.FramesMixed());
        window->TickPlayer();
        TakeFrames(audio, TickFrames);
    }
    // A turn to the east, where the field is open, then a step at every tick.
    window->Command(PlayerCommand::TurnRight);
    for (int i = 0; i < Ticks; ++i) {
        walking.push_back(audio.FramesMixed());
        window->Command(PlayerCommand::StepForward);
        window->TickPlayer();
        TakeFrames(audio, TickFrames);
    }
    walking.push_back(audio.FramesMixed());
    standing.push_back(walking.front());
    const auto samples = Written();
    const auto onsets = Onsets(samples);
    const int standingHeard = TicksHeard(onsets, standing);
    const int walkingHeard = TicksHeard(onsets, walking);
    const double seconds = static_cast<double>(Ticks) / 5;
    std::printf(
        "guide cues: standing still %.1f a second (%d of %d ticks), walking %.1f a second "
        "(%d of %d ticks)\n",
        standingHeard / seconds, standingHeard, Ticks, walkingHeard / seconds, walkingHeard, Ticks);
    // The first tick tells the view where the game starts, and nothing sounds after it.
    EXPECT_EQ(TicksHeard(onsets, {standing[0], standing[1]}), 1);
    EXPECT_EQ(standingHeard, 1);
    const long quietFrom = static_cast<long>(standing[1]) + FramesFor(200);
    EXPECT_TRUE(std::all_of(samples.begin() + 2 * quietFrom,
                            samples.begin() + 2 * static_cast<long>(walking[0]),
                            [](std::int16_t s) { return s == 0; }));
    EXPECT_EQ(walkingHeard, Ticks);
}

// The four volume steps as the device plays them: a step's footfall at each, its peak in dBFS
// 6 dB above the step below.
TEST_F(GameSoundTest, VolumeStepsArePlayedSixDecibelsApart) {
    Named<QAction>(*window, "soundAction")->trigger();
    const GameAudio& audio = window->findChild<SoundChoices*>()->Audio();
    ASSERT_TRUE(audio.IsOpen());
    window->TickPlayer();  // the first tick after the start is heard as nothing
    // The cell behind visited, so that every step measured is the same footfall.
    window->Command(PlayerCommand::StepBack);
    window->TickPlayer();
    window->Command(PlayerCommand::StepForward);
    window->TickPlayer();
    std::vector<std::uint64_t> played;
    for (int volume = 1; volume <= 4; ++volume) {
        Named<QAction>(*window, QString("volumeAction%1").arg(volume).toLatin1().constData())
            ->trigger();
        TakeFrames(audio, FramesFor(100));
        played.push_back(audio.FramesMixed());
        // Back and forth between two cells: a step each time.
        window->Command(volume % 2 ? PlayerCommand::StepBack : PlayerCommand::StepForward);
        window->TickPlayer();
        TakeFrames(audio, FramesFor(150));
    }
    played.push_back(audio.FramesMixed());
    const auto samples = Written();
    std::vector<double> peaks;
    for (int volume = 1; volume <= 4; ++volume) {
        int peak = 0;
        for (auto at = 2 * played[volume - 1]; at < 2 * played[volume]; ++at)
            peak = std::max(peak, std::abs(static_cast<int>(samples[at])));
        ASSERT_GT(peak, 0) << "volume " << volume;
        peaks.push_back(20 * std::log10(peak / 32767.0));
    }
    std::printf("volume steps' peaks: %.1f, %.1f, %.1f, %.1f dBFS\n", peaks[0], peaks[1], peaks[2],
                peaks[3]);
    for (int volume = 1; volume < 4; ++volume)
        EXPECT_NEAR(peaks[volume] - peaks[volume - 1], 6.0, 0.2) << "volume " << volume + 1;
}

// --record set up after the sound was turned on keeps the sound listening: each has a place of
// its own among the rules' listeners, and both hear the step.
TEST_F(GameSoundTest, ARecordingSetUpAfterTheSoundKeepsTheSound) {
    Press(Qt::Key_M);
    GameListener* sound = window->State().Listeners.In(ListenerRole::Sound);
    ASSERT_NE(sound, nullptr);
    const std::string demoPath = folder.File("later.demo");
    window->RecordInto(demoPath);
    window->StartMap(QString::fromStdString(mapPath));
    window->State().Player = {10, 10, North};
    EXPECT_EQ(window->State().Listeners.In(ListenerRole::Sound), sound);
    EXPECT_NE(window->State().Listeners.In(ListenerRole::DemoRecorder), nullptr);
    const GameAudio& audio = window->findChild<SoundChoices*>()->Audio();
    window->TickPlayer();
    window->Command(PlayerCommand::StepForward);
    window->TickPlayer();  // onto new floor: heard, and recorded
    TakeFrames(audio, FramesFor(200));
    window->Demos().Save();
    EXPECT_EQ(ReadDemoFile(demoPath).events.back().kind, GameEvent::PlayerTick);
    const auto samples = Written();
    EXPECT_GE(Find(samples, SynthesiseClips()[static_cast<int>(GameSound::NewFloorStep)], 0), 0);
}

// The knock of a step refused by a wall, as the device plays it: nothing above 6 kHz, and
// softer than a step at the same volume.
TEST_F(GameSoundTest, TheWallsKnockIsPlayedDullAndSofterThanAStep) {
    Named<QAction>(*window, "soundAction")->trigger();
    const GameAudio& audio = window->findChild<SoundChoices*>()->Audio();
    ASSERT_TRUE(audio.IsOpen());
    window->TickPlayer();                      // the first tick after the start is heard as nothing
    window->Command(PlayerCommand::StepBack);  // onto new floor, then back onto old
    window->TickPlayer();
    TakeFrames(audio, FramesFor(150));
    std::vector<std::uint64_t> ticks;
    // Back onto visited floor, on to new floor at (10, 9), then into the wall at (10, 8).
    for (const PlayerCommand command :
         {PlayerCommand::StepForward, PlayerCommand::StepForward, PlayerCommand::StepForward}) {
        ticks.push_back(audio.FramesMixed());
        window->Command(command);
        window->TickPlayer();
        TakeFrames(audio, FramesFor(200));
    }
    ticks.push_back(audio.FramesMixed());
    const auto samples = Written();
    const auto part = [&](int i) {
        return std::vector<std::int16_t>(samples.begin() + 2 * static_cast<long>(ticks[i]),
                                         samples.begin() + 2 * static_cast<long>(ticks[i + 1]));
    };
    const auto step = part(0), bump = part(2);
    ASSERT_EQ(Onsets(part(1)).size(), 1u);
    ASSERT_EQ(Onsets(bump).size(), 1u);
    // The share of the knock's power above 6 kHz, by a plain discrete Fourier transform.
    const std::size_t n = bump.size() / 2;
    double total = 0, above = 0;
    for (std::size_t k = 1; k <= n / 2; ++k) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < n; ++i)
            sum += static_cast<double>(bump[2 * i]) *
                   std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k * i % n) /
                                       static_cast<double>(n));
        total += std::norm(sum);
        if (static_cast<double>(k) * SoundSampleRate / static_cast<double>(n) > 6000)
            above += std::norm(sum);
    }
    const double aboveDb = 10 * std::log10(above / total);
    const auto peak = [](const std::vector<std::int16_t>& frames) {
        int most = 0;
        for (const std::int16_t sample : frames)
            most = std::max(most, std::abs(static_cast<int>(sample)));
        return most;
    };
    const double softerDb = 20 * std::log10(static_cast<double>(peak(bump)) / peak(step));
    std::printf("the knock: %.1f dB of its power above 6 kHz, its peak %.1f dB against a step's\n",
                aboveDb, softerDb);
    EXPECT_LT(aboveDb, -50);
    EXPECT_LT(softerDb, -2);
}
