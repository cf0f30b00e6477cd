/*
 * Walls the border of a copy, then measures reach and playability on it.
 */
#include "editor/core/MazeCheck.h"

MazeCheck CheckMaze(const MazeGrid& maze, int enemyCount) {
    MazeGrid walled = maze;
    SetBorderWalls(walled);
    return {MeasureFloorReach(walled), WhyMapCannotBePlayed(walled, enemyCount)};
}
