#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/GameRecorder.h"
#include "mapfile/MapFile.h"

// A demo: one game as the rules handled it, to be played again through the same rules to the
// same end. The file format is in the README ("Demos"); every number is little-endian.
inline constexpr char DemoTag[8] = {'M', 'A', 'Z', 'E', 'D', 'E', 'M', 'O'};
inline constexpr std::uint32_t DemoVersion = 1;
inline constexpr std::size_t DemoHeaderBytes = 8 + 4 + MapFileBytes + 4 + 4 + 4 + 2 + 2 + 1 + 1 + 4;
inline constexpr std::size_t DemoEventBytes = 16;
inline constexpr std::size_t DemoOutcomeBytes = 32;
// Over three hours of the busiest play; a longer file is refused before it is read.
inline constexpr std::size_t DemoMaxBytes = 64u << 20;
inline constexpr std::uint32_t DemoMaxEvents =
    (DemoMaxBytes - DemoHeaderBytes - DemoOutcomeBytes) / DemoEventBytes;

// How the game stood when the demo ended.
struct DemoOutcome {
    std::uint32_t visits = 0;      // the caption's first visits
    std::uint32_t floorCells = 0;  // and its floor cells
    std::uint32_t lives = 0;
    bool finished = false;  // "finished" was announced
    bool died = false;
    std::uint32_t playerTicks = 0, enemyTicks = 0;
    std::uint64_t digest = 0;  // StateDigest of the final state
    bool operator==(const DemoOutcome&) const = default;
};

struct DemoEvent {
    std::uint32_t milliseconds = 0;  // since the game started
    GameEvent kind = GameEvent::PlayerTick;
    // PlayerTick: the move it carried (LatchedMove); Action: the PlayerAction; MapHidden: 1
    // hidden, 0 shown.
    std::uint8_t action = 0;
    std::int16_t first = 0;   // EnemySpeed: the period; ViewSize: the width
    std::int16_t second = 0;  // ViewSize: the height
    std::uint32_t check = 0;  // EventCheck of the state once handled
    bool operator==(const DemoEvent&) const = default;
};

struct Demo {
    MapFileContent map{};
    std::uint32_t seed = 0;         // the generator's seed when the window opened
    std::uint32_t randomState = 0;  // the generator as the game started, before placement
    std::uint32_t enemyPeriod = 1000;
    std::int16_t viewWidth = 300, viewHeight = 300;
    bool mapHidden = true;
    bool wantForward = false, wantLeft = false, wantRight = false, wantBack = false;
    std::uint8_t bobPhase = 1;
    std::vector<DemoEvent> events;
    DemoOutcome outcome;
    bool operator==(const Demo&) const = default;
};

// What is wrong with a demo, and where: the byte offset in the file, the event's index.
struct DemoError : std::runtime_error {
    enum class Kind {
        CannotOpen,     // value: errno
        NotAFile,       // a folder, a pipe, a device
        TooLarge,       // value: the size
        Truncated,      // value: the size, limit: the size it needs
        WrongTag,       //
        NewerVersion,   // value: the version
        BadVersion,     // value: the version (0)
        MapRefused,     // value: the MapRefusal kind
        BadSetting,     // a start setting out of range; value: the setting
        EventCount,     // value: the count, limit: what the size allows
        BadEvent,       // event: the index, value: the kind byte
        BadEventValue,  // event: the index; value: the value
        TimeBackwards,  // event: the index; value: its time, limit: the time before
        TrailingBytes,  // value: the size, limit: the size it should have
        BadOutcome,     // value: the field's value
    };
    DemoError(Kind kind, std::uint64_t offset, std::int64_t value = 0, std::int64_t limit = 0,
              std::int64_t event = -1);

    Kind kind;
    std::uint64_t offset;
    std::int64_t value, limit, event;
};

std::vector<std::uint8_t> EncodeDemo(const Demo& demo);
// Throws DemoError for anything that is not a demo this game can play.
Demo DecodeDemo(const std::vector<std::uint8_t>& bytes);

// Reads a demo from a plain file (no folder, pipe or device; nothing blocks, nothing huge is
// read). Throws DemoError.
Demo ReadDemoFile(const std::string& path);
// Writes beside the target, syncs and renames over it: a reader never sees half a demo.
// Throws std::system_error.
void WriteDemoFile(const std::string& path, const Demo& demo);

// A small fingerprint of what the rules decide (the actors, the counts, the lives, the
// generator, the waiting steps), taken after each event.
std::uint32_t EventCheck(const GameState& state);
// The whole state that the rules read or write, the cells included.
std::uint64_t StateDigest(const GameState& state);
