#include "widgets/ScreenReaderNotice.h"

#include <QWidget>

#include "widgets/PartAccessible.h"

namespace {

// The notice as assistive technology sees it: a notification named by its text, placed over
// the window it belongs to.
class NoticeAccessible : public PartAccessible {
  public:
    NoticeAccessible(QWidget* window, const QString& text) : PartAccessible(window), text_(text) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : QString();
    }
    QRect rect() const override { return Owner() ? Owner()->frameGeometry() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    const QString& text_;
};

}  // namespace

ScreenReaderNotice::ScreenReaderNotice(QWidget* window) : window_(window) {}

ScreenReaderNotice::~ScreenReaderNotice() {
    if (id_) QAccessible::deleteAccessibleInterface(id_);
}

void ScreenReaderNotice::Announce(const QString& text) {
    text_ = text;
    if (!QAccessible::isActive()) return;
    if (!id_) id_ = QAccessible::registerAccessibleInterface(new NoticeAccessible(window_, text_));
    QAccessibleEvent shown(QAccessible::accessibleInterface(id_), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
