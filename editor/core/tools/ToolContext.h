#pragma once

#include <optional>

#include "editor/core/GridTools.h"
#include "editor/core/MazeDocument.h"
#include "editor/core/tools/ToolReport.h"

// What every tool works on and shares with the others: the document, the selection, where the
// pointer and the keyboard cursor stand, and the stroke Shift+arrows paint.
class ToolContext {
  public:
    explicit ToolContext(MazeDocument& document) : document(document) {}

    // Makes `after` one step of the document's history; returns how many cells it changed.
    int Commit(const MazeGrid& after);

    // Shift+arrow from `from` to `to`: the cells the cursor passes are painted as one stroke, of
    // the kind its first cell took. A stroke started on the cell where the last one ended goes
    // on with that one's kind, so that Shift tapped between arrows paints as Shift held does.
    void StepKeyboardStroke(GridCell from, GridCell to);
    bool KeyboardStrokeRuns() const { return keyboardStroke_.has_value(); }
    // Shift let go, or any other action: the stroke is one step.
    ToolReport EndKeyboardStroke();
    // A click or a key other than Shift+arrow: the next stroke starts afresh.
    void ForgetLastKeyboardStroke() { lastKeyboardStroke_.reset(); }

    MazeDocument& document;
    std::optional<CellRect> selection;
    std::optional<GridCell> selectionAnchor;  // the corner a selection grows from
    std::optional<GridCell> hover;            // the pointer's cell over the grid
    GridCell cursor{FirstInteriorColumn, FirstInteriorRow};

  private:
    struct KeyboardStroke {
        GridCell end;
        bool open;  // the kind it paints
    };
    std::optional<KeyboardStroke> keyboardStroke_;
    std::optional<KeyboardStroke> lastKeyboardStroke_;  // the one that ended last
};
