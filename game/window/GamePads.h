#pragma once

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "game/platform/KeyboardRepeat.h"
#include "game/platform/SdlPads.h"
#include "game/session/PlayerCommand.h"

// Game controllers as a source of the player's commands. The D-pad and the left stick (past half
// way) step and turn as the number pad's 8, 2, 4 and 6, the shoulder buttons step sideways as 1
// and 3, Start pauses and resumes, A asks for a game and Back for the first menu, B to close a
// menu (the window moves through its menus with the D-pad while one is open). A move held
// repeats as a held key of the keyboard does, on the keyboard's delay and interval.
class GamePads : public QObject {
    Q_OBJECT
  public:
    // `clock` (milliseconds; the steady clock when empty) times the repeats of held moves.
    using Clock = std::function<std::uint64_t()>;
    explicit GamePads(Clock clock = {}, QObject* parent = nullptr);

    // Starts reading the pads; false (told on standard error) when SDL cannot start.
    bool Start();
    // Handles what the pads did since the last call and the repeats come due; the pump's timer
    // calls it.
    void Pump() { pads_.Pump(); }
    bool Started() const { return pads_.Started(); }
    int Count() const { return pads_.Count(); }
    const KeyRepeat& Repeat() const { return repeat_; }

  signals:
    void Command(PlayerCommand command);
    void GameWanted();   // A
    void MenuWanted();   // Back
    void CloseWanted();  // B
    void Unplugged();

  private:
    struct HeldMove {
        PlayerCommand command;
        std::uint64_t nextRepeat;  // on the clock
    };

    void Control(int pad, PadControl control, bool down);
    void RepeatHeldMoves();

    Clock clock_;
    KeyRepeat repeat_;
    SdlPads pads_;
    // The moves held, by the pad and the control that holds them.
    std::map<std::pair<int, PadControl>, HeldMove> held_;
};
