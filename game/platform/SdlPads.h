#pragma once

#include <QObject>
#include <QTimer>
#include <array>
#include <map>

struct _SDL_GameController;
struct SdlCalls;

// The controls of a game pad the game reads, whatever pad SDL found: the left stick pushed past
// half way counts as a control of its own on each side.
enum class PadControl {
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    LeftShoulder,
    RightShoulder,
    Start,
    A,
    B,
    Back,
    StickUp,
    StickDown,
    StickLeft,
    StickRight,
};

// Game controllers through SDL's game controller API: any pad SDL knows, present at start or
// plugged in or out while playing, each counted once however SDL reports it. A timer pumps SDL's
// events; each press and release of a control is told with the pad's SDL instance.
class SdlPads : public QObject {
    Q_OBJECT
  public:
    explicit SdlPads(QObject* parent = nullptr);
    ~SdlPads() override;

    // Starts SDL's controller subsystem and the pump; false (told on standard error) when it
    // cannot start.
    bool Start();
    // Tells what SDL has seen since the last call, then Pumped.
    void Pump();
    bool Started() const { return sdl_ != nullptr; }
    int Count() const { return static_cast<int>(pads_.size()); }

  signals:
    void Control(int pad, PadControl control, bool down);
    void Unplugged(int pad);
    void Pumped();

  private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        std::array<int, 2> stick{};  // left stick x and y: -1, 0 or 1 past half way
    };
    void Added(int deviceIndex);
    void Removed(int instance);
    void Button(int instance, int button, bool down);
    void Axis(int instance, Pad& pad, int axis, int value);

    const SdlCalls* sdl_ = nullptr;  // once started
    std::map<int, Pad> pads_;        // by SDL's instance id
    QTimer pump_;
};
