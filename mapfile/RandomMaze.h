#pragma once

#include <cstdint>

#include "mapfile/MazeGrid.h"

// The rooms of a random maze sit on the odd cells of the interior, at most 14 across and 10
// down; the cells between two rooms are its doors. Fewer rooms make a smaller maze in the
// middle of the grid, walled all round.
inline constexpr int MaxMazeRoomColumns = (GridColumns - 1) / 2;
inline constexpr int MaxMazeRoomRows = (GridRows - 1) / 2;
// Below 3 x 3 rooms some cell would have no room far enough away for an enemy to start on.
inline constexpr int MinMazeRooms = 3;

struct RandomMazeShape {
    int roomColumns = MaxMazeRoomColumns;  // clamped to 3..14
    int roomRows = MaxMazeRoomRows;        // clamped to 3..10
    // The share of the doors left shut by the perfect maze that are opened again, in percent
    // (0..100): 0 gives a maze without a loop, where an enemy in a corridor cannot be dodged.
    int loopPercent = 15;
};

// A perfect maze (every room reachable from every other in exactly one way) with the given
// share of extra doors. The same seed and shape give the same maze on every platform.
MazeGrid RandomMaze(std::uint64_t seed, const RandomMazeShape& shape = {});

// How many doors the perfect maze of this shape leaves shut, and how many of them the loop
// share opens.
int ShutDoors(const RandomMazeShape& shape);
int LoopDoors(const RandomMazeShape& shape);
