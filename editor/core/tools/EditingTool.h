#pragma once

#include <optional>

#include "editor/core/tools/ToolContext.h"

// One editing tool of the row. The set of tools (EditingTools) hands the active one the pointer
// and the keys as cells; the tool changes the document through the context, each action one
// step of its history (none when nothing changed), and tells what it did as a report, the words
// a screen reader hears. Cells outside the border ring never change.
class EditingTool {
  public:
    virtual ~EditingTool() = default;

    // The pointer's button pressed on `cell`, which may lie outside the grid.
    virtual ToolReport Press(ToolContext& context, GridCell cell, bool shift) = 0;
    // The pointer moved to `cell`, the button held or not.
    virtual void Move(ToolContext&, GridCell /*cell*/, bool /*shift*/) {}
    // The button let go over `cell`, or outside the grid (or the grab lost): nothing.
    virtual ToolReport Release(ToolContext&, std::optional<GridCell> /*cell*/, bool /*shift*/) {
        return {};
    }

    // Return or Space on the cursor's interior cell.
    virtual ToolReport Apply(ToolContext& context, GridCell cell, bool shift) = 0;
    // Shift+arrow moved the cursor from `from` to `to`: by default a stroke paints the cells it
    // passes.
    virtual ToolReport ShiftStep(ToolContext& context, GridCell from, GridCell to) {
        context.StepKeyboardStroke(from, to);
        return {};
    }

    // Drops the action under way (a drag, a marked first end); returns whether there was one.
    virtual bool Drop(ToolContext&) { return false; }
    // Esc with no action under way: drops what the tool shows by itself; returns whether it
    // showed anything.
    virtual bool Dismiss(ToolContext&) { return false; }
    // A pasted block now covers `covered`.
    virtual void Pasted(ToolContext&, const CellRect& /*covered*/) {}

    // Draws into `maze` what the action under way would do; false when it shows nothing.
    virtual bool Preview(const ToolContext& context, MazeGrid& maze) const = 0;
};
