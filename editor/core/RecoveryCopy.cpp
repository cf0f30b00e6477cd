/*
 * Turns unsaved work into one run of bytes and back. The encoder writes the fixed-size map, then
 * the path with no length before it, then, when the file's state is known, a tag and that state.
 * The tag's leading zero byte is what ends the path, so the decoder searches for the first zero
 * after the map and takes its absence to mean the state is unknown. Decoding gives nothing as soon
 * as a size, number or tag does not fit, and bytes left over after the state also make it fail.
 */
#include "editor/core/RecoveryCopy.h"

#include <algorithm>

#include "mapfile/MapPlayability.h"

namespace {

// After the path: a zero byte (no path holds one), the tag, then the file's state.
constexpr std::uint8_t StateTag[] = {0, 'S', 1};
// 1 + 32 + 2 = 35 bytes. The order of the sum is the order in which EncodeRecoveryCopy writes the
// fields and DecodeState reads them, so all three must change together.
constexpr std::size_t StateFixedBytes = 1 + 4 * 8 + 2;   // present, four numbers, byte count
constexpr std::size_t MaxStateBytes = MapFileBytes + 1;  // as ReadMapFileState keeps them

// Lowest byte first, whatever the machine's own order: 0x1234 in 2 bytes becomes 0x34, 0x12. Bits
// above the given width are dropped.
void PutNumber(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Reads little-endian numbers and bytes from a span; fails once it runs past the end.
class Reader {
  public:
    Reader(const std::uint8_t* at, const std::uint8_t* end) : at_(at), end_(end) {}
    bool Number(std::uint64_t& value, int bytes) {
        // Checked before anything is read, so a failed call leaves both `value` and the position
        // as they were.
        if (end_ - at_ < bytes) return false;
        value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= std::uint64_t{*at_++} << (8 * i);
        return true;
    }
    bool Bytes(std::vector<std::uint8_t>& out, std::size_t count) {
        if (static_cast<std::size_t>(end_ - at_) < count) return false;
        out.assign(at_, at_ + count);
        at_ += count;
        return true;
    }
    bool AtEnd() const { return at_ == end_; }

  private:
    const std::uint8_t* at_;
    const std::uint8_t* end_;
};

// The outer optional tells whether the bytes were well formed, the inner one whether a file was
// there. "No file" is therefore a successful result and must not be returned as std::nullopt.
std::optional<std::optional<MapFileState>> DecodeState(Reader read) {
    std::uint64_t present = 0;
    if (!read.Number(present, 1) || present > 1) return std::nullopt;
    if (present == 0) {
        if (!read.AtEnd()) return std::nullopt;
        return std::optional<MapFileState>{};
    }
    MapFileState state;
    std::uint64_t size = 0, modified = 0, count = 0;
    // The order matters: `count` is held against its limit before Bytes uses it, and AtEnd comes
    // last so that trailing bytes are refused.
    if (!read.Number(state.device, 8) || !read.Number(state.inode, 8) || !read.Number(size, 8) ||
        !read.Number(modified, 8) || !read.Number(count, 2) || count > MaxStateBytes ||
        !read.Bytes(state.bytes, count) || !read.AtEnd())
        return std::nullopt;
    // A negative number survives the trip through unsigned: -1 is written as eight 0xFF bytes and
    // comes back as -1.
    state.size = static_cast<std::int64_t>(size);
    state.modifiedNanoseconds = static_cast<std::int64_t>(modified);
    return std::optional<MapFileState>{std::move(state)};
}

}  // namespace

// The sum of the longest form of each part. With a 613-byte map: 613 + 4096 + 3 + 35 + 614 = 5361.
std::size_t MaxRecoveryCopyBytes() {
    return MapFileBytes + MaxRecoveredPathBytes + sizeof StateTag + StateFixedBytes + MaxStateBytes;
}

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy) {
    const MapFileContent map = EncodeMapFile(copy.maze, copy.enemyCount);
    // A path no file system takes is not kept rather than kept cut short.
    const bool keepPath = copy.fileName.size() <= MaxRecoveredPathBytes;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(MaxRecoveryCopyBytes());
    bytes.insert(bytes.end(), map.begin(), map.end());
    if (keepPath) bytes.insert(bytes.end(), copy.fileName.begin(), copy.fileName.end());
    // Without the path the state would belong to no named file, so both go. The copy then holds
    // the map alone and decodes with fileStateKnown false.
    if (!copy.fileStateKnown || !keepPath) return bytes;
    bytes.insert(bytes.end(), std::begin(StateTag), std::end(StateTag));
    const auto& state = copy.fileState;
    const bool present = state && state->bytes.size() <= MaxStateBytes;
    PutNumber(bytes, present ? 1 : 0, 1);
    if (!present) return bytes;
    PutNumber(bytes, state->device, 8);
    PutNumber(bytes, state->inode, 8);
    PutNumber(bytes, static_cast<std::uint64_t>(state->size), 8);
    PutNumber(bytes, static_cast<std::uint64_t>(state->modifiedNanoseconds), 8);
    PutNumber(bytes, state->bytes.size(), 2);
    bytes.insert(bytes.end(), state->bytes.begin(), state->bytes.end());
    return bytes;
}

std::optional<RecoveryCopy> DecodeRecoveryCopy(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < MapFileBytes || bytes.size() > MaxRecoveryCopyBytes()) return std::nullopt;
    MapFileContent map{};
    std::copy(bytes.begin(), bytes.begin() + MapFileBytes, map.begin());
    RecoveryCopy copy;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(map, copy.maze, enemyNumber);
    // The number comes straight from the stored bytes, so its range is checked before it becomes
    // the copy's enemy count.
    if (enemyNumber < 0 || enemyNumber > MaxEnemyNumber) return std::nullopt;
    copy.enemyCount = enemyNumber;
    // The search starts behind the map, whose own bytes may be zero.
    const auto pathEnd = std::find(bytes.begin() + MapFileBytes, bytes.end(), std::uint8_t{0});
    copy.fileName.assign(bytes.begin() + MapFileBytes, pathEnd);
    if (copy.fileName.size() > MaxRecoveredPathBytes) return std::nullopt;
    copy.fileStateKnown = pathEnd != bytes.end();
    if (!copy.fileStateKnown) return copy;
    const std::size_t tagAt = static_cast<std::size_t>(pathEnd - bytes.begin());
    // The length is tested first because std::equal would otherwise read past the end of a copy
    // cut off inside the tag.
    if (bytes.size() - tagAt < sizeof StateTag ||
        !std::equal(std::begin(StateTag), std::end(StateTag), bytes.begin() + tagAt))
        return std::nullopt;
    const auto state =
        DecodeState(Reader(bytes.data() + tagAt + sizeof StateTag, bytes.data() + bytes.size()));
    if (!state) return std::nullopt;
    copy.fileState = *state;
    return copy;
}
