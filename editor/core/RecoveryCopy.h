#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mapfile/MazeGrid.h"

// Unsaved work kept against a crash: the 613 bytes of a map file holding the maze and the
// enemy number as they are, then the path of the file the work belongs to (empty for none),
// as the file system spells it.
struct RecoveryCopy {
    MazeGrid maze;
    int enemyCount = 0;
    std::string fileName;
    bool operator==(const RecoveryCopy&) const = default;
};

// A longer path is not kept: no file system here takes it.
inline constexpr std::size_t MaxRecoveredPathBytes = 4096;

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy);
// Nothing when the bytes are no recovery copy.
std::optional<RecoveryCopy> DecodeRecoveryCopy(const std::vector<std::uint8_t>& bytes);
