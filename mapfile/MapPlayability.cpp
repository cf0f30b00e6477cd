#include "mapfile/MapPlayability.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Open cells where placement draws, counted by column, by row and in all, so that whether an
// enemy can start far enough from a player cell is a few sums instead of a scan of the grid.
class PlacementCounts {
  public:
    explicit PlacementCounts(const MazeGrid& cells) : cells_(cells) {
        for (int x = 0; x < PlacementColumns; ++x)
            for (int y = 0; y < PlacementRows; ++y)
                if (IsOpen(cells.At(x, y))) {
                    ++columns_[x];
                    ++rows_[y];
                    ++total_;
                }
    }
    int Total() const { return total_; }

    // Whether some open cell lies two columns and two rows or more from (playerX, playerY):
    // the cells within one column or one row of the player are the two bands less the square
    // where they cross.
    bool SomeEnemyCellFor(int playerX, int playerY) const {
        int near = 0;
        for (int x = std::max(0, playerX - 1); x <= std::min(PlacementColumns - 1, playerX + 1);
             ++x) {
            near += columns_[x];
            for (int y = std::max(0, playerY - 1); y <= std::min(PlacementRows - 1, playerY + 1);
                 ++y)
                near -= IsOpen(cells_.At(x, y));
        }
        for (int y = std::max(0, playerY - 1); y <= std::min(PlacementRows - 1, playerY + 1); ++y)
            near += rows_[y];
        return total_ > near;
    }

  private:
    const MazeGrid& cells_;
    std::array<int, PlacementColumns> columns_{};
    std::array<int, PlacementRows> rows_{};
    int total_ = 0;
};

}  // namespace

bool FarEnoughForAnEnemy(int x, int y, int playerX, int playerY) {
    return std::abs(x - playerX) >= 2 && std::abs(y - playerY) >= 2;
}

std::optional<MapRefusal> WhyMapCannotBePlayed(const MazeGrid& cells, std::int32_t enemyNumber) {
    if (enemyNumber > MaxEnemyNumber)
        return MapRefusal{MapRefusal::Kind::TooManyEnemies, enemyNumber};
    const PlacementCounts counts(cells);
    if (counts.Total() == 0) return MapRefusal{MapRefusal::Kind::NoStartCell, enemyNumber};
    if (enemyNumber < 0) return std::nullopt;
    for (int x = 0; x < PlacementColumns; ++x)
        for (int y = 0; y < PlacementRows; ++y)
            if (IsOpen(cells.At(x, y)) && !counts.SomeEnemyCellFor(x, y))
                return MapRefusal{MapRefusal::Kind::NoEnemyCell, enemyNumber, x, y};
    return std::nullopt;
}

FloorReach MeasureFloorReach(const MazeGrid& cells) {
    FloorReach reach;
    // The part each open cell belongs to, numbered from 1 in the order the parts are found.
    std::array<std::uint16_t, GridBytes> part{};
    std::array<std::uint16_t, GridBytes> pending;
    int parts = 0, largestPart = 0, largestFloor = 0;
    for (int start = 0; start < GridBytes; ++start) {
        if (part[start] || !IsOpen(cells.bytes[start])) continue;
        const auto number = static_cast<std::uint16_t>(++parts);
        int floorInPart = 0, count = 0;
        pending[count++] = static_cast<std::uint16_t>(start);
        part[start] = number;
        while (count > 0) {
            const int cell = pending[--count];
            const int x = cell / GridRows, y = cell % GridRows;
            floorInPart += cells.bytes[cell] == CellFloor;
            const auto visit = [&](bool inside, int next) {
                if (!inside || part[next] || !IsOpen(cells.bytes[next])) return;
                part[next] = number;
                pending[count++] = static_cast<std::uint16_t>(next);
            };
            visit(y > 0, cell - 1);
            visit(y < GridRows - 1, cell + 1);
            visit(x > 0, cell - GridRows);
            visit(x < GridColumns - 1, cell + GridRows);
        }
        reach.floorCells += floorInPart;
        if (floorInPart > largestFloor) {
            largestFloor = floorInPart;
            largestPart = number;
        }
    }
    reach.cutOffCells = reach.floorCells - largestFloor;
    if (reach.cutOffCells == 0) return reach;
    for (int i = 0; i < GridBytes; ++i)
        reach.cutOff[i] = cells.bytes[i] == CellFloor && part[i] != largestPart;
    return reach;
}

int UnreachableFloorCells(const MazeGrid& cells) {
    return MeasureFloorReach(cells).cutOffCells;
}
