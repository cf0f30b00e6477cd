#pragma once

#include <QAccessible>
#include <QString>
#include <deque>

class QWidget;

// Tells a screen reader what has just changed in a window, as a notification shown beside it
// (the game's captions, what the editor did).
// Qt 6.4 sends a window's new name to AT-SPI without its text, so Orca never speaks a new
// caption; it does speak a notification each time one is shown.
class ScreenReaderNotice {
  public:
    explicit ScreenReaderNotice(QWidget* window);
    ~ScreenReaderNotice();
    ScreenReaderNotice(const ScreenReaderNotice&) = delete;
    ScreenReaderNotice& operator=(const ScreenReaderNotice&) = delete;

    // Shows `text` to assistive technology; nothing when none listens.
    void Announce(const QString& text);
    const QString& LastText() const { return text_; }

  private:
    QWidget* window_;
    QString text_;
    // Each notice is an object of its own with its own words, since a screen reader reads them
    // when it gets to the event, perhaps after the next notice; the last few are kept for it.
    std::deque<QAccessible::Id> recent_;
};
