/*
 * Commits whole-maze edits and runs the stroke painted with Shift+arrows. The first step opens a
 * document stroke, later steps extend it, and EndKeyboardStroke closes it and remembers it for the
 * next one.
 */
#include "editor/core/tools/ToolContext.h"

namespace {

int CellsDiffering(const MazeGrid& a, const MazeGrid& b) {
    int count = 0;
    for (int i = 0; i < GridBytes; ++i)
        count += a.bytes[i] != b.bytes[i];
    return count;
}

}  // namespace

int ToolContext::Commit(const MazeGrid& after) {
    // Counted before the replacement, after which both mazes would be equal.
    const int changed = CellsDiffering(document.Maze(), after);
    document.ReplaceMaze(after);
    return changed;
}

void ToolContext::StepKeyboardStroke(GridCell from, GridCell to) {
    if (!keyboardStroke_) {
        // If the last stroke painted wall and ended on `from`, toggling that cell would now give
        // open; taking over the old kind keeps painting wall.
        const bool goesOn = lastKeyboardStroke_ && lastKeyboardStroke_->end == from;
        const bool open =
            goesOn ? lastKeyboardStroke_->open : KindAfterToggle(document.Maze(), from);
        keyboardStroke_ = KeyboardStroke{from, open};
        document.StartStroke();
        document.PaintDuringStroke(from, open);
    }
    ForEachLineCell(from, to,
                    [&](GridCell at) { document.PaintDuringStroke(at, keyboardStroke_->open); });
    keyboardStroke_->end = to;
}

ToolReport ToolContext::EndKeyboardStroke() {
    if (!keyboardStroke_) return {};
    lastKeyboardStroke_ = keyboardStroke_;
    keyboardStroke_.reset();
    return ChangeReport(ToolReport::Kind::Painted, document.EndStroke());
}
