/*
 * Fills the connected area around a cell, on a click or from the keyboard, and shows the result
 * beforehand under the pointer. Preview and the real fill both call FloodFill, so what is shown
 * matches what a click does.
 */
#include "editor/core/tools/FillTool.h"

namespace {

ToolReport FillAt(ToolContext& context, GridCell cell) {
    MazeGrid maze = context.document.Maze();
    const int filled = FloodFill(maze, cell);
    context.document.ReplaceMaze(maze);
    return ChangeReport(ToolReport::Kind::Filled, filled);
}

}  // namespace

ToolReport FillTool::Press(ToolContext& context, GridCell cell, bool) {
    if (!IsInteriorCell(cell)) return {};
    return FillAt(context, cell);
}

// No interior check here: EditingTools::ApplyAt has already turned other cells away.
ToolReport FillTool::Apply(ToolContext& context, GridCell cell, bool) {
    return FillAt(context, cell);
}

bool FillTool::Dismiss(ToolContext& context) {
    if (!context.hover) return false;
    context.hover.reset();
    return true;
}

bool FillTool::Preview(const ToolContext& context, MazeGrid& maze) const {
    // Not while Shift+arrows paint: the stroke shows itself.
    if (!context.hover || context.KeyboardStrokeRuns() || !IsInteriorCell(*context.hover))
        return false;
    FloodFill(maze, *context.hover);
    return true;
}
