#pragma once

#include "editor/core/tools/EditingTool.h"

// A press toggles the cell; moving with the button held paints every cell the pointer crosses
// with the kind the first cell took, shown as it goes, one step when let go.
class PenTool : public EditingTool {
  public:
    ToolReport Press(ToolContext& context, GridCell cell, bool shift) override;
    void Move(ToolContext& context, GridCell cell, bool shift) override;
    ToolReport Release(ToolContext& context, std::optional<GridCell> cell, bool shift) override;
    ToolReport Apply(ToolContext& context, GridCell cell, bool shift) override;
    bool Drop(ToolContext& context) override;
    bool Preview(const ToolContext&, MazeGrid&) const override { return false; }

  private:
    struct Stroke {
        GridCell end;
        bool open;  // the kind it paints
    };
    std::optional<Stroke> stroke_;
};
