#pragma once

#include <array>
#include <cstdint>
#include <string>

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

// Replaces the file at `path` with a 613-byte map file. A symbolic link is followed and its
// final target written, so the link stays; a target that is not a plain file is refused. The
// new content is written beside the target with its mode and owner, synced and renamed over
// it, so a failure leaves the old file as it was. Throws MapFileError.
void WriteMapFile(const std::string& path, const MazeGrid& grid, std::int32_t enemyNumber);
