#include "mapfile/MapPlayability.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Open cells where placement draws, counted by column, by row, in threes of neighbouring
// columns and rows, and in each 3 × 3 square, so that whether an enemy can start far enough
// from a player cell is a few sums instead of a scan of the grid: the cells within one column
// or one row of the player are the two bands less the square where they cross.
class PlacementCounts {
  public:
    explicit PlacementCounts(const MazeGrid& cells) {
        for (int x = 0; x < PlacementColumns; ++x)
            for (int y = 0; y < PlacementRows; ++y) {
                const int open = IsOpen(cells.At(x, y));
                open_[x + 1][y + 1] = static_cast<std::uint8_t>(open);
                columns_[x + 1] += open;
                rows_[y + 1] += open;
                total_ += open;
            }
        // Each cell's column of three, then each cell's square of three columns of three.
        for (int x = 1; x <= PlacementColumns; ++x)
            for (int y = 1; y <= PlacementRows; ++y)
                threeHigh_[x][y] =
                    static_cast<std::uint8_t>(open_[x][y - 1] + open_[x][y] + open_[x][y + 1]);
        for (int x = 1; x <= PlacementColumns; ++x)
            for (int y = 1; y <= PlacementRows; ++y)
                square_[x][y] = static_cast<std::uint8_t>(threeHigh_[x - 1][y] + threeHigh_[x][y] +
                                                          threeHigh_[x + 1][y]);
    }
    int Total() const { return total_; }

    // Whether some open cell lies two columns and two rows or more from (playerX, playerY).
    bool SomeEnemyCellFor(int playerX, int playerY) const {
        const int x = playerX + 1, y = playerY + 1;
        const int near = columns_[x - 1] + columns_[x] + columns_[x + 1] + rows_[y - 1] + rows_[y] +
                         rows_[y + 1] - square_[x][y];
        return total_ > near;
    }

  private:
    // Indexed from 1, with an empty column and row on each side.
    std::uint8_t open_[PlacementColumns + 2][PlacementRows + 2]{};
    std::uint8_t threeHigh_[PlacementColumns + 2][PlacementRows + 2]{};
    std::uint8_t square_[PlacementColumns + 2][PlacementRows + 2]{};
    int columns_[PlacementColumns + 2]{};
    int rows_[PlacementRows + 2]{};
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
