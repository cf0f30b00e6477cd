/*
 * Holds two unfinished shapes apart, one dragged with the pointer and one marked from the
 * keyboard, and turns either into a single commit. Press or a first Apply records the start cell
 * and its kind; Release or a second Apply settles the other end and goes through Finish. Until
 * then the document is unchanged, and Preview only draws the pending shape onto the maze it is
 * handed, the dragged one first.
 */
#include "editor/core/tools/TwoEndsTool.h"

ToolReport TwoEndsTool::Press(ToolContext& context, GridCell cell, bool shift) {
    // A press anywhere drops an end marked from the keyboard.
    marked_.reset();
    if (!IsInteriorCell(cell)) return {};
    // The kind is settled from the start cell here and kept, so moving the end does not change it.
    drag_ = Ends{cell, cell, KindAfterToggle(context.document.Maze(), cell), shift};
    return {};
}

void TwoEndsTool::Move(ToolContext&, GridCell cell, bool shift) {
    if (!drag_) return;
    drag_->filled = shift;
    drag_->end = ClampToInterior(cell);
}

ToolReport TwoEndsTool::Release(ToolContext& context, std::optional<GridCell> cell, bool shift) {
    if (!drag_) return {};
    Ends ends = *drag_;
    drag_.reset();
    // Let go outside the grid, it ends where its preview last stood.
    if (cell) {
        ends.end = ClampToInterior(*cell);
        ends.filled = shift;
    }
    return Finish(context, ends);
}

ToolReport TwoEndsTool::Apply(ToolContext& context, GridCell cell, bool shift) {
    if (!marked_) {
        marked_ = Ends{cell, cell, KindAfterToggle(context.document.Maze(), cell), shift};
        return {ToolReport::Kind::StartMarked};
    }
    Ends ends = *marked_;
    marked_.reset();
    ends.end = cell;
    ends.filled = shift;
    return Finish(context, ends);
}

ToolReport TwoEndsTool::ShiftStep(ToolContext& context, GridCell from, GridCell to) {
    // Shift+arrows paint a stroke, and drop an end marked before.
    marked_.reset();
    return EditingTool::ShiftStep(context, from, to);
}

ToolReport TwoEndsTool::Finish(ToolContext& context, const Ends& ends) const {
    // Drawn on a copy, so that the document gets the whole shape in one Commit.
    MazeGrid maze = context.document.Maze();
    Draw(maze, ends);
    return ChangeReport(ToolReport::Kind::Painted, context.Commit(maze));
}

bool TwoEndsTool::Drop(ToolContext&) {
    const bool dropped = drag_ || marked_;
    drag_.reset();
    marked_.reset();
    return dropped;
}

bool TwoEndsTool::Preview(const ToolContext& context, MazeGrid& maze) const {
    if (drag_) {
        Draw(maze, *drag_);
        return true;
    }
    if (marked_) {
        Ends ends = *marked_;
        ends.end = context.cursor;
        Draw(maze, ends);
        return true;
    }
    return false;
}
