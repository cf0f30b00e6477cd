#pragma once

// The window's background, pure blue, as the pixel library has it.
#include "game/pixels/CanvasLayout.h"
