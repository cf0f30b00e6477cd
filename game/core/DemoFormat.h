#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "game/core/Demo.h"

// A demo's bytes, as the README's "Demos" tells them; every number is little-endian.
inline constexpr char DemoTag[8] = {'M', 'A', 'Z', 'E', 'D', 'E', 'M', 'O'};
inline constexpr std::uint32_t DemoVersion = 1;
inline constexpr std::size_t DemoHeaderBytes = 8 + 4 + MapFileBytes + 4 + 4 + 4 + 2 + 2 + 1 + 1 + 4;
inline constexpr std::size_t DemoEventBytes = 16;
inline constexpr std::size_t DemoOutcomeBytes = 32;
// Over three hours of the busiest play; a longer file is refused before it is read.
inline constexpr std::size_t DemoMaxBytes = 64u << 20;
inline constexpr std::uint32_t DemoMaxEvents =
    (DemoMaxBytes - DemoHeaderBytes - DemoOutcomeBytes) / DemoEventBytes;
// The longest game a demo holds: a day. An event later than that is refused before anything
// is replayed, and the recorder keeps nothing after it.
inline constexpr std::uint32_t DemoMaxMilliseconds = 24 * 60 * 60 * 1000;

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
        TooLong,        // event: the index; value: its time, limit: DemoMaxMilliseconds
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

// The same a part at a time, for a file read a block at a time; each throws DemoError, and
// the faults come in the order DecodeDemo finds them. The start: everything before the events
// from the file's first bytes (DemoHeaderBytes of them, or all when it is shorter), checked
// against the file's whole `size`.
Demo DecodeDemoStart(const std::uint8_t* bytes, std::uint64_t size, std::uint32_t& eventCount);
// Event `index`, from its DemoEventBytes at `offset`; `before` is the time of the one before.
DemoEvent DecodeDemoEvent(const std::uint8_t* bytes, std::uint64_t offset, std::uint32_t index,
                          std::uint32_t before);
// The outcome, from its DemoOutcomeBytes at `offset`.
DemoOutcome DecodeDemoOutcome(const std::uint8_t* bytes, std::uint64_t offset,
                              std::uint32_t eventCount);
