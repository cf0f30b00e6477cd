#include "game/window/GamePads.h"

#include <QGuiApplication>
#include <optional>

#include "game/core/DemoRecorder.h"

GamePads::GamePads(Clock clock, QObject* parent)
    : QObject(parent), clock_(clock ? std::move(clock) : SteadyMilliseconds), pads_(this) {
    connect(&pads_, &SdlPads::Control, this, &GamePads::Control);
    connect(&pads_, &SdlPads::Pumped, this, &GamePads::RepeatHeldMoves);
    connect(&pads_, &SdlPads::Unplugged, this, [this](int pad) {
        std::erase_if(held_, [pad](const auto& held) { return held.first.first == pad; });
        emit Unplugged();
    });
}

bool GamePads::Start() {
    if (pads_.Started()) return true;
    if (!pads_.Start()) return false;
    repeat_ = KeyboardRepeat(QGuiApplication::platformName().toStdString());
    return true;
}

// As the keyboard repeats a held key: every repeat that has come due, each once, so a late pump
// gives as many as the keyboard would have sent by then.
void GamePads::RepeatHeldMoves() {
    if (held_.empty()) return;
    const std::uint64_t now = clock_();
    const auto interval = static_cast<std::uint64_t>(repeat_.interval);
    for (auto& [holder, move] : held_) {
        for (; move.nextRepeat <= now; move.nextRepeat += interval)
            emit Command(move.command);
    }
}

void GamePads::Control(int pad, PadControl control, bool down) {
    using enum PlayerCommand;
    std::optional<PlayerCommand> move;
    switch (control) {
        case PadControl::DpadUp:
        case PadControl::StickUp:
            move = StepForward;
            break;
        case PadControl::DpadDown:
        case PadControl::StickDown:
            move = StepBack;
            break;
        case PadControl::DpadLeft:
        case PadControl::StickLeft:
            move = TurnLeft;
            break;
        case PadControl::DpadRight:
        case PadControl::StickRight:
            move = TurnRight;
            break;
        case PadControl::LeftShoulder:
            move = StepLeft;
            break;
        case PadControl::RightShoulder:
            move = StepRight;
            break;
        // The window's commands act once a press, as their keys do.
        case PadControl::Start:
            if (down) emit Command(Pause);
            return;
        case PadControl::A:
            if (down) emit GameWanted();
            return;
        case PadControl::Back:
            if (down) emit MenuWanted();
            return;
        case PadControl::B:
            if (down) emit CloseWanted();
            return;
    }
    const std::pair holder(pad, control);
    if (!down) {
        held_.erase(holder);
        return;
    }
    // A move as a key press gives it: once now, and again while held.
    held_[holder] = {*move, clock_() + static_cast<std::uint64_t>(repeat_.delay)};
    emit Command(*move);
}
