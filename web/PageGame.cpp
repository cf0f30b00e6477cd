// The game below the page: a game session on the page's clock, its pictures painted into a
// picture of the desktop window's client area (the page's canvas), its sound mixed for the
// page's audio, the stages' records kept as the page's storage holds them. The page's script
// calls these, then takes what the game told it (the events) and the part of the canvas that
// changed.
#include <emscripten.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "game/core/EnemyTick.h"
#include "game/session/GameSession.h"
#include "game/sound/GuideCue.h"
#include "mapfile/MapFile.h"
#include "mapfile/MapPlayability.h"
#include "mapfile/MapRefusalWords.h"
#include "mapfile/MazeLink.h"
#include "web/game/PageClock.h"
#include "web/game/PageOutput.h"
#include "web/game/PageRecords.h"
#include "web/game/PageSound.h"

namespace {

// Everything the page's game is, made once the page has its module.
struct PageGame {
    explicit PageGame(std::uint32_t seed)
        : session(output, clock, seed, [this](int stage, int tenths, int lives) {
              events.Add(PageEventKind::StageFinished, stage, tenths, lives);
          }) {
        output.Held([this] { return session.ShownHeld(); });
        sound.HearRulesOf(session.State());
    }

    PageEvents events;
    PageClock clock;
    PageSound sound;
    PageOutput output{events, sound};
    GameSession session;
    PageRecords records;
};

PageGame* game;  // lives as long as the page
MapFileContent mapBytes{};
std::string text;  // the last text handed in or out
std::vector<PageEvent> takenEvents;
std::array<int, 4> changedArea{};
std::array<int, 12> viewReading{};

}  // namespace

