#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mapfile/MapFile.h"
#include "mapfile/MazeGrid.h"

// Unsaved work kept against a crash: the 613 bytes of a map file holding the maze and the
// enemy number as they are, then the path of the file the work belongs to (empty for none),
// as the file system spells it, then what that file held when the work was last loaded or
// saved, so that a save after a restore still knows whether someone else changed the file.
struct RecoveryCopy {
    MazeGrid maze;
    int enemyCount = 0;
    std::string fileName;
    // False for a copy that does not say what the file held (kept by an earlier version of
    // the editor): the file may have changed since.
    bool fileStateKnown = true;
    std::optional<MapFileState> fileState;  // nothing: no file was there
    bool operator==(const RecoveryCopy&) const = default;
};

// A longer path is not kept: no file system here takes it.
inline constexpr std::size_t MaxRecoveredPathBytes = 4096;
// No valid copy is longer: anything larger is not read.
std::size_t MaxRecoveryCopyBytes();

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy);
// Nothing when the bytes are no recovery copy.
std::optional<RecoveryCopy> DecodeRecoveryCopy(const std::vector<std::uint8_t>& bytes);
