#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "editor/core/tools/EditingTool.h"

// One tool of the row: what it is called, the key that chooses it, the words the user sees and
// hears, and how it is made. Adding a tool is a class and a line of the table.
struct ToolEntry {
    std::string_view name;  // "pen": the tool's buttons and keys are found by it
    char key;               // the letter that chooses it, wherever the focus is
    // The button's caption (spoken when the tool is chosen) and what the tool does, for the
    // tooltip: source texts the window translates in the context ToolTextContext.
    const char* caption;
    const char* tip;
    std::unique_ptr<EditingTool> (*make)();
};

inline constexpr const char* ToolTextContext = "EditingTools";

// The tools in the row's order; the first is active at the start.
std::span<const ToolEntry> ToolTable();
