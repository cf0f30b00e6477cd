/*
 * Turns a Demo into the bytes of a demo file and back, refusing bytes that break the format's
 * rules. EncodeDemo writes header, events and outcome in one pass and checks nothing. Decoding has
 * three parts that share no state: the start yields the event count, each event needs the time of
 * the one before, and the outcome needs the count. DecodeDemo chains them over a whole buffer.
 * Field order and width must stay the same in EncodeDemo and in the decoders.
 */
#include "game/core/DemoFormat.h"

#include <algorithm>
#include <cstring>

#include "game/core/EnemyTick.h"
#include "mapfile/MapPlayability.h"

namespace {

// Both bounds fit the signed 16 bits that a side has in the file; -32 is stored as the bytes E0
// FF.
constexpr int MaxViewSide = 16384;
constexpr int MinViewSide = -32;  // the full window's side in a window with no room

class Writer {
  public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), p, p + size);
    }
    void U8(std::uint8_t v) { out.push_back(v); }
    void U16(std::uint16_t v) {
        for (int i = 0; i < 2; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void U64(std::uint64_t v) {
        for (int i = 0; i < 8; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    std::vector<std::uint8_t> out;
};

// Reads fields in order from bytes that start at `base` in the file; the caller has checked
// that the bytes are there.
class Reader {
  public:
    explicit Reader(const std::uint8_t* bytes, std::uint64_t base = 0)
        : bytes_(bytes), base_(base) {}
    std::uint64_t Offset() const { return base_ + at_; }
    std::uint8_t U8() { return bytes_[at_++]; }
    std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
    std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
    std::uint64_t U64() { return Little(8); }
    void Bytes(void* data, std::size_t size) {
        std::memcpy(data, bytes_ + at_, size);
        at_ += size;
    }

  private:
    // Puts each byte above the ones before it: 34 12 gives 0x34 | 0x12 << 8 = 0x1234. The byte is
    // widened to 64 bits before the shift, because U64 shifts by up to 56, more than an int can
    // take.
    std::uint64_t Little(int size) {
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i)
            v |= std::uint64_t{bytes_[at_++]} << (8 * i);
        return v;
    }
    const std::uint8_t* bytes_;
    std::uint64_t base_;
    std::size_t at_ = 0;
};

bool IsEnemyPeriod(std::int64_t milliseconds) {
    return std::find(std::begin(EnemyPeriods), std::end(EnemyPeriods), milliseconds) !=
           std::end(EnemyPeriods);
}

bool IsViewSide(std::int64_t side) {
    return side >= MinViewSide && side <= MaxViewSide;
}

// Holds an event to one form: a field that its kind does not use must be zero. The numbers given
// to `bad` are byte places within the record: action at 5, first at 6, second at 8, the zero at
// 10.
void CheckEvent(const DemoEvent& event, std::uint8_t kind, std::uint16_t zero, std::uint64_t offset,
                std::int64_t index) {
    using Kind = DemoError::Kind;
    // The raw byte is tested before event.kind chooses a rule, so the code below sees only kinds
    // within the range.
    if (kind < FirstGameEvent || kind > LastGameEvent)
        throw DemoError(Kind::BadEvent, offset + 4, kind, 0, index);
    const auto bad = [&](std::size_t field, std::int64_t value) {
        throw DemoError(Kind::BadEventValue, offset + field, value, 0, index);
    };
    if (zero != 0) bad(10, zero);
    const bool takesAction = event.kind == GameEvent::PlayerTick ||
                             event.kind == GameEvent::Action || event.kind == GameEvent::MapHidden;
    const int actions = event.kind == GameEvent::PlayerTick ? 32
                        : event.kind == GameEvent::Action   ? 6
                                                            : 2;
    // The limits are exclusive: a PlayerTick takes 0 to 31, an Action 0 to 5, MapHidden 0 or 1.
    // For the other kinds the limit is not used, since they must hold 0.
    if (takesAction ? event.action >= actions : event.action != 0) bad(5, event.action);
    switch (event.kind) {
        case GameEvent::EnemySpeed:
            if (!IsEnemyPeriod(event.first)) bad(6, event.first);
            if (event.second != 0) bad(8, event.second);
            break;
        case GameEvent::ViewSize:
            if (!IsViewSide(event.first)) bad(6, event.first);
            if (!IsViewSide(event.second)) bad(8, event.second);
            break;
        default:
            if (event.first != 0) bad(6, event.first);
            if (event.second != 0) bad(8, event.second);
            break;
    }
}

}  // namespace

DemoError::DemoError(Kind kind, std::uint64_t offset, std::int64_t value, std::int64_t limit,
                     std::int64_t event)
    : std::runtime_error("not a valid demo"),
      kind(kind),
      offset(offset),
      value(value),
      limit(limit),
      event(event) {}

std::vector<std::uint8_t> EncodeDemo(const Demo& demo) {
    Writer w;
    w.out.reserve(DemoHeaderBytes + demo.events.size() * DemoEventBytes + DemoOutcomeBytes);
    w.Bytes(DemoTag, sizeof DemoTag);
    w.U32(DemoVersion);
    w.Bytes(demo.map.data(), demo.map.size());
    w.U32(demo.seed);
    w.U32(demo.randomState);
    w.U32(demo.enemyPeriod);
    w.U16(static_cast<std::uint16_t>(demo.viewWidth));
    w.U16(static_cast<std::uint16_t>(demo.viewHeight));
    // One bit each, from mapHidden in bit 0 to wantBack in bit 4: a hidden map with only wantLeft
    // set gives 1 | 4 = 5.
    w.U8(static_cast<std::uint8_t>(demo.mapHidden | demo.wantForward << 1 | demo.wantLeft << 2 |
                                   demo.wantRight << 3 | demo.wantBack << 4));
    w.U8(demo.bobPhase);
    w.U32(static_cast<std::uint32_t>(demo.events.size()));
    for (const DemoEvent& event : demo.events) {
        w.U32(event.milliseconds);
        w.U8(static_cast<std::uint8_t>(event.kind));
        w.U8(event.action);
        w.U16(static_cast<std::uint16_t>(event.first));
        w.U16(static_cast<std::uint16_t>(event.second));
        // Fills the record up to DemoEventBytes; CheckEvent refuses anything but 0 here.
        w.U16(0);
        w.U32(event.check);
    }
    const DemoOutcome& o = demo.outcome;
    w.U32(o.visits);
    w.U32(o.floorCells);
    w.U32(o.lives);
    // Bit 0 is finished and bit 1 is died, so a game that only ended by death stores 2.
    w.U32(o.finished | o.died << 1);
    w.U32(o.playerTicks);
    w.U32(o.enemyTicks);
    w.U64(o.digest);
    return w.out;
}

// Reads no further than DemoHeaderBytes although `size` is the whole file's, so a block reader can
// pass the first block alone. Each length check comes before the reads that rely on it.
Demo DecodeDemoStart(const std::uint8_t* bytes, std::uint64_t size, std::uint32_t& eventCount) {
    using Kind = DemoError::Kind;
    if (size < sizeof DemoTag || std::memcmp(bytes, DemoTag, sizeof DemoTag) != 0) {
        // A file cut inside the tag is still told as cut, when what is there agrees.
        if (size < sizeof DemoTag && (size == 0 || std::memcmp(bytes, DemoTag, size) == 0))
            throw DemoError(Kind::Truncated, size, size, DemoHeaderBytes);
        throw DemoError(Kind::WrongTag, 0);
    }
    // Tag and version take 12 bytes. The version is judged before the full length, so a newer
    // format is named as newer even when the file is shorter than this version needs.
    if (size < 12) throw DemoError(Kind::Truncated, size, size, DemoHeaderBytes);
    Reader r(bytes);
    std::uint8_t tag[8];
    r.Bytes(tag, sizeof tag);
    const std::uint32_t version = r.U32();
    if (version > DemoVersion) throw DemoError(Kind::NewerVersion, 8, version, DemoVersion);
    if (version < 1) throw DemoError(Kind::BadVersion, 8, version, DemoVersion);
    if (size < DemoHeaderBytes + DemoOutcomeBytes)
        throw DemoError(Kind::Truncated, size, size, DemoHeaderBytes + DemoOutcomeBytes);

    Demo demo;
    r.Bytes(demo.map.data(), demo.map.size());
    MazeGrid cells;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(demo.map, cells, enemyNumber);
    // The map starts at byte 12, after tag and version. The error's limit carries the refusal's
    // enemy number here, not a bound.
    if (const auto refusal = WhyMapCannotBePlayed(cells, enemyNumber))
        throw DemoError(Kind::MapRefused, 12, static_cast<int>(refusal->kind),
                        refusal->enemyNumber);
    demo.seed = r.U32();
    demo.randomState = r.U32();
    const std::uint64_t periodAt = r.Offset();
    demo.enemyPeriod = r.U32();
    if (!IsEnemyPeriod(demo.enemyPeriod))
        throw DemoError(Kind::BadSetting, periodAt, demo.enemyPeriod);
    for (std::int16_t* side : {&demo.viewWidth, &demo.viewHeight}) {
        const std::uint64_t at = r.Offset();
        *side = static_cast<std::int16_t>(r.U16());
        if (!IsViewSide(*side)) throw DemoError(Kind::BadSetting, at, *side);
    }
    const std::uint64_t flagsAt = r.Offset();
    const std::uint8_t flags = r.U8();
    if (flags > 0x1f) throw DemoError(Kind::BadSetting, flagsAt, flags);
    demo.mapHidden = flags & 1;
    demo.wantForward = flags & 2;
    demo.wantLeft = flags & 4;
    demo.wantRight = flags & 8;
    demo.wantBack = flags & 16;
    demo.bobPhase = r.U8();
    if (demo.bobPhase > 1) throw DemoError(Kind::BadSetting, flagsAt + 1, demo.bobPhase);

    const std::uint64_t countAt = r.Offset();
    const std::uint32_t count = r.U32();
    // The count is checked against the size before anything is made for it.
    const std::uint64_t room = (size - DemoHeaderBytes - DemoOutcomeBytes) / DemoEventBytes;
    // With 40 bytes between header and outcome, room is 40 / 16 = 2. A count of 3 is then told as
    // a cut file that needs 48 bytes there, while a count above DemoMaxEvents is blamed on the
    // count itself.
    if (count > room) {
        if (count > DemoMaxEvents) throw DemoError(Kind::EventCount, countAt, count, DemoMaxEvents);
        throw DemoError(Kind::Truncated, size, size,
                        DemoHeaderBytes + std::uint64_t{count} * DemoEventBytes + DemoOutcomeBytes);
    }
    const std::uint64_t expected =
        DemoHeaderBytes + std::uint64_t{count} * DemoEventBytes + DemoOutcomeBytes;
    // The count fits the size by now, so a mismatch can only mean extra bytes; the offset points
    // at the first of them.
    if (size != expected) throw DemoError(Kind::TrailingBytes, expected, size, expected);

    eventCount = count;
    return demo;
}

DemoEvent DecodeDemoEvent(const std::uint8_t* bytes, std::uint64_t offset, std::uint32_t index,
                          std::uint32_t before) {
    using Kind = DemoError::Kind;
    Reader r(bytes, offset);
    DemoEvent event;
    event.milliseconds = r.U32();
    const std::uint8_t kind = r.U8();
    event.kind = static_cast<GameEvent>(kind);
    event.action = r.U8();
    event.first = static_cast<std::int16_t>(r.U16());
    event.second = static_cast<std::int16_t>(r.U16());
    const std::uint16_t zero = r.U16();
    event.check = r.U32();
    // Faults in the fields are told before faults in the time. Two events may share a time, as
    // only one earlier than `before` is refused.
    CheckEvent(event, kind, zero, offset, index);
    if (event.milliseconds < before)
        throw DemoError(Kind::TimeBackwards, offset, event.milliseconds, before, index);
    if (event.milliseconds > DemoMaxMilliseconds)
        throw DemoError(Kind::TooLong, offset, event.milliseconds, DemoMaxMilliseconds, index);
    return event;
}

DemoOutcome DecodeDemoOutcome(const std::uint8_t* bytes, std::uint64_t offset,
                              std::uint32_t eventCount) {
    using Kind = DemoError::Kind;
    Reader r(bytes, offset);
    DemoOutcome o;
    // Takes the place before reading, so that the error points at the field's own start; `most`
    // itself is still allowed.
    const auto field = [&](std::uint32_t most) {
        const std::uint64_t at = r.Offset();
        const std::uint32_t value = r.U32();
        if (value > most) throw DemoError(Kind::BadOutcome, at, value, most);
        return value;
    };
    o.visits = field(GridBytes);
    o.floorCells = field(GridBytes);
    o.lives = field(MaxLives);
    const std::uint32_t end = field(3);
    o.finished = end & 1;
    o.died = end & 2;
    // A tick is an event of its own, so neither tally can exceed the event count.
    o.playerTicks = field(eventCount);
    o.enemyTicks = field(eventCount);
    o.digest = r.U64();
    return o;
}

Demo DecodeDemo(const std::vector<std::uint8_t>& bytes) {
    std::uint32_t count = 0;
    Demo demo = DecodeDemoStart(bytes.data(), bytes.size(), count);
    // The count was matched with the buffer's length in DecodeDemoStart, so the places computed
    // below lie inside the buffer.
    demo.events.resize(count);
    std::uint32_t before = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t at = DemoHeaderBytes + std::uint64_t{i} * DemoEventBytes;
        demo.events[i] = DecodeDemoEvent(bytes.data() + at, at, i, before);
        before = demo.events[i].milliseconds;
    }
    const std::uint64_t outcomeAt = DemoHeaderBytes + std::uint64_t{count} * DemoEventBytes;
    demo.outcome = DecodeDemoOutcome(bytes.data() + outcomeAt, outcomeAt, count);
    return demo;
}
