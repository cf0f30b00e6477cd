#pragma once

#include "game/core/ViewWindow.h"

// Views for the frame benchmarks, each with the bob phase of its figures.
struct FrameScene {
    const char* name;
    ViewCells cells;
    int bobPhase;
};

// The dearest views found by maze_scan (bench/ScanViews.cpp), for the renderer that skips
// hidden pictures and for the one that draws them all, and a view of nothing but walls.
extern const FrameScene FrameScenes[3];
