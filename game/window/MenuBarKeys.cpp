/*
 * Catches key presses through a filter on the whole application, because an open menu is a popup
 * of its own and gets its keys directly. An arrow pressed in one of the bar's menus sets a flag
 * and still goes on to that menu. If the highlight then rests on an item without a menu, the
 * following keys are handled here instead of by their receiver. The flag falls when the mouse
 * moves over the bar or the item is left by a choice or Esc.
 */
#include "game/window/MenuBarKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>

namespace {

// The item `step` places beside `from` on the bar, around its ends, skipping hidden ones.
QAction* Neighbour(const QMenuBar& bar, QAction* from, int step) {
    const QList<QAction*> items = bar.actions();
    const qsizetype count = items.size();
    qsizetype at = items.indexOf(from);
    for (qsizetype tried = 0; tried < count; ++tried) {
        // Adding count keeps the sum from going negative: of three items, one step left of item 0
        // gives (0 - 1 + 3) % 3 = 2.
        at = (at + step + count) % count;
        if (items[at]->isVisible() && !items[at]->isSeparator()) return items[at];
    }
    return from;
}

}  // namespace

MenuBarKeys::MenuBarKeys(QMenuBar& bar) : QObject(&bar), bar_(bar) {
    qApp->installEventFilter(this);
}

MenuBarKeys::~MenuBarKeys() {
    qApp->removeEventFilter(this);
}

bool MenuBarKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched == &bar_) reachedByKeys_ = false;
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Left or Right in one of the bar's open menus: the menu moves to its neighbour itself.
    const auto* menu = qobject_cast<QMenu*>(watched);
    // Only the flag is set here. The popup is still open, so the test further down returns false
    // and the menu gets this key.
    if (menu && menu == QApplication::activePopupWidget() &&
        bar_.actions().contains(menu->menuAction()) &&
        (key == Qt::Key_Left || key == Qt::Key_Right))
        reachedByKeys_ = true;
    QAction* item = bar_.activeAction();
    const auto* widget = qobject_cast<QWidget*>(watched);
    if (!reachedByKeys_ || !item || item->menu() || QApplication::activePopupWidget() || !widget ||
        widget->window() != bar_.window())
        return false;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right: {
            QAction* next = Neighbour(bar_, item, key == Qt::Key_Left ? -1 : 1);
            bar_.setActiveAction(next);
            // As a menu reached with the arrows from another: its first item active, for Return.
            if (QMenu* opened = next->menu())
                for (QAction* first : opened->actions())
                    if (first->isVisible() && first->isEnabled() && !first->isSeparator()) {
                        opened->setActiveAction(first);
                        break;
                    }
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Down:
            // The flag and the highlight go before the trigger, so keys pressed in whatever the
            // item opens are not taken for the bar's.
            reachedByKeys_ = false;
            bar_.setActiveAction(nullptr);
            if (item->isEnabled()) item->trigger();
            return true;
        case Qt::Key_Escape:
            reachedByKeys_ = false;
            bar_.setActiveAction(nullptr);
            return true;
        default:
            return true;
    }
}
