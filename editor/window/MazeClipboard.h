#pragma once

#include <QMimeData>
#include <memory>
#include <optional>

#include "editor/core/GridTools.h"

// The editor's own type for a block of cells: every value kept.
inline constexpr char BlockMimeType[] = "application/x-mazeedit-cells";

// The block in the editor's own type and as plain text ('#' wall, '.' floor, a line a row), so
// that it pastes into another editor, a chat or a text file.
std::unique_ptr<QMimeData> BlockAsMimeData(const CellBlock& block);
// The block in the editor's own type, else plain text in that form; nothing for anything else.
std::optional<CellBlock> BlockFromMimeData(const QMimeData* data);
