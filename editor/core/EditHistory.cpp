/*
 * Keeps the history as one list and a position in it. Undo and Redo only move the position and
 * hand out the step, which the caller must apply.
 */
#include "editor/core/EditHistory.h"

void EditHistory::Push(EditStep step) {
    if (step.ChangesNothing()) return;
    if (current_ < steps_.size()) {
        steps_.resize(current_);
        if (clean_ && *clean_ > current_) clean_.reset();  // the saved state is gone for good
    }
    // Changes of 7 to 8 and 8 to 7 merge into 7 to 7, which is dropped.
    if (step.ChangesOnlyTheCount() && current_ > 0 && !IsClean() &&
        steps_.back().ChangesOnlyTheCount()) {
        EditStep& last = steps_.back();
        last.countAfter = step.countAfter;
        if (last.ChangesNothing()) {
            steps_.pop_back();
            --current_;
        }
        return;
    }
    steps_.push_back(std::move(step));
    ++current_;
}

const EditStep* EditHistory::Undo() {
    if (!CanUndo()) return nullptr;
    // Points into the vector, so it must not be kept past the next Push or Clear.
    return &steps_[--current_];
}

const EditStep* EditHistory::Redo() {
    if (!CanRedo()) return nullptr;
    return &steps_[current_++];
}

void EditHistory::Clear() {
    steps_.clear();
    current_ = 0;
    clean_ = 0;
}
