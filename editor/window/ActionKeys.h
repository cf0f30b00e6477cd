#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// An action of `window` for `keys`, found by its object name `name`.
QAction* MakeAction(QWidget* window, const char* name, const QList<QKeySequence>& keys);

// The key of a button runs the button's command at once, before the next key is read (a
// button's own shortcut would click it only after its pressed look, some 100 ms later); the
// button still shows its press for that moment.
QAction* MakeButtonKey(QWidget* window, QAbstractButton* button, const char* name,
                       const QKeySequence& key);

// The keys of the tools work wherever the focus is but in the count box, which keeps its keys.
void MarkAsToolKey(QAction* action);
bool IsToolKey(const QAction* action);

// Ctrl+Z, Ctrl+Shift+Z and Ctrl+Y: undo and redo wherever the focus is.
bool IsUndoOrRedo(const QKeyEvent& event);
