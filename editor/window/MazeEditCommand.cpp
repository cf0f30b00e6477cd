/*
 * Undoes and redoes by handing the window a whole snapshot, whatever edit the step was.
 */
#include "editor/window/MazeEditCommand.h"

namespace {

constexpr int CountOnlyId = 1;

}  // namespace

MazeEditCommand::MazeEditCommand(EditorWindow& window, const EditorWindow::Snapshot& before,
                                 const EditorWindow::Snapshot& after, const QString& text)
    : QUndoCommand(text), window_(window), before_(before), after_(after) {}

void MazeEditCommand::undo() {
    window_.Apply(before_);
}

void MazeEditCommand::redo() {
    window_.Apply(after_);
}

int MazeEditCommand::id() const {
    // QUndoStack never merges steps with id -1, so a step that changes the maze stays separate.
    return before_.maze == after_.maze ? CountOnlyId : -1;
}

bool MazeEditCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const MazeEditCommand*>(other);
    after_ = next->after_;
    // Count 5 to 6, then back to 5: the stack drops the merged step.
    setObsolete(before_ == after_);
    return true;
}
