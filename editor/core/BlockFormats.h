#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/GridTools.h"

// A block as plain text: one line a row, '#' for wall and '.' for floor, each line ended by a
// newline. Other values are written by their kind.
std::string BlockToText(const CellBlock& block);
// Text in that form, with "\r\n" or "\n" line ends and at most one ending; nothing when it
// is anything else: another character, rows of different lengths, no cell, or more cells
// than the grid has in a row or a column.
std::optional<CellBlock> BlockFromText(const std::string& text);

// The editor's own form, which keeps every value: width and height as one byte each, then the
// values row by row.
std::vector<std::uint8_t> BlockToBytes(const CellBlock& block);
std::optional<CellBlock> BlockFromBytes(const std::vector<std::uint8_t>& bytes);
