#include "mapfile/MapPlayability.h"

#include <cstdlib>

namespace {

bool SomeEnemyCellFor(const MazeGrid& cells, int playerX, int playerY) {
    for (int x = 0; x < PlacementColumns; ++x)
        for (int y = 0; y < PlacementRows; ++y)
            if (IsOpen(cells.At(x, y)) && FarEnoughForAnEnemy(x, y, playerX, playerY)) return true;
    return false;
}

}  // namespace

bool FarEnoughForAnEnemy(int x, int y, int playerX, int playerY) {
    return std::abs(x - playerX) >= 2 && std::abs(y - playerY) >= 2;
}

std::optional<MapRefusal> WhyMapCannotBePlayed(const MazeGrid& cells, std::int32_t enemyNumber) {
    if (enemyNumber > MaxEnemyNumber)
        return MapRefusal{MapRefusal::Kind::TooManyEnemies, enemyNumber};
    bool startCell = false;
    for (int x = 0; x < PlacementColumns; ++x) {
        for (int y = 0; y < PlacementRows; ++y) {
            if (!IsOpen(cells.At(x, y))) continue;
            startCell = true;
            if (enemyNumber >= 0 && !SomeEnemyCellFor(cells, x, y))
                return MapRefusal{MapRefusal::Kind::NoEnemyCell, enemyNumber, x, y};
        }
    }
    if (!startCell) return MapRefusal{MapRefusal::Kind::NoStartCell, enemyNumber};
    return std::nullopt;
}
