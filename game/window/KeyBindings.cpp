#include "game/window/KeyBindings.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// The number pad's keys: digits with Num Lock on, their arrows, End and Page Down with it off.
std::optional<PlayerAction> NumberPadAction(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::KeypadModifier)) return std::nullopt;
    switch (event.key()) {
        case Qt::Key_8:
        case Qt::Key_Up:
            return PlayerAction::StepForward;
        case Qt::Key_2:
        case Qt::Key_Down:
            return PlayerAction::StepBack;
        case Qt::Key_1:
        case Qt::Key_End:
            return PlayerAction::StepLeft;
        case Qt::Key_3:
        case Qt::Key_PageDown:
            return PlayerAction::StepRight;
        case Qt::Key_4:
        case Qt::Key_Left:
            return PlayerAction::TurnLeft;
        case Qt::Key_6:
        case Qt::Key_Right:
            return PlayerAction::TurnRight;
        default:
            return std::nullopt;
    }
}

// The arrows of the main block and, with Num Lock off, of the number pad alike.
std::optional<PlayerAction> ArrowKeyAction(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
            return PlayerAction::StepForward;
        case Qt::Key_Down:
            return PlayerAction::StepBack;
        case Qt::Key_Left:
            return PlayerAction::TurnLeft;
        case Qt::Key_Right:
            return PlayerAction::TurnRight;
        case Qt::Key_Comma:
            return PlayerAction::StepLeft;
        case Qt::Key_Period:
            return PlayerAction::StepRight;
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<PlayerAction> KeyBindings::ActionFor(const QKeyEvent& event) const {
    if (const auto action = NumberPadAction(event)) return action;
    // A number pad digit with Num Lock on is no arrow, whatever else it is.
    if (!arrowKeys || (event.key() >= Qt::Key_0 && event.key() <= Qt::Key_9)) return std::nullopt;
    return ArrowKeyAction(event);
}

QString DescribeKeys(const KeyBindings& bindings) {
    QString keys = QCoreApplication::translate(
        "KeyBindings", "テンキー:\n  8 前進、2 後退、1・3 横へ移動、4・6 向きを変える");
    if (bindings.arrowKeys)
        keys += u'\n' + QCoreApplication::translate(
                            "KeyBindings",
                            "矢印キー:\n  ↑ 前進、↓ 後退、←・→ 向きを変える、「,」・「.」横へ移動");
    keys +=
        u'\n' + QCoreApplication::translate(
                    "KeyBindings", "P・Pause: 一時停止と再開\nF11・Alt+Enter: 全画面 (Esc で戻る)");
    keys += u'\n' + QCoreApplication::translate("KeyBindings",
                                                "Ctrl+O: LOAD_FILE\nCtrl+N・F2: START\n"
                                                "Ctrl+Q: EXIT\nF10: メニュー");
    return keys;
}
