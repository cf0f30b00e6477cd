#pragma once

#include <optional>

#include "editor/core/GridTools.h"
#include "editor/core/MazeDocument.h"

// The tools a maker draws with. One is active at a time.
enum class Tool { Pen, Line, Rectangle, Fill, Select };

// What an action did, for whoever tells the user (a screen reader hears it).
struct ToolReport {
    enum class Kind {
        Nothing,    // no action ended here
        Unchanged,  // an action ended and changed no cell
        Painted,    // a stroke, a line, a room or a toggle: `cells` changed
        Filled,     // `cells` filled
        Walled,     // the selection's `cells` turned to wall
        Copied,     // a block of width × height
        Cut,        // a block of width × height copied, `cells` of it turned to wall
        Pasted,     // a block of width × height put down (cut at the border), `cells` changed
        FlippedLeftRight,
        FlippedTopBottom,
        TurnedHalf,
        TurnedQuarter,
        NotSquare,    // a quarter turn asked of a selection that is not square
        Selected,     // the selection is width × height
        StartMarked,  // the first end of a line or a room, from the keyboard
        Dropped,      // Esc dropped a preview, a drag or a selection
    };
    Kind kind = Kind::Nothing;
    int cells = 0;
    int width = 0, height = 0;
    bool operator==(const ToolReport&) const = default;
};

// The editing tools over a document: the window forwards the pointer and the keys as cells,
// the tools change the document (each action one step of its history, none when nothing
// changed) and say what a preview would change. Cells outside the border ring never change.
class EditingTools {
  public:
    explicit EditingTools(MazeDocument& document) : document_(document) {}

    Tool Active() const { return tool_; }
    // Ends or drops whatever the tool was doing; leaving Select drops the selection.
    void Choose(Tool tool);

    // The pointer, in cells; a cell may lie outside the grid.
    ToolReport Press(GridCell cell, bool shift);
    // The pointer moved to `cell`, the button held or not.
    void MoveTo(GridCell cell, bool shift);
    // The button released over `cell`, or outside the grid (or the grab lost): nothing.
    ToolReport Release(std::optional<GridCell> cell, bool shift);
    // The pointer left the grid: a fill's preview goes.
    void Leave();
    // Esc: drops a preview, a drag, a paste not yet placed, a marked start, else the selection.
    ToolReport Cancel();

    // The keyboard cursor stands on `cell`.
    void CursorAt(GridCell cell);
    // Shift+arrow moved the cursor: a stroke paints the cells it passes (Select: the selection
    // grows from where the cursor was).
    ToolReport ShiftStep(GridCell from, GridCell to);
    // Shift let go, or any other key: the keyboard's stroke is one step.
    ToolReport EndKeyboardStroke();
    // Return or Space on the cursor's cell.
    ToolReport ApplyAt(GridCell cell, bool shift);

    std::optional<CellRect> Selection() const { return selection_; }
    std::optional<CellBlock> Copy(ToolReport& report) const;
    std::optional<CellBlock> Cut(ToolReport& report);
    ToolReport DeleteSelection();
    // Shows `block` with its top-left cell at `at` until PlacePaste or Cancel.
    void StartPaste(CellBlock block, GridCell at);
    bool Pasting() const { return pasting_.has_value(); }
    ToolReport PlacePaste();

    // On the selection, or on the whole interior when there is none.
    ToolReport FlipLeftRight();
    ToolReport FlipTopBottom();
    ToolReport TurnHalf();
    ToolReport TurnQuarter();

    // The maze as the action under way would leave it; nothing when no action shows one.
    std::optional<MazeGrid> Preview() const;

  private:
    struct Drag {
        GridCell start, end;
        bool open = false;  // the kind a stroke or a line paints
        bool filled = false;
    };
    // Makes `after` one step; returns how many cells it changed.
    int Commit(const MazeGrid& after);
    ToolReport Changed(ToolReport::Kind kind, int cells, int width = 0, int height = 0) const;
    ToolReport Transform(ToolReport::Kind kind, bool (*change)(MazeGrid&, const CellRect&));
    ToolReport FinishDrag(const Drag& drag);
    ToolReport FillAt(GridCell cell);
    void DrawDrag(MazeGrid& maze, const Drag& drag) const;
    void DropAll();

    MazeDocument& document_;
    Tool tool_ = Tool::Pen;
    std::optional<Drag> drag_;    // the pointer's button held
    std::optional<Drag> marked_;  // a line's or room's first end, marked from the keyboard
    bool keyboardStroke_ = false;
    std::optional<GridCell> hover_;  // the pointer's cell over the grid
    GridCell cursor_{FirstInteriorColumn, FirstInteriorRow};
    std::optional<CellRect> selection_;
    std::optional<GridCell> selectionAnchor_;
    std::optional<CellBlock> pasting_;
    GridCell pasteAt_{0, 0};
};
