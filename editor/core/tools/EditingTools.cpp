/*
 * Routes pointer and keyboard actions to the active tool and handles by itself what does not
 * depend on the tool. All tools share one ToolContext, which holds the selection, the hover cell
 * and the keyboard stroke. A waiting paste comes before the tool: while there is one, a press or
 * Return places the block instead of reaching the tool. Most actions first end a running keyboard
 * stroke, so that it becomes its own step of history before the next change. Block edits and
 * transforms work on a copy of the maze and commit it once.
 */
#include "editor/core/tools/EditingTools.h"

#include <utility>

#include "editor/core/tools/ToolTable.h"

namespace {

using Kind = ToolReport::Kind;

// These wrappers give the flips and turns one signature for Transform. Only the quarter turn can
// return false.
bool FlipEachRow(MazeGrid& maze, const CellRect& rect) {
    FlipLeftRight(maze, rect);
    return true;
}
bool FlipEachColumn(MazeGrid& maze, const CellRect& rect) {
    FlipTopBottom(maze, rect);
    return true;
}
bool TurnAround(MazeGrid& maze, const CellRect& rect) {
    TurnHalf(maze, rect);
    return true;
}
bool TurnRight(MazeGrid& maze, const CellRect& rect) {
    return TurnQuarter(maze, rect);
}

}  // namespace

// Tools are made in table order, so `active_` indexes both `tools_` and ToolTable().
EditingTools::EditingTools(MazeDocument& document) : context_(document) {
    for (const ToolEntry& entry : ToolTable())
        tools_.push_back(entry.make());
}

EditingTools::~EditingTools() = default;

std::string_view EditingTools::Active() const {
    return ToolTable()[active_].name;
}

bool EditingTools::DropAll() {
    const bool pasting = pasting_.has_value();
    pasting_.reset();
    // Drop stands before `|| pasting` so that it runs even when a paste was waiting; the other way
    // round, short-circuiting would leave the tool's action under way.
    return tools_[active_]->Drop(context_) || pasting;
}

void EditingTools::Choose(std::string_view name) {
    const auto table = ToolTable();
    std::size_t chosen = 0;
    while (chosen < table.size() && table[chosen].name != name)
        ++chosen;
    // An unknown name leaves before the stroke or the tool's action is touched.
    if (chosen == table.size()) return;
    EndKeyboardStroke();
    // Must run while `active_` still names the old tool, which is the one holding the action to
    // drop. Choosing the active tool again also drops its action but keeps the selection.
    DropAll();
    if (chosen != active_) {
        // Only the select tool makes a selection; it goes with it.
        context_.selection.reset();
        context_.selectionAnchor.reset();
        context_.ForgetLastKeyboardStroke();
    }
    active_ = chosen;
}

ToolReport EditingTools::Press(GridCell cell, bool shift) {
    EndKeyboardStroke();
    context_.ForgetLastKeyboardStroke();
    if (pasting_) {
        pasteAt_ = cell;
        return PlacePaste();
    }
    return tools_[active_]->Press(context_, cell, shift);
}

void EditingTools::MoveTo(GridCell cell, bool shift) {
    context_.hover = cell;
    // The block follows the pointer, yet the tool still hears the move.
    if (pasting_) pasteAt_ = cell;
    tools_[active_]->Move(context_, cell, shift);
}

ToolReport EditingTools::Release(std::optional<GridCell> cell, bool shift) {
    return tools_[active_]->Release(context_, cell, shift);
}

void EditingTools::Leave() {
    context_.hover.reset();
}

ToolReport EditingTools::Cancel() {
    EndKeyboardStroke();
    // Dismiss is asked only when nothing was dropped, so Esc during a selection drag ends the drag
    // and a second Esc clears the selection.
    if (DropAll() || tools_[active_]->Dismiss(context_)) return {Kind::Dropped};
    return {};
}

void EditingTools::CursorAt(GridCell cell) {
    context_.cursor = cell;
    if (pasting_) pasteAt_ = cell;
}

// Does not end the keyboard stroke, unlike ApplyAt: successive steps have to extend the same one.
ToolReport EditingTools::ShiftStep(GridCell from, GridCell to) {
    context_.cursor = to;
    if (pasting_) pasteAt_ = to;
    return tools_[active_]->ShiftStep(context_, from, to);
}