extern "C" {

// Makes the game, its generator seeded with `seed`; the first call only.
EMSCRIPTEN_KEEPALIVE void PageOpen(std::uint32_t seed) {
    if (!game) game = new PageGame(seed);
}

// The time is now `milliseconds` since the page opened: the timers come due fire. Returns the
// milliseconds until the page should call again (-1: no timer runs).
EMSCRIPTEN_KEEPALIVE int PageAdvance(double milliseconds) {
    return game->clock.Advance(static_cast<std::uint64_t>(milliseconds > 0 ? milliseconds : 0));
}

// Where the page puts a map file's 613 bytes before playing them.
EMSCRIPTEN_KEEPALIVE std::uint8_t* PageMapBytes() {
    return mapBytes.data();
}

// Plays the map bytes, as the stage `stage` (-1: no stage), the map named by the text handed in
// last (PageText). 0, or 1 when the maze cannot be played: the reason is the text then
// (PageTextOut), and the game in progress goes on.
EMSCRIPTEN_KEEPALIVE int PagePlay(int stage) {
    // Refused here, before the session would throw: the page's build catches no exceptions.
    MazeGrid cells;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(mapBytes, cells, enemyNumber);
    if (const auto refusal = WhyMapCannotBePlayed(cells, enemyNumber)) {
        text = MapRefusalWords(*refusal);
        return 1;
    }
    game->session.PlayBytes(mapBytes, text, stage >= 0 ? std::optional<int>(stage) : std::nullopt);
    return 0;
}

// The page's address (the text handed in): 0 when it holds a maze the game can play, its bytes
// then the map bytes; else 1, and the reason why not is the text (PageTextOut).
EMSCRIPTEN_KEEPALIVE int PageReadLink() {
    const MazeLinkReading reading = ReadMazeLink(text);
    if (reading.maze) {
        mapBytes = *reading.maze;
        return 0;
    }
    text = MazeLinkErrorText(*reading.error);
    return 1;
}

// A PlayerCommand, from the keys, a pad or the menus.
EMSCRIPTEN_KEEPALIVE void PageCommand(int command) {
    game->session.Command(static_cast<PlayerCommand>(command));
}

// A SessionEvent: hidden, inactive, a pad unplugged.
EMSCRIPTEN_KEEPALIVE void PageHappened(int event) {
    game->session.Happened(static_cast<SessionEvent>(event));
}

EMSCRIPTEN_KEEPALIVE void PageHoldWhen(int hidden, int inactive) {
    game->session.HoldWhen(hidden != 0, inactive != 0);
}

EMSCRIPTEN_KEEPALIVE int PageHeld() {
    return game->session.Held();
}

EMSCRIPTEN_KEEPALIVE int PageGameRunning() {
    return game->session.State().PlayerTimerRunning;
}

EMSCRIPTEN_KEEPALIVE void PageToggleMap() {
    game->session.ToggleMapHidden();
}

EMSCRIPTEN_KEEPALIVE int PageMapHidden() {
    return game->session.State().MapHidden;
}

// 0..5: slowest to fastest.
EMSCRIPTEN_KEEPALIVE void PageSetEnemySpeed(int choice) {
    if (choice >= 0 && choice < 6) game->session.SetEnemySpeed(EnemyPeriods[choice]);
}

// 0..5: 100 × 100 to 600 × 600; 6: the full window, the canvas less its margins.
EMSCRIPTEN_KEEPALIVE void PageChooseViewSize(int choice) {
    if (choice >= 0 && choice < FullWindowChoice)
        game->session.ChooseViewSize(choice);
    else if (choice == FullWindowChoice)
        game->session.SetViewSize(
            {PageOutput::CanvasWidth - 2 * ViewMargin, PageOutput::CanvasHeight - 2 * ViewMargin});
}

EMSCRIPTEN_KEEPALIVE const Pixel* PageCanvas() {
    return game->output.Canvas().View().pixels;
}
EMSCRIPTEN_KEEPALIVE int PageCanvasWidth() {
    return PageOutput::CanvasWidth;
}
EMSCRIPTEN_KEEPALIVE int PageCanvasHeight() {
    return PageOutput::CanvasHeight;
}

// What changed on the canvas since the last call: left, top, width, height (empty: nothing).
EMSCRIPTEN_KEEPALIVE const int* PageTakeChanged() {
    const PixelRect area = game->output.TakeChanged();
    changedArea = {area.left, area.top, area.width, area.height};
    return changedArea.data();
}

// The events since the last call, five ints each (PageEvent); their count is PageEventCount.
EMSCRIPTEN_KEEPALIVE const PageEvent* PageTakeEvents() {
    game->events.TakeInto(takenEvents);
    return takenEvents.data();
}
EMSCRIPTEN_KEEPALIVE int PageEventCount() {
    return static_cast<int>(takenEvents.size());
}

// Sound: off until turned on; the volume 1..4.
EMSCRIPTEN_KEEPALIVE void PageSetSound(int on) {
    game->sound.SetEffectsOn(on != 0);
}
EMSCRIPTEN_KEEPALIVE void PageSetGuide(int on) {
    game->sound.SetGuideOn(on != 0);
}
EMSCRIPTEN_KEEPALIVE void PageSetVolume(int step) {
    game->sound.SetVolumeStep(step);
}
EMSCRIPTEN_KEEPALIVE void PageSetMuted(int muted) {
    game->sound.SetMuted(muted != 0);
}
EMSCRIPTEN_KEEPALIVE void PageSetAudioRunning(int running) {
    game->sound.SetAudioRunning(running != 0);
}
// The next `frames` stereo frames at SoundSampleRate, two 16-bit samples each.
EMSCRIPTEN_KEEPALIVE const std::int16_t* PageMixSound(int frames) {
    return game->sound.Mix(frames).data();
}
EMSCRIPTEN_KEEPALIVE int PageSoundSampleRate() {
    return SoundSampleRate;
}

// The view as the I key tells it: the wall's depth (0 none), the openings left and right at
// depths 0..3, the nearest enemy's depth (-1 none), the visits, the floor cells, the lives.
EMSCRIPTEN_KEEPALIVE const int* PageViewReading() {
    const GameState& state = game->session.State();
    const ViewReading reading = ReadView(state.ViewWindow);
    viewReading[0] = reading.wallDepth;
    for (int depth = 0; depth < 4; ++depth) {
        viewReading[1 + depth] = reading.openLeft[depth];
        viewReading[5 + depth] = reading.openRight[depth];
    }
    viewReading[9] = reading.enemyDepth;
    viewReading[10] = state.VisitCount;
    viewReading[11] = state.FloorTotal;
    return viewReading.data();
}
EMSCRIPTEN_KEEPALIVE int PageLives() {
    return game->session.State().Lives;
}

// Text in: room for `bytes` bytes of UTF-8, taken by the next call that reads a text.
EMSCRIPTEN_KEEPALIVE char* PageText(int bytes) {
    text.assign(static_cast<std::size_t>(bytes > 0 ? bytes : 0), '\0');
    return text.data();
}
// Text out: the text the last call left, NUL-terminated.
EMSCRIPTEN_KEEPALIVE const char* PageTextOut() {
    return text.c_str();
}

// The records as the storage holds them (the text handed in): 1 when refused.
EMSCRIPTEN_KEEPALIVE int PageRecordsRead() {
    game->records.Read(text);
    return game->records.Refused();
}
// A stage's result for the map named by the text handed in, made on the page's local date:
// 1 when it became the record.
EMSCRIPTEN_KEEPALIVE int PageRecordsOffer(int tenths, int lives, int year, int month, int day) {
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", year, month, day);
    return game->records.Offer(text, {tenths, lives, date});
}
// The text to store, over what the storage holds now (the text handed in).
EMSCRIPTEN_KEEPALIVE const char* PageRecordsTextOver() {
    text = game->records.TextOver(text);
    return text.c_str();
}
// The record of the map named by the text handed in, "0:42.3 ♥4", or empty.
EMSCRIPTEN_KEEPALIVE const char* PageRecordText() {
    text = game->records.RecordText(text);
    return text.c_str();
}
// The programs' version, as the build gives it.
EMSCRIPTEN_KEEPALIVE const char* PageVersion() {
    return MAZE_VERSION;
}

EMSCRIPTEN_KEEPALIVE const char* PageRecordsTotal() {
    text = game->records.TotalTime();
    return text.c_str();
}
}
