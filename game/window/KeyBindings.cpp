#include "game/window/KeyBindings.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace {

using Match = KeyCommand::Match;
using enum PlayerCommand;

// A moving key matches its line: the number pad's only with the keypad modifier.
bool Matches(const KeyCommand& line, const QKeyEvent& event) {
    return event.key() == line.keys.key() &&
           (line.match != Match::NumberPad || event.modifiers() & Qt::KeypadModifier);
}

}  // namespace

const QList<KeyCommand> KeyTable = {
    // The number pad: digits with Num Lock on, their arrows, End and Page Down with it off.
    {Qt::Key_8, Match::NumberPad, StepForward},
    {Qt::Key_Up, Match::NumberPad, StepForward},
    {Qt::Key_2, Match::NumberPad, StepBack},
    {Qt::Key_Down, Match::NumberPad, StepBack},
    {Qt::Key_1, Match::NumberPad, StepLeft},
    {Qt::Key_End, Match::NumberPad, StepLeft},
    {Qt::Key_3, Match::NumberPad, StepRight},
    {Qt::Key_PageDown, Match::NumberPad, StepRight},
    {Qt::Key_4, Match::NumberPad, TurnLeft},
    {Qt::Key_Left, Match::NumberPad, TurnLeft},
    {Qt::Key_6, Match::NumberPad, TurnRight},
    {Qt::Key_Right, Match::NumberPad, TurnRight},
    // The arrows of the main block and, with Num Lock off, of the number pad alike.
    {Qt::Key_Up, Match::ArrowKeys, StepForward},
    {Qt::Key_Down, Match::ArrowKeys, StepBack},
    {Qt::Key_Left, Match::ArrowKeys, TurnLeft},
    {Qt::Key_Right, Match::ArrowKeys, TurnRight},
    {Qt::Key_Comma, Match::ArrowKeys, StepLeft},
    {Qt::Key_Period, Match::ArrowKeys, StepRight},
    // The window's commands.
    {Qt::Key_P, Match::Shortcut, Pause},
    {Qt::Key_Pause, Match::Shortcut, Pause},
    {Qt::CTRL | Qt::Key_N, Match::Shortcut, Start},
    {Qt::Key_F2, Match::Shortcut, Start},
    {Qt::CTRL | Qt::Key_O, Match::Shortcut, Open},
};

std::optional<PlayerCommand> KeyBindings::CommandFor(const QKeyEvent& event) const {
    // The number pad's lines come first: its arrows are the number pad's, not the arrow keys'.
    for (const KeyCommand& line : KeyTable) {
        if (line.match == Match::Shortcut || (line.match == Match::ArrowKeys && !arrowKeys))
            continue;
        if (Matches(line, event)) return line.command;
    }
    return std::nullopt;
}

QList<QKeySequence> ShortcutsFor(PlayerCommand command) {
    QList<QKeySequence> keys;
    for (const KeyCommand& line : KeyTable)
        if (line.match == Match::Shortcut && line.command == command)
            keys << QKeySequence(line.keys);
    return keys;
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
    keys += u'\n' + QCoreApplication::translate(
                        "KeyBindings", "M: 音を出す・止める\nI: 見えているものを言葉で伝える");
    keys += u'\n' + QCoreApplication::translate(
                        "KeyBindings",
                        "ゲームパッド:\n  十字キー・左スティック 前進・後退・向きを変える、"
                        "LB・RB 横へ移動\n  Start 一時停止と再開、A START、Back メニュー");
    return keys;
}
