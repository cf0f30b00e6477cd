#include "mapfile/MapPlayability.h"

#include <algorithm>
#include <array>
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

int UnreachableFloorCells(const MazeGrid& cells) {
    std::array<bool, GridBytes> seen{};
    std::array<int, GridBytes> pending{};
    int floorTotal = 0, largestPart = 0;
    for (int start = 0; start < GridBytes; ++start) {
        if (seen[start] || !IsOpen(cells.bytes[start])) continue;
        // One open part, flooded from `start`; its floor cells counted.
        int floorInPart = 0, count = 0;
        pending[count++] = start;
        seen[start] = true;
        while (count > 0) {
            const int cell = pending[--count];
            const int x = cell / GridRows, y = cell % GridRows;
            floorInPart += cells.bytes[cell] == CellFloor;
            const int neighbours[4][2] = {{x, y - 1}, {x + 1, y}, {x, y + 1}, {x - 1, y}};
            for (const auto& [nx, ny] : neighbours) {
                if (!IsOnGrid(nx, ny)) continue;
                const int next = CellIndex(nx, ny);
                if (seen[next] || !IsOpen(cells.bytes[next])) continue;
                seen[next] = true;
                pending[count++] = next;
            }
        }
        floorTotal += floorInPart;
        largestPart = std::max(largestPart, floorInPart);
    }
    return floorTotal - largestPart;
}