ToolReport EditingTools::EndKeyboardStroke() {
    return context_.EndKeyboardStroke();
}

ToolReport EditingTools::ApplyAt(GridCell cell, bool shift) {
    EndKeyboardStroke();
    context_.ForgetLastKeyboardStroke();
    context_.cursor = cell;
    if (pasting_) {
        pasteAt_ = cell;
        return PlacePaste();
    }
    // Tools get only interior cells here, and some rely on it without checking again. A waiting
    // paste is placed above this test, so its corner may lie outside the interior.
    if (!IsInteriorCell(cell)) return {};
    return tools_[active_]->Apply(context_, cell, shift);
}

std::optional<CellBlock> EditingTools::Copy(ToolReport& report) const {
    // With no selection the caller's report is left untouched.
    if (!context_.selection) return std::nullopt;
    const CellRect& selection = *context_.selection;
    report = {Kind::Copied, 0, selection.Width(), selection.Height()};
    return CopyBlock(context_.document.Maze(), selection);
}

std::optional<CellBlock> EditingTools::Cut(ToolReport& report) {
    if (!context_.selection) return std::nullopt;
    const CellRect selection = *context_.selection;
    // Taken before WallIn, which overwrites the same cells in the working copy.
    CellBlock block = CopyBlock(context_.document.Maze(), selection);
    MazeGrid maze = context_.document.Maze();
    WallIn(maze, selection);
    // Said as a cut even when every cell was wall already: the block went to the clipboard.
    report = {Kind::Cut, context_.Commit(maze), selection.Width(), selection.Height()};
    return block;
}

ToolReport EditingTools::DeleteSelection() {
    if (!context_.selection) return {};
    MazeGrid maze = context_.document.Maze();
    WallIn(maze, *context_.selection);
    return ChangeReport(Kind::Walled, context_.Commit(maze));
}

void EditingTools::StartPaste(CellBlock block, GridCell at) {
    EndKeyboardStroke();
    // Clears an earlier waiting paste too, so at most one block waits at a time.
    DropAll();
    pasting_ = std::move(block);
    pasteAt_ = at;
}

ToolReport EditingTools::PlacePaste() {
    if (!pasting_) return {};
    const CellBlock block = std::move(*pasting_);
    // The paste is used up whatever follows, even when the block covers no cell and the report is
    // Unchanged.
    pasting_.reset();
    MazeGrid maze = context_.document.Maze();
    const auto covered = PasteBlock(maze, block, pasteAt_);
    if (!covered) return {Kind::Unchanged};
    // Told for each block that covers cells, also when the commit then finds no difference, so the
    // select tool selects it either way.
    tools_[active_]->Pasted(context_, *covered);
    return ChangeReport(Kind::Pasted, context_.Commit(maze), covered->Width(), covered->Height());
}

// Runs `change` on a copy, and commits only if it succeeds. A quarter turn refused on a 3 × 2
// selection reports NotSquare with 3 and 2, and the document stays as it was.
ToolReport EditingTools::Transform(Kind kind, bool (*change)(MazeGrid&, const CellRect&)) {
    EndKeyboardStroke();
    const CellRect rect = context_.selection.value_or(InteriorRect);
    MazeGrid maze = context_.document.Maze();
    if (!change(maze, rect)) return {Kind::NotSquare, 0, rect.Width(), rect.Height()};
    return ChangeReport(kind, context_.Commit(maze), rect.Width(), rect.Height());
}

ToolReport EditingTools::FlipLeftRight() {
    return Transform(Kind::FlippedLeftRight, FlipEachRow);
}
ToolReport EditingTools::FlipTopBottom() {
    return Transform(Kind::FlippedTopBottom, FlipEachColumn);
}
ToolReport EditingTools::TurnHalf() {
    return Transform(Kind::TurnedHalf, TurnAround);
}
ToolReport EditingTools::TurnQuarter() {
    return Transform(Kind::TurnedQuarter, TurnRight);
}

// Draws on a copy, so the document does not change. A waiting paste hides the tool's own preview.
std::optional<MazeGrid> EditingTools::Preview() const {
    MazeGrid maze = context_.document.Maze();
    if (pasting_) {
        PasteBlock(maze, *pasting_, pasteAt_);
        return maze;
    }
    if (tools_[active_]->Preview(context_, maze)) return maze;
    return std::nullopt;
}
