#pragma once

#include <QString>

#include "editor/core/MazeCheck.h"
#include "editor/core/tools/ToolReport.h"
#include "editor/core/tools/ToolTable.h"

// What a screen reader says after a tool's action, in the user's language; empty when the
// action is nothing to tell.
QString ToolReportWords(const ToolReport& report);

// A tool's caption, and its tooltip with the key that chooses it, in the user's language.
QString ToolCaption(const ToolEntry& entry);
QString ToolTip(const ToolEntry& entry, const QString& key);
// What a screen reader hears when the tool is chosen.
QString ToolChosenWords(const ToolEntry& entry);

// The line under the grid: the floor cells, those cut off, and whether the game could place
// the player and the enemies.
QString MazeCheckWords(const MazeCheck& check);
