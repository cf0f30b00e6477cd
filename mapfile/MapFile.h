#pragma once

#include <cstdint>
#include <string>

#include "mapfile/MapFileError.h"
#include "mapfile/MazeGrid.h"

// A map file: the 609 grid bytes, then the enemy number as 4 bytes, little-endian.
inline constexpr int MapFileBytes = GridBytes + 4;

// Reads the first 613 bytes of the file at `path`. Throws MapFileError; on failure `grid` and
// `enemyNumber` are left as they were.
void ReadMapFile(const std::string& path, MazeGrid& grid, std::int32_t& enemyNumber);

// Replaces the file at `path` with a 613-byte map file. The new content is written beside it
// and renamed over it, so a failure leaves the old file as it was. Throws MapFileError.
void WriteMapFile(const std::string& path, const MazeGrid& grid, std::int32_t enemyNumber);
