#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// One cell's value before and after a step.
struct CellChange {
    std::uint16_t index;  // CellIndex(x, y)
    std::uint8_t before, after;
};

// One step of the editor's history: the cells it changed and the enemy number around it.
struct EditStep {
    std::vector<CellChange> cells;
    std::int8_t countBefore = 0, countAfter = 0;  // 0..30

    bool ChangesOnlyTheCount() const { return cells.empty(); }
    bool ChangesNothing() const { return cells.empty() && countBefore == countAfter; }
};

// The steps that can be undone and redone, and the step at which the work was last saved.
class EditHistory {
  public:
    // Adds a step after the current one and drops the steps that were undone. A step of the
    // count alone merges into a count step just before it, unless the work was saved between
    // them; a merged step that comes back to where it started is dropped.
    void Push(EditStep step);
    // The step to take back, or nothing; the history moves one step back.
    const EditStep* Undo();
    // The step to take again, or nothing; the history moves one step on.
    const EditStep* Redo();

    bool CanUndo() const { return current_ > 0; }
    bool CanRedo() const { return current_ < steps_.size(); }
    std::size_t Count() const { return steps_.size(); }

    // The work is clean while the history stands where it was marked.
    bool IsClean() const { return clean_ && *clean_ == current_; }
    void MarkClean() { clean_ = current_; }
    // No steps, and clean.
    void Clear();

  private:
    std::vector<EditStep> steps_;
    std::size_t current_ = 0;  // steps before this one are done
    // Where the work was saved; nothing once that point was dropped.
    std::optional<std::size_t> clean_ = 0;
};
