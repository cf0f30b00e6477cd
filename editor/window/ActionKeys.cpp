/*
 * Makes the window's keyboard actions and tells special keys apart. MakeButtonKey builds on
 * MakeAction and ties the action to a button. A tool key is a dynamic property of the action,
 * which reads as false where MarkAsToolKey never set it.
 */
#include "editor/window/ActionKeys.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QTimer>
#include <QVariant>
#include <QWidget>

namespace {

const char* const ToolKeyProperty = "toolKey";

}  // namespace

QAction* MakeAction(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    window->addAction(action);
    return action;
}

QAction* MakeButtonKey(QWidget* window, QAbstractButton* button, const char* name,
                       const QKeySequence& key) {
    QAction* action = MakeAction(window, name, {key});
    QObject::connect(action, &QAction::triggered, button, [button] {
        // The signal is emitted by hand below, which skips the check for a disabled button that
        // click() makes.
        if (!button->isEnabled()) return;
        button->setDown(true);
        // The button is the timer's context, so one deleted within the 100 ms is not touched.
        QTimer::singleShot(100, button, [button] { button->setDown(false); });
        emit button->clicked(button->isChecked());
    });
    return action;
}

void MarkAsToolKey(QAction* action) {
    action->setProperty(ToolKeyProperty, true);
}

bool IsToolKey(const QAction* action) {
    return action->property(ToolKeyProperty).toBool();
}

bool IsUndoOrRedo(const QKeyEvent& event) {
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
           QKeySequence(event.keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}
