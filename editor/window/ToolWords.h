#pragma once

#include <QString>

#include "editor/core/EditingTools.h"
#include "editor/core/MazeCheck.h"

// What a screen reader says after a tool's action, in the user's language; empty when the
// action is nothing to tell.
QString ToolReportWords(const ToolReport& report);

// The line under the grid: the floor cells, those cut off, and whether the game could place
// the player and the enemies.
QString MazeCheckWords(const MazeCheck& check);
