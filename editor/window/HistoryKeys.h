#pragma once

#include <QObject>

class MazeDocument;
class QAction;
class QWidget;
class ScreenReaderNotice;

// Undo (Ctrl+Z) and redo (Ctrl+Shift+Z, Ctrl+Y) wherever the focus is, each told to a screen
// reader with what it changed back or again.
class HistoryKeys : public QObject {
    Q_OBJECT
  public:
    HistoryKeys(QWidget* window, MazeDocument& document, ScreenReaderNotice& notice);

    void Undo();
    void Redo();

  signals:
    // An undo or a redo was done (or found nothing to do).
    void Done();

  private:
    MazeDocument& document_;
    ScreenReaderNotice& notice_;
};
