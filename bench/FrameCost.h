#pragma once

#include <array>
#include <cstdint>

#include "game/core/ViewWindow.h"
#include "game/picture/GamePictures.h"

// The costliest ViewWindow: each cell (but the player's own) holds whichever of wall, dot or
// enemy overdraws the most pixels. A cell is one of them, never two, and the costs of cells
// add up, so the choice is made cell by cell.
ViewCells DearestViewWindow(const GamePictures& pictures);

// Pixels a frame of this window overdraws: background, pictures and side walls as clipped to
// the bitmap, and the frame line.
long OverdrawnPixels(const GamePictures& pictures, const ViewCells& window);
