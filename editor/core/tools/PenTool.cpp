/*
 * Paints freehand strokes into the document as the pointer moves. Press opens a document stroke,
 * Move extends it, and Release ends it or Drop cancels it; `stroke_` is set exactly while that
 * stroke is open.
 */
#include "editor/core/tools/PenTool.h"

ToolReport PenTool::Press(ToolContext& context, GridCell cell, bool) {
    if (!IsInteriorCell(cell)) return {};
    // Read before the first cell is painted, since painting changes what the toggle would give.
    const bool open = KindAfterToggle(context.document.Maze(), cell);
    context.document.StartStroke();
    context.document.PaintDuringStroke(cell, open);
    stroke_ = Stroke{cell, open};
    return {};
}

void PenTool::Move(ToolContext& context, GridCell cell, bool) {
    // Moves without a stroke are plain hovering and paint nothing.
    if (!stroke_) return;
    // Every cell between the last sample and this one, so that a fast stroke leaves no gap.
    ForEachLineCell(stroke_->end, cell,
                    [&](GridCell at) { context.document.PaintDuringStroke(at, stroke_->open); });
    stroke_->end = cell;
}

ToolReport PenTool::Release(ToolContext& context, std::optional<GridCell> cell, bool) {
    if (!stroke_) return {};
    // Copied out because `stroke_` is cleared first. Without a cell the stroke still ends and
    // keeps what it has painted.
    const Stroke stroke = *stroke_;
    stroke_.reset();
    // The stroke reaches the cell let go over.
    if (cell)
        ForEachLineCell(stroke.end, *cell,
                        [&](GridCell at) { context.document.PaintDuringStroke(at, stroke.open); });
    return ChangeReport(ToolReport::Kind::Painted, context.document.EndStroke());
}

ToolReport PenTool::Apply(ToolContext& context, GridCell cell, bool) {
    MazeGrid maze = context.document.Maze();
    ::ToggleCell(maze, cell);
    return ChangeReport(ToolReport::Kind::Toggled, context.Commit(maze));
}

bool PenTool::Drop(ToolContext& context) {
    if (!stroke_) return false;
    context.document.CancelStroke();
    stroke_.reset();
    return true;
}
