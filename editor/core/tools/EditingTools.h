#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "editor/core/tools/EditingTool.h"
#include "editor/core/tools/ToolContext.h"

// The tools of the row over a document, one of them active, made from the tool table, and what
// works whatever the tool: a paste waiting to be placed, the selection's copy, cut and delete,
// the flips and turns. The window forwards the pointer and the keys as cells.
class EditingTools {
  public:
    explicit EditingTools(MazeDocument& document);
    ~EditingTools();

    // The name of the active tool, as the table gives it ("pen" at the start).
    std::string_view Active() const;
    // Ends or drops whatever the tool was doing; another tool drops the selection. A name that
    // is no tool's changes nothing.
    void Choose(std::string_view name);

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

    std::optional<CellRect> Selection() const { return context_.selection; }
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
    ToolReport Transform(ToolReport::Kind kind, bool (*change)(MazeGrid&, const CellRect&));
    // Drops the active tool's action and a waiting paste; returns whether there was either.
    bool DropAll();

    ToolContext context_;
    std::vector<std::unique_ptr<EditingTool>> tools_;  // in the table's order
    std::size_t active_ = 0;
    std::optional<CellBlock> pasting_;
    GridCell pasteAt_{0, 0};
};
