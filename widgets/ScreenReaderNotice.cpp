#include "widgets/ScreenReaderNotice.h"

#include <QWidget>
#include <utility>

#include "widgets/PartAccessible.h"

namespace {

// The notice as assistive technology sees it: a notification named by its text, placed over
// the window it belongs to.
class NoticeAccessible : public PartAccessible {
  public:
    NoticeAccessible(QWidget* window, QString text)
        : PartAccessible(window), text_(std::move(text)) {}

    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? text_ : QString();
    }
    QRect rect() const override { return Owner() ? Owner()->frameGeometry() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

  private:
    QString text_;
};

// Orca asks for a notice's words within milliseconds; more notices than this in that time would
// not be heard anyway.
constexpr std::size_t KeptNotices = 8;

}  // namespace

ScreenReaderNotice::ScreenReaderNotice(QWidget* window) : window_(window) {}

ScreenReaderNotice::~ScreenReaderNotice() {
    for (QAccessible::Id id : recent_)
        QAccessible::deleteAccessibleInterface(id);
}

void ScreenReaderNotice::Announce(const QString& text) {
    text_ = text;
    if (!QAccessible::isActive()) return;
    const QAccessible::Id id =
        QAccessible::registerAccessibleInterface(new NoticeAccessible(window_, text_));
    recent_.push_back(id);
    QAccessibleEvent shown(QAccessible::accessibleInterface(id), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    if (recent_.size() > KeptNotices) {
        QAccessible::deleteAccessibleInterface(recent_.front());
        recent_.pop_front();
    }
}
