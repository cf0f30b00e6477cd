#include "game/window/PadMenus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

bool PadMenus::Open() const {
    return QApplication::activePopupWidget() || bar_.activeAction();
}

void PadMenus::Key(int key) {
    // The open menu takes the keys; with none open, the bar with its highlighted item.
    QWidget* target = QApplication::activePopupWidget();
    if (!target) target = &bar_;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

bool PadMenus::Take(PlayerCommand command) {
    if (!Open()) return false;
    switch (command) {
        case PlayerCommand::StepForward:
            Key(Qt::Key_Up);
            return true;
        case PlayerCommand::StepBack:
            Key(Qt::Key_Down);
            return true;
        case PlayerCommand::TurnLeft:
            Key(Qt::Key_Left);
            return true;
        case PlayerCommand::TurnRight:
            Key(Qt::Key_Right);
            return true;
        // Start leaves the menus for the game it resumes.
        case PlayerCommand::Pause:
            Close();
            return false;
        default:
            return true;
    }
}

bool PadMenus::Choose() {
    if (!Open()) return false;
    Key(Qt::Key_Return);
    return true;
}

bool PadMenus::Close() {
    if (!Open()) return false;
    // Esc closes one menu at a time, then leaves the bar; a few suffice for a submenu's depth.
    for (int i = 0; i < 4 && Open(); ++i)
        Key(Qt::Key_Escape);
    return true;
}
