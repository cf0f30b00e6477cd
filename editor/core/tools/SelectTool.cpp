/*
 * Keeps the shared selection rectangle up to date from drags, key presses and pastes. During a
 * drag `dragStart_` is set and the rectangle spans from it to the last pointer cell; Release
 * reports the size. The anchor lives in the context, so Shift+arrows after a drag go on from the
 * cell that was pressed.
 */
#include "editor/core/tools/SelectTool.h"

namespace {

ToolReport SelectedReport(const CellRect& selection) {
    return {ToolReport::Kind::Selected, 0, selection.Width(), selection.Height()};
}

}  // namespace

ToolReport SelectTool::SelectFrom(ToolContext& context, GridCell start, GridCell end) const {
    context.selection = CellRect::Spanning(start, end);
    return SelectedReport(*context.selection);
}

ToolReport SelectTool::Press(ToolContext& context, GridCell cell, bool) {
    if (!IsInteriorCell(cell)) return {};
    context.selection = CellRect::Spanning(cell, cell);
    context.selectionAnchor = cell;
    dragStart_ = dragEnd_ = cell;
    return {};
}

void SelectTool::Move(ToolContext& context, GridCell cell, bool) {
    if (!dragStart_) return;
    // Clamped, so a drag beyond the border still selects up to the edge of the interior.
    dragEnd_ = ClampToInterior(cell);
    context.selection = CellRect::Spanning(*dragStart_, dragEnd_);
}

ToolReport SelectTool::Release(ToolContext& context, std::optional<GridCell> cell, bool) {
    if (!dragStart_) return {};
    const GridCell start = *dragStart_;
    dragStart_.reset();
    // Let go outside the grid, the drag keeps the last end that Move stored.
    if (cell) dragEnd_ = ClampToInterior(*cell);
    return SelectFrom(context, start, dragEnd_);
}

ToolReport SelectTool::Apply(ToolContext& context, GridCell cell, bool) {
    context.selectionAnchor = cell;
    return SelectFrom(context, cell, cell);
}

ToolReport SelectTool::ShiftStep(ToolContext& context, GridCell from, GridCell to) {
    // The anchor stays put between steps: from column 5 to 6 to 7 selects 5 to 7, and a step back
    // to 6 shrinks it to 5 to 6.
    if (!context.selectionAnchor || !context.selection) context.selectionAnchor = from;
    return SelectFrom(context, *context.selectionAnchor, to);
}

// Ends the drag only; the rectangle drawn so far stays selected until Dismiss.
bool SelectTool::Drop(ToolContext&) {
    const bool dropped = dragStart_.has_value();
    dragStart_.reset();
    return dropped;
}

bool SelectTool::Dismiss(ToolContext& context) {
    if (!context.selection) return false;
    context.selection.reset();
    context.selectionAnchor.reset();
    return true;
}

void SelectTool::Pasted(ToolContext& context, const CellRect& covered) {
    // The block put down is the selection, to move or flip next.
    context.selection = covered;
    context.selectionAnchor = GridCell{covered.left, covered.top};
}
