#include "bench/FrameScenes.h"

// Written by maze_scan (300 random mazes and the bundled maps, 31 enemies placed); the dearest
// by time of the views that write the most pixels.
const FrameScene FrameScenes[3] = {
    // skipping hidden pictures: random maze 16, column 14, row 9, facing East; 92,024 pixels
    {"dearest_skipping",
     {6, 6, 6, 6, 6, 0, 0, 0, 0, 0, 6, 6, 8, 8, 6, 0, 0, 0, 0, 0, 6, 6, 0, 6, 6},
     0},
    // drawing every picture: random maze 299, column 2, row 19, facing South; 114,118 pixels
    {"dearest_all", {1, 1, 1, 0, 8, 1, 1, 1, 0, 0, 1, 1, 1, 0, 6, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0}, 1},
    // every cell a wall: what the bench measured before the scan
    {"all_walls", {}, 0},
};
