#pragma once

#include <QObject>
#include <QString>
#include <string_view>
#include <vector>

#include "editor/core/MazeDocument.h"
#include "editor/core/tools/EditingTools.h"

class GridView;
class QAction;
class QToolButton;
class QWidget;
class ScreenReaderNotice;

// The row of tools under the grid, built from the tool table: a button and a key for each tool,
// the keys that work on the selection and the clipboard, and the grid's pointer and keys
// handed to the active tool. It shows what a tool would do over the picture and tells a screen
// reader what each action did, on the cell the cursor stands on.
class ToolRow : public QObject {
    Q_OBJECT
  public:
    ToolRow(QWidget* window, GridView* grid, MazeDocument& document, ScreenReaderNotice& notice);
    ~ToolRow() override;

    const EditingTools& Tools() const { return tools_; }
    // The tool named so in the tool table; its button shows it chosen, and a screen reader is
    // told its name.
    void Choose(std::string_view name);
    // The selection to the clipboard; with `cut`, its cells then turn to wall.
    void CopySelection(bool cut);
    // Shows the clipboard's block under the pointer or at the keyboard cursor, to be placed by
    // a click or Return; anything that is not a block of maze changes nothing.
    void PasteFromClipboard();
    // The last thing said to a screen reader about an action.
    const QString& LastAnnouncement() const { return announcement_; }

    // The buttons side by side from (left, top), each `height` high.
    void Place(int left, int top, int height);
    // Tab goes from `previous` through the row's buttons; returns the last of them.
    QWidget* SetTabOrderAfter(QWidget* previous);
    // What a tool would do, drawn anew over the picture as the maze now stands.
    void ShowOverlay();

  signals:
    // A tool's action (a click, a stroke, a key) is over.
    void ActionEnded();

  private:
    void MakeEditActions(QWidget* window);
    void ListenToGrid();
    // After every action of a tool: the overlay as the tools show it, and what to say.
    void AfterTool(const ToolReport& report);
    void Announce(const QString& words);
    QString DescribeCell(GridCell cell) const;
    GridCell PasteCell() const;

    GridView* grid_;
    MazeDocument& document_;
    ScreenReaderNotice& notice_;
    EditingTools tools_{document_};
    std::vector<QToolButton*> buttons_;  // in the table's order
    QAction* placePasteAction_;          // Return while a paste waits, wherever the focus is
    QString announcement_;
};
