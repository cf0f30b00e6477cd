#pragma once

#include <QLabel>
#include <QString>
#include <memory>

#include "editor/core/MazeCheck.h"

class MazeDocument;
class ScreenReaderNotice;

// The line under the grid that says what the live check finds. Tab reaches it, and a screen
// reader reads it as "Maze check" and its words; when what it says changes, the screen reader is
// told once the action is over (a stroke at its end, not at each of its cells), after what the
// action itself says.
class CheckLine : public QLabel {
    Q_OBJECT
  public:
    CheckLine(QWidget* parent, const MazeDocument& document);
    ~CheckLine() override;

    void ShowCheck(const MazeCheck& check);
    // An action ended: the line is told if it changed since it was last told.
    void ActionEnded();
    // Its name and its words, as a screen reader hears them.
    QString SpokenText() const;

  private:
    QString Spoken(const QString& words) const;
    void TellSoon();
    void Tell();

    const MazeDocument& document_;
    // Tells a screen reader the line's new words, over the window the line is in.
    std::unique_ptr<ScreenReaderNotice> notice_;
    QString told_;  // what a screen reader last heard of the line, or its first text
    bool shown_ = false;
    bool tellPending_ = false;
};
