#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mapfile/MapFileError.h"
#include "mapfile/MazeGrid.h"

// A map file: the 609 grid bytes, then the enemy number as 4 bytes, little-endian.
inline constexpr int MapFileBytes = GridBytes + 4;
using MapFileContent = std::array<std::uint8_t, MapFileBytes>;

// The bytes of a map file, and the map they hold.
MapFileContent EncodeMapFile(const MazeGrid& grid, std::int32_t enemyNumber);
void DecodeMapFile(const MapFileContent& content, MazeGrid& grid, std::int32_t& enemyNumber);

// Reads the first 613 bytes of the plain file at `path`; a folder, pipe, device or socket is
// refused before a byte is read, and nothing blocks. Throws MapFileError; on failure `grid` and
// `enemyNumber` are left as they were.
void ReadMapFile(const std::string& path, MazeGrid& grid, std::int32_t& enemyNumber);

// What the file at a path is at one moment: which file, its size and time, and its first bytes
// (enough to tell any two map files apart). Two states differ when anyone changed the file.
struct MapFileState {
    std::uint64_t device = 0, inode = 0;
    std::int64_t size = 0, modifiedNanoseconds = 0;
    std::vector<std::uint8_t> bytes;
    bool operator==(const MapFileState&) const = default;
};

// Nothing when no plain file is there (or it cannot be read), under the same no-hang rules as
// reading a map.
std::optional<MapFileState> ReadMapFileState(const std::string& path);

// Replaces the file at `path` with a 613-byte map file. A symbolic link is followed and its
// final target written, so the link stays; a target that is not a plain file is refused. The
// new content is written beside the target with its mode and owner, synced and renamed over
// it, so a failure leaves the old file as it was. Throws MapFileError.
void WriteMapFile(const std::string& path, const MazeGrid& grid, std::int32_t enemyNumber);
