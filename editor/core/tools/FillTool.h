#pragma once

#include "editor/core/tools/EditingTool.h"

// A click turns the area of the clicked cell's kind that touches it across sides into the other
// kind; hovering shows what it would change.
class FillTool : public EditingTool {
  public:
    ToolReport Press(ToolContext& context, GridCell cell, bool shift) override;
    ToolReport Apply(ToolContext& context, GridCell cell, bool shift) override;
    bool Dismiss(ToolContext& context) override;
    bool Preview(const ToolContext& context, MazeGrid& maze) const override;
};
