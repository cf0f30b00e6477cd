#include "editor/window/CheckLine.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>

#include "editor/core/MazeDocument.h"
#include "editor/window/ToolWords.h"
#include "widgets/ScreenReaderNotice.h"

namespace {

// The line as a screen reader reads it when Tab reaches it: named by its name and its words.
class CheckLineAccessible : public QAccessibleWidget {
  public:
    explicit CheckLineAccessible(CheckLine* line)
        : QAccessibleWidget(line, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<CheckLine*>(widget())->SpokenText();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeCheckLineAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("CheckLine") && object && object->isWidgetType())
        return new CheckLineAccessible(static_cast<CheckLine*>(object));
    return nullptr;
}

}  // namespace

CheckLine::CheckLine(QWidget* parent, const MazeDocument& document)
    : QLabel(parent),
      document_(document),
      notice_(std::make_unique<ScreenReaderNotice>(parent->window())) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(MakeCheckLineAccessible);
        return true;
    }();
    (void)factoryInstalled;
    // A name of its own, so that a new text is no new name to assistive technology: the line
    // is told when an action is over, never at each cell.
    setAccessibleName(tr("迷路の検査"));
    setObjectName(QStringLiteral("checkLabel"));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Tab stops here after the tool row, so that the line can be read again at any time.
    setFocusPolicy(Qt::TabFocus);
}

CheckLine::~CheckLine() = default;

QString CheckLine::SpokenText() const {
    return Spoken(text());
}

QString CheckLine::Spoken(const QString& words) const {
    return tr("%1：%2").arg(accessibleName(), words);
}

void CheckLine::ShowCheck(const MazeCheck& check) {
    const QString words = MazeCheckWords(check);
    if (words == text()) return;
    setText(words);
    if (!shown_) {
        // The editor's first picture is not news.
        shown_ = true;
        told_ = words;
        return;
    }
    TellSoon();
}

void CheckLine::ActionEnded() {
    if (text() != told_) TellSoon();
}

// After the events already waiting, so that what the action says (a cell's new kind, the
// cells a stroke painted) comes first.
void CheckLine::TellSoon() {
    if (tellPending_) return;
    tellPending_ = true;
    QTimer::singleShot(0, this, [this] {
        tellPending_ = false;
        Tell();
    });
}

void CheckLine::Tell() {
    // A stroke under way is told at its end.
    if (document_.InStroke() || text() == told_) return;
    told_ = text();
    notice_->Announce(Spoken(told_));
}
