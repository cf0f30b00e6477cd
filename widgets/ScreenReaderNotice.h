#pragma once

#include <QAccessible>
#include <QString>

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
    QAccessible::Id id_ = 0;  // registered at the first notice
};
