#pragma once

#include "editor/core/tools/EditingTool.h"

// A tool drawn from one end to the other: press, drag (previewed), release; or from the
// keyboard, Return on the first end, then on the second. What it draws between them is the
// subclass's.
class TwoEndsTool : public EditingTool {
  public:
    ToolReport Press(ToolContext& context, GridCell cell, bool shift) override;
    void Move(ToolContext& context, GridCell cell, bool shift) override;
    ToolReport Release(ToolContext& context, std::optional<GridCell> cell, bool shift) override;
    ToolReport Apply(ToolContext& context, GridCell cell, bool shift) override;
    ToolReport ShiftStep(ToolContext& context, GridCell from, GridCell to) override;
    bool Drop(ToolContext& context) override;
    bool Preview(const ToolContext& context, MazeGrid& maze) const override;

  protected:
    struct Ends {
        GridCell start, end;
        bool open = false;    // the kind the start cell does not have
        bool filled = false;  // Shift held
    };
    virtual void Draw(MazeGrid& maze, const Ends& ends) const = 0;

  private:
    ToolReport Finish(ToolContext& context, const Ends& ends) const;

    std::optional<Ends> drag_;    // the pointer's button held
    std::optional<Ends> marked_;  // the first end, marked from the keyboard
};

// A straight line (across, down or diagonal) of the kind the first cell does not have.
class LineTool : public TwoEndsTool {
  protected:
    void Draw(MazeGrid& maze, const Ends& ends) const override {
        DrawLine(maze, ends.start, ends.end, ends.open);
    }
};

// A room: an outline of wall from corner to corner; with Shift held, filled.
class RectangleTool : public TwoEndsTool {
  protected:
    void Draw(MazeGrid& maze, const Ends& ends) const override {
        DrawRoom(maze, CellRect::Spanning(ends.start, ends.end), ends.filled);
    }
};
