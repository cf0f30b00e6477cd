#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <map>

#include "game/window/KeyboardRepeat.h"
#include "game/window/PlayerCommand.h"

struct _SDL_GameController;
struct SdlCalls;

// Game controllers through SDL's game controller API: any pad SDL knows, present at start or
// plugged in or out while playing. The D-pad and the left stick (past half way) step and turn
// as the number pad's 8, 2, 4 and 6, the shoulder buttons step sideways as 1 and 3, Start
// pauses and resumes, A asks for a game and Back for the first menu. A move held repeats as a
// held key of the keyboard does, on the keyboard's delay and interval. Each pad is counted
// once, however SDL reports it.
class GamePads : public QObject {
    Q_OBJECT
  public:
    // `clock` (milliseconds; the steady clock when empty) times the repeats of held moves.
    using Clock = std::function<std::uint64_t()>;
    explicit GamePads(Clock clock = {}, QObject* parent = nullptr);
    ~GamePads() override;

    // Starts SDL's controller subsystem and its event pump; false (told on standard error)
    // when it cannot start.
    bool Start();
    // Handles what SDL has seen since the last call and the repeats come due; the pump's timer
    // calls it.
    void Pump();
    bool Started() const { return started_; }
    int Count() const { return static_cast<int>(pads_.size()); }
    const KeyRepeat& Repeat() const { return repeat_; }

  signals:
    void Command(PlayerCommand command);
    void GameWanted();  // A
    void MenuWanted();  // Back
    void Unplugged();

  private:
    struct HeldMove {
        PlayerCommand command;
        std::uint64_t nextRepeat;  // on the clock
    };
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::array<int, 2> stick{};  // left stick x and y: -1, 0 or 1 past half way
        // The moves held, by what holds them: a button's number, or a stick's axis after them.
        std::map<int, HeldMove> held;
    };

    void Added(int deviceIndex);
    void Removed(int instance);
    void Button(Pad& pad, int button, bool down);
    void Axis(Pad& pad, int axis, int value);
    // A move as a key press gives it: once now, and again while held.
    void Move(Pad& pad, int holder, PlayerCommand command);
    void RepeatHeldMoves();

    Clock clock_;
    KeyRepeat repeat_;
    const SdlCalls* sdl_ = nullptr;  // once started
    std::map<int, Pad> pads_;        // by SDL's instance id
    QTimer pump_;
    bool started_ = false;
};
