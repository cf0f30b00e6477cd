/*
 * Turns mouse and keyboard input into changes of the document, according to the chosen tool. The
 * pen writes into the document as it goes, between StartStroke and EndStroke or CancelStroke; the
 * other drawing tools, pastes and transforms work on a copy of the maze and hand it over whole.
 * Input that is still open lives in drag_, marked_ (the first of two keyboard corners) or
 * pasting_, and Preview draws it on a copy without touching the document.
 */
#include "editor/core/EditingTools.h"

#include <algorithm>
#include <utility>

namespace {

using Kind = ToolReport::Kind;

GridCell ClampToInterior(GridCell cell) {
    return {std::clamp(cell.x, FirstInteriorColumn, LastInteriorColumn),
            std::clamp(cell.y, FirstInteriorRow, LastInteriorRow)};
}

int CellsDiffering(const MazeGrid& a, const MazeGrid& b) {
    int count = 0;
    for (int i = 0; i < GridBytes; ++i)
        count += a.bytes[i] != b.bytes[i];
    return count;
}

// These wrappers give the four operations the one signature Transform takes. Flips and the half
// turn work on any rectangle, so they report success.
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

// Only the pen has already changed the document, so only its stroke has to be cancelled. The
// callers end a keyboard stroke first, which keeps its cells; a drag still found here is thrown
// away.
void EditingTools::DropAll() {
    if (drag_ && tool_ == Tool::Pen) document_.CancelStroke();
    drag_.reset();
    marked_.reset();
    pasting_.reset();
}

void EditingTools::Choose(Tool tool) {
    EndKeyboardStroke();
    // Must run while tool_ still names the old tool, since DropAll uses it to tell whether a pen
    // stroke is open.
    DropAll();
    if (tool != Tool::Select) {
        selection_.reset();
        selectionAnchor_.reset();
    }
    tool_ = tool;
}

int EditingTools::Commit(const MazeGrid& after) {
    // Counted before the replacement, while the document still holds the old maze to compare with.
    const int changed = CellsDiffering(document_.Maze(), after);
    document_.ReplaceMaze(after);
    return changed;
}

ToolReport EditingTools::Changed(Kind kind, int cells, int width, int height) const {
    // A copy changes no cell and still counts as done; any other kind with 0 cells becomes
    // Unchanged.
    return {cells > 0 || kind == Kind::Copied ? kind : Kind::Unchanged, cells, width, height};
}

ToolReport EditingTools::FillAt(GridCell cell) {
    MazeGrid maze = document_.Maze();
    const int filled = FloodFill(maze, cell);
    document_.ReplaceMaze(maze);
    return Changed(Kind::Filled, filled);
}

ToolReport EditingTools::Press(GridCell cell, bool shift) {
    EndKeyboardStroke();
    marked_.reset();
    // Comes before the interior check, so a block can be put down with its corner on the border.
    if (pasting_) {
        pasteAt_ = cell;
        return PlacePaste();
    }
    if (!IsInteriorCell(cell)) return {};
    // Read once, before anything is painted, and kept for the whole drag, so a stroke crossing its
    // own path does not flip cells back.
    const bool open = KindAfterToggle(document_.Maze(), cell);
    switch (tool_) {
        case Tool::Pen:
            document_.StartStroke();
            document_.PaintDuringStroke(cell, open);
            break;
        case Tool::Fill:
            return FillAt(cell);
        case Tool::Select:
            selection_ = CellRect::Spanning(cell, cell);
            selectionAnchor_ = cell;
            break;
        case Tool::Line:
        case Tool::Rectangle:
            break;
    }
    drag_ = Drag{cell, cell, open, shift};
    return {};
}

// Keeps the hovered cell for the fill preview and lets a pending paste follow the pointer, then
// extends the drag if there is one. Shift is read anew on each move, so a room can switch its
// filling midway.
void EditingTools::MoveTo(GridCell cell, bool shift) {
    hover_ = cell;
    if (pasting_) pasteAt_ = cell;
    if (!drag_) return;
    drag_->filled = shift;
    if (tool_ == Tool::Pen) {
        // Every cell between the last sample and this one, so that a fast stroke leaves no gap.
        ForEachLineCell(drag_->end, cell,
                        [&](GridCell at) { document_.PaintDuringStroke(at, drag_->open); });
        // The pen keeps the cell as it came, unclamped, so the next segment starts where the
        // pointer really was.
        drag_->end = cell;
        return;
    }
    drag_->end = ClampToInterior(cell);
    if (tool_ == Tool::Select) selection_ = CellRect::Spanning(drag_->start, drag_->end);
}

// Shared by Preview and FinishDrag, so the result matches what was shown. For the other tools it
// draws nothing.
void EditingTools::DrawDrag(MazeGrid& maze, const Drag& drag) const {
    if (tool_ == Tool::Line)
        DrawLine(maze, drag.start, drag.end, drag.open);
    else if (tool_ == Tool::Rectangle)
        DrawRoom(maze, CellRect::Spanning(drag.start, drag.end), drag.filled);
}

ToolReport EditingTools::FinishDrag(const Drag& drag) {
    // The cells are already in the document; ending the stroke only closes it and gives the count.
    if (tool_ == Tool::Pen) return Changed(Kind::Painted, document_.EndStroke());
    if (tool_ == Tool::Select) {
        selection_ = CellRect::Spanning(drag.start, drag.end);
        return {Kind::Selected, 0, selection_->Width(), selection_->Height()};
    }
    MazeGrid maze = document_.Maze();
    DrawDrag(maze, drag);
    return Changed(Kind::Painted, Commit(maze));
}

// Without a cell the drag finishes with the end and the Shift state of its last move.
ToolReport EditingTools::Release(std::optional<GridCell> cell, bool shift) {
    if (!drag_) return {};
    Drag drag = *drag_;
    // Cleared before finishing, so that no drag is left open whichever way the function returns;
    // the work goes on with the copy.
    drag_.reset();
    // A stroke reaches the cell let go over; outside the grid a line or a room ends where its
    // preview last stood.
    if (cell && tool_ == Tool::Pen)
        ForEachLineCell(drag.end, *cell,
                        [&](GridCell at) { document_.PaintDuringStroke(at, drag.open); });
    else if (cell)
        drag.end = ClampToInterior(*cell);
    if (cell) drag.filled = shift;
    return FinishDrag(drag);
}

void EditingTools::Leave() {
    hover_.reset();
}

// Takes back one layer a call: first an open drag, mark or paste, then the fill preview, then the
// selection. With a selection and a pending paste, the first call drops the paste and the second
// the selection. Cells of a keyboard stroke are kept, as it is ended rather than cancelled.
ToolReport EditingTools::Cancel() {
    EndKeyboardStroke();
    if (drag_ || marked_ || pasting_) {
        DropAll();
        return {Kind::Dropped};
    }
    if (tool_ == Tool::Fill && hover_) {
        hover_.reset();
        return {Kind::Dropped};
    }
    if (selection_) {
        selection_.reset();
        selectionAnchor_.reset();
        return {Kind::Dropped};
    }
    return {};
}

void EditingTools::CursorAt(GridCell cell) {
    cursor_ = cell;
    if (pasting_) pasteAt_ = cell;
}

// A cursor step with Shift held. With the select tool it stretches the selection from a fixed
// anchor: steps from column 3 to 4 and on to 5 give widths 2 and 3. With any other tool it paints
// a freehand stroke.
ToolReport EditingTools::ShiftStep(GridCell from, GridCell to) {
    cursor_ = to;
    if (pasting_) pasteAt_ = to;
    if (tool_ == Tool::Select) {
        // An anchor left by a press or a paste is kept, so the keyboard continues that selection;
        // otherwise the cell being left becomes the anchor.
        if (!selectionAnchor_ || !selection_) selectionAnchor_ = from;
        selection_ = CellRect::Spanning(*selectionAnchor_, to);
        return {Kind::Selected, 0, selection_->Width(), selection_->Height()};
    }
    if (!keyboardStroke_) {
        keyboardStroke_ = true;
        marked_.reset();
        // The kind comes from the starting cell before it is painted and then holds until
        // EndKeyboardStroke.
        drag_ = Drag{from, from, KindAfterToggle(document_.Maze(), from)};
        document_.StartStroke();
        document_.PaintDuringStroke(from, drag_->open);
    }
    ForEachLineCell(from, to, [&](GridCell at) { document_.PaintDuringStroke(at, drag_->open); });
    drag_->end = to;
    return {};
}

// Without a keyboard stroke it does nothing, so other actions can call it first. They need to: the
// stroke must be closed before the document is changed another way.
ToolReport EditingTools::EndKeyboardStroke() {
    if (!keyboardStroke_) return {};
    keyboardStroke_ = false;
    drag_.reset();
    return Changed(Kind::Painted, document_.EndStroke());
}

// Does from the keyboard what a click or a drag does with the mouse. Pen, fill and select act at
// once; line and rectangle take two calls, the first marking a corner and the second drawing.
ToolReport EditingTools::ApplyAt(GridCell cell, bool shift) {
    EndKeyboardStroke();
    cursor_ = cell;
    if (pasting_) {
        pasteAt_ = cell;
        return PlacePaste();
    }
    if (!IsInteriorCell(cell)) return {};
    switch (tool_) {
        case Tool::Pen: {
            MazeGrid maze = document_.Maze();
            ::ToggleCell(maze, cell);
            return Changed(Kind::Painted, Commit(maze));
        }
        case Tool::Fill:
            return FillAt(cell);
        case Tool::Select:
            selection_ = CellRect::Spanning(cell, cell);
            selectionAnchor_ = cell;
            return {Kind::Selected, 0, 1, 1};
        case Tool::Line:
        case Tool::Rectangle:
            break;
    }
    // With the rectangle tool, calls at (2, 2) and then (5, 4) draw the room spanning these two
    // cells. The Shift state of the second call decides the filling.
    if (!marked_) {
        marked_ = Drag{cell, cell, KindAfterToggle(document_.Maze(), cell), shift};
        return {Kind::StartMarked};
    }
    Drag drag = *marked_;
    marked_.reset();
    drag.end = cell;
    drag.filled = shift;
    return FinishDrag(drag);
}

// With no selection the result is empty and `report` is left as it was.
std::optional<CellBlock> EditingTools::Copy(ToolReport& report) const {
    if (!selection_) return std::nullopt;
    report = {Kind::Copied, 0, selection_->Width(), selection_->Height()};
    return CopyBlock(document_.Maze(), *selection_);
}

std::optional<CellBlock> EditingTools::Cut(ToolReport& report) {
    if (!selection_) return std::nullopt;
    // Copied before WallIn overwrites the cells.
    CellBlock block = CopyBlock(document_.Maze(), *selection_);
    MazeGrid maze = document_.Maze();
    WallIn(maze, *selection_);
    // Said as a cut even when every cell was wall already: the block went to the clipboard.
    report = {Kind::Cut, Commit(maze), selection_->Width(), selection_->Height()};
    return block;
}

ToolReport EditingTools::DeleteSelection() {
    if (!selection_) return {};
    MazeGrid maze = document_.Maze();
    WallIn(maze, *selection_);
    return Changed(Kind::Walled, Commit(maze));
}

// Replaces a paste already pending. An unfinished mouse drag is dropped, not committed, so the
// paste starts from the maze as it was before the drag.
void EditingTools::StartPaste(CellBlock block, GridCell at) {
    EndKeyboardStroke();
    if (drag_) DropAll();
    marked_.reset();
    pasting_ = std::move(block);
    pasteAt_ = at;
}

ToolReport EditingTools::PlacePaste() {
    if (!pasting_) return {};
    const CellBlock block = std::move(*pasting_);
    // The paste ends here even if the block turns out to cover nothing.
    pasting_.reset();
    MazeGrid maze = document_.Maze();
    const auto covered = PasteBlock(maze, block, pasteAt_);
    if (!covered) return {Kind::Unchanged};
    // The block put down is the selection, to move or flip next.
    if (tool_ == Tool::Select) {
        selection_ = covered;
        // The top left corner is the anchor, so later Shift steps stretch the selection from
        // there.
        selectionAnchor_ = GridCell{covered->left, covered->top};
    }
    return Changed(Kind::Pasted, Commit(maze), covered->Width(), covered->Height());
}

// Works on the selection, or on the whole interior when there is none. `change` gets a copy, so
// when it refuses a rectangle that is not square the document stays untouched.
ToolReport EditingTools::Transform(Kind kind, bool (*change)(MazeGrid&, const CellRect&)) {
    EndKeyboardStroke();
    const CellRect rect = selection_.value_or(InteriorRect);
    MazeGrid maze = document_.Maze();
    if (!change(maze, rect)) return {Kind::NotSquare, 0, rect.Width(), rect.Height()};
    return Changed(kind, Commit(maze), rect.Width(), rect.Height());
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

// The maze as it would look if the open action were finished now, or nothing if there is none to
// show. A pending paste wins over a drag, since the next press would place it. Pen strokes need no
// preview because they are in the document already.
std::optional<MazeGrid> EditingTools::Preview() const {
    MazeGrid maze = document_.Maze();
    if (pasting_) {
        PasteBlock(maze, *pasting_, pasteAt_);
        return maze;
    }
    if (drag_ && (tool_ == Tool::Line || tool_ == Tool::Rectangle)) {
        DrawDrag(maze, *drag_);
        return maze;
    }
    if (marked_) {
        Drag drag = *marked_;
        // The mark holds only the first corner; the second follows the cursor.
        drag.end = cursor_;
        DrawDrag(maze, drag);
        return maze;
    }
    // Shown only over interior cells, the ones where a press would fill.
    if (tool_ == Tool::Fill && hover_ && !drag_ && IsInteriorCell(*hover_)) {
        FloodFill(maze, *hover_);
        return maze;
    }
    return std::nullopt;
}
