#pragma once

#include "editor/core/tools/EditingTool.h"

// Drag a rectangle, or grow it with Shift+arrows: the selection that copy, cut, delete, the
// flips and the turns work on. A block pasted becomes the selection.
class SelectTool : public EditingTool {
  public:
    ToolReport Press(ToolContext& context, GridCell cell, bool shift) override;
    void Move(ToolContext& context, GridCell cell, bool shift) override;
    ToolReport Release(ToolContext& context, std::optional<GridCell> cell, bool shift) override;
    ToolReport Apply(ToolContext& context, GridCell cell, bool shift) override;
    ToolReport ShiftStep(ToolContext& context, GridCell from, GridCell to) override;
    bool Drop(ToolContext& context) override;
    bool Dismiss(ToolContext& context) override;
    void Pasted(ToolContext& context, const CellRect& covered) override;
    bool Preview(const ToolContext&, MazeGrid&) const override { return false; }

  private:
    ToolReport SelectFrom(ToolContext& context, GridCell start, GridCell end) const;

    std::optional<GridCell> dragStart_;  // the pointer's button held
    GridCell dragEnd_{0, 0};
};
