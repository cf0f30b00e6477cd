#pragma once

#include <optional>

#include "mapfile/MapPlayability.h"

// What the editor tells of a maze as it is drawn, and asks about before saving or playing it:
// the floor, the floor cut off from the rest, and whether the game could place the player and
// the enemies that the number asks for.
struct MazeCheck {
    FloorReach reach;
    std::optional<MapRefusal> refusal;

    bool HasFault() const { return refusal || reach.cutOffCells > 0; }
};

// The check of `maze` as it would be saved (its border walled) with `enemyCount`.
MazeCheck CheckMaze(const MazeGrid& maze, int enemyCount);
