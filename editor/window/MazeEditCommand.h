#pragma once

#include <QUndoCommand>

#include "editor/window/EditorWindow.h"

// One step of the editor's history: the maze and the count before and after it. Steps of the
// count alone merge, so typing or spinning to a number is one step.
class MazeEditCommand : public QUndoCommand {
  public:
    MazeEditCommand(EditorWindow& window, const EditorWindow::Snapshot& before,
                    const EditorWindow::Snapshot& after, const QString& text);

    void undo() override;
    void redo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

  private:
    EditorWindow& window_;
    EditorWindow::Snapshot before_, after_;
};
