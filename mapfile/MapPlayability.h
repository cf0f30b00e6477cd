#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "mapfile/MazeGrid.h"

inline constexpr int MaxEnemyNumber = 30;

// Placement draws the player's and the enemies' cells from columns 0..27 and rows 0..19.
inline constexpr int PlacementColumns = GridColumns - 1;
inline constexpr int PlacementRows = GridRows - 1;

// Why the game cannot play a map. Each case could hang or overrun the game: the enemy table
// holds enemy numbers up to 30, and placement draws until it finds a cell.
struct MapRefusal {
    enum class Kind {
        TooManyEnemies,  // enemyNumber is above MaxEnemyNumber
        NoStartCell,     // no open cell where placement draws
        NoEnemyCell,     // with the player at (column, row), no cell is far enough for an enemy
    };
    Kind kind;
    std::int32_t enemyNumber = 0;
    int column = 0, row = 0;
};

// An enemy starts at least two columns and two rows away from the player.
bool FarEnoughForAnEnemy(int x, int y, int playerX, int playerY);

// Nothing when the game can play the map.
std::optional<MapRefusal> WhyMapCannotBePlayed(const MazeGrid& cells, std::int32_t enemyNumber);

// The floor cells still to visit (value 6), and those of them that lie outside the open part
// that holds the most of them, moving between open cells across their sides (the first such
// part in cell order, when two hold as many). Any cut off, and no game on the map can be
// finished: wherever the player starts, some floor stays out of reach.
struct FloorReach {
    int floorCells = 0;
    int cutOffCells = 0;
    std::array<bool, GridBytes> cutOff{};  // by cell index
};
FloorReach MeasureFloorReach(const MazeGrid& cells);

// How many floor cells are cut off, as MeasureFloorReach finds them.
int UnreachableFloorCells(const MazeGrid& cells);
