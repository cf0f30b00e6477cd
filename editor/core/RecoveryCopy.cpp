#include "editor/core/RecoveryCopy.h"

#include <algorithm>

#include "mapfile/MapFile.h"
#include "mapfile/MapPlayability.h"

std::vector<std::uint8_t> EncodeRecoveryCopy(const RecoveryCopy& copy) {
    const MapFileContent map = EncodeMapFile(copy.maze, copy.enemyCount);
    // A path no file system takes is not kept rather than kept cut short.
    const std::size_t pathBytes =
        copy.fileName.size() <= MaxRecoveredPathBytes ? copy.fileName.size() : 0;
    std::vector<std::uint8_t> bytes(MapFileBytes + pathBytes);
    std::copy(map.begin(), map.end(), bytes.begin());
    std::copy_n(copy.fileName.begin(), pathBytes, bytes.begin() + MapFileBytes);
    return bytes;
}

std::optional<RecoveryCopy> DecodeRecoveryCopy(const std::vector<std::uint8_t>& bytes) {
    if (bytes.size() < MapFileBytes || bytes.size() > MapFileBytes + MaxRecoveredPathBytes)
        return std::nullopt;
    MapFileContent map{};
    std::copy(bytes.begin(), bytes.begin() + MapFileBytes, map.begin());
    RecoveryCopy copy;
    std::int32_t enemyNumber = 0;
    DecodeMapFile(map, copy.maze, enemyNumber);
    if (enemyNumber < 0 || enemyNumber > MaxEnemyNumber) return std::nullopt;
    copy.enemyCount = enemyNumber;
    copy.fileName.assign(bytes.begin() + MapFileBytes, bytes.end());
    if (copy.fileName.find('\0') != std::string::npos) return std::nullopt;
    return copy;
}
