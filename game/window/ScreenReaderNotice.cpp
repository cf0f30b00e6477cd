/*
 * Speaks short texts through a screen reader by way of an accessible object that has no widget of
 * its own. Each announcement stores its text first, then sends a show event for the one registered
 * object, whose name is read from that stored text.
 */
#include "game/window/ScreenReaderNotice.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// The notice as assistive technology sees it: a notification named by its text, placed over
// the window it belongs to.
class NoticeAccessible : public QAccessibleInterface {
  public:
    NoticeAccessible(QWidget* window, const QString& text) : window_(window), text_(text) {}

    bool isValid() const override { return window_ != nullptr; }
    // No QObject stands behind the notice, so it is registered by hand and found again by its id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return window_ ? window_->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return window_ ? QAccessible::queryAccessibleInterface(window_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return window_ ? window_->frameGeometry() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    // Becomes null when the window is destroyed; isValid then turns false and the other calls give
    // empty answers.
    QPointer<QWidget> window_;
    // A reference to the owner's string, so a new text needs no new object. The owner must outlive
    // this interface.
    const QString& text_;
};

}  // namespace

ScreenReaderNotice::ScreenReaderNotice(QWidget* window) : window_(window) {}

ScreenReaderNotice::~ScreenReaderNotice() {
    // Runs while text_ still exists, which the interface refers to. An id of zero means that
    // nothing was ever registered.
    if (id_) QAccessible::deleteAccessibleInterface(id_);
}

void ScreenReaderNotice::Announce(const QString& text) {
    text_ = text;
    if (!QAccessible::isActive()) return;
    if (!id_) id_ = QAccessible::registerAccessibleInterface(new NoticeAccessible(window_, text_));
    QAccessibleEvent shown(QAccessible::accessibleInterface(id_), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
