#include "game/window/GamePads.h"

#include "game/core/DemoRecorder.h"
#include "game/window/SdlSubsystems.h"

namespace {

// Often enough that a press is handled well within a player tick of 200 ms.
constexpr int PumpMilliseconds = 10;
constexpr int HalfWay = 16384;

}  // namespace

GamePads::GamePads(Clock clock, QObject* parent)
    : QObject(parent), clock_(clock ? std::move(clock) : SteadyMilliseconds) {
    pump_.setObjectName(QStringLiteral("padPumpTimer"));
    connect(&pump_, &QTimer::timeout, this, &GamePads::Pump);
}

GamePads::~GamePads() {
    if (!started_) return;
    for (auto& [instance, pad] : pads_)
        sdl_->GameControllerClose(pad.controller);
    StopSdlSubsystem(*sdl_, SDL_INIT_GAMECONTROLLER);
}

bool GamePads::Start() {
    if (started_) return true;
    // Every game looks for pads: an SDL that is not installed is no more worth a line than no pad.
    sdl_ = StartSdlSubsystem(SDL_INIT_GAMECONTROLLER, "no game controllers", false);
    if (!sdl_) return false;
    started_ = true;
    repeat_ = KeyboardRepeat();
    // Pads present now arrive as added events too, at the first pump.
    pump_.start(PumpMilliseconds);
    return true;
}

void GamePads::Pump() {
    if (!sdl_) return;
    SDL_Event event;
    while (sdl_->PollEvent(&event)) {
        switch (event.type) {
            case SDL_CONTROLLERDEVICEADDED:
                Added(event.cdevice.which);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                Removed(event.cdevice.which);
                break;
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP:
                if (const auto pad = pads_.find(event.cbutton.which); pad != pads_.end())
                    Button(pad->second, event.cbutton.button,
                           event.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (const auto pad = pads_.find(event.caxis.which); pad != pads_.end())
                    Axis(pad->second, event.caxis.axis, event.caxis.value);
                break;
            default:
                break;
        }
    }
    RepeatHeldMoves();
}

void GamePads::Added(int deviceIndex) {
    const int instance = sdl_->JoystickGetDeviceInstanceID(deviceIndex);
    if (instance < 0 || pads_.contains(instance)) return;
    if (SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex))
        pads_[instance].controller = controller;
}

void GamePads::Removed(int instance) {
    const auto pad = pads_.find(instance);
    if (pad == pads_.end()) return;
    sdl_->GameControllerClose(pad->second.controller);
    pads_.erase(pad);  // and what it held
    emit Unplugged();
}

void GamePads::Move(Pad& pad, int holder, PlayerCommand command) {
    pad.held[holder] = {command, clock_() + static_cast<std::uint64_t>(repeat_.delay)};
    emit Command(command);
}

// As the keyboard repeats a held key: every repeat that has come due, each once, so a late pump
// gives as many as the keyboard would have sent by then.
void GamePads::RepeatHeldMoves() {
    if (pads_.empty()) return;
    const std::uint64_t now = clock_();
    const auto interval = static_cast<std::uint64_t>(repeat_.interval);
    for (auto& [instance, pad] : pads_) {
        for (auto& [holder, move] : pad.held) {
            for (; move.nextRepeat <= now; move.nextRepeat += interval)
                emit Command(move.command);
        }
    }
}

void GamePads::Button(Pad& pad, int button, bool down) {
    using enum PlayerCommand;
    std::optional<PlayerCommand> move;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            move = StepForward;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            move = StepBack;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            move = TurnLeft;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            move = TurnRight;
            break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            move = StepLeft;
            break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            move = StepRight;
            break;
        // The window's commands act once a press, as their keys do.
        case SDL_CONTROLLER_BUTTON_START:
            if (down) emit Command(Pause);
            return;
        case SDL_CONTROLLER_BUTTON_A:
            if (down) emit GameWanted();
            return;
        case SDL_CONTROLLER_BUTTON_BACK:
            if (down) emit MenuWanted();
            return;
        default:
            return;
    }
    if (down)
        Move(pad, button, *move);
    else
        pad.held.erase(button);
}

// The stick acts as it passes half way, as a key press would, repeats while it stays past it,
// and acts again only after it has come back.
void GamePads::Axis(Pad& pad, int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const int side = value <= -HalfWay ? -1 : value >= HalfWay ? 1 : 0;
    int& was = pad.stick[axis == SDL_CONTROLLER_AXIS_LEFTY];
    if (side == was) return;
    was = side;
    const int holder = SDL_CONTROLLER_BUTTON_MAX + axis;
    pad.held.erase(holder);
    if (side == 0) return;
    using enum PlayerCommand;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        Move(pad, holder, side < 0 ? TurnLeft : TurnRight);
    else
        Move(pad, holder, side < 0 ? StepForward : StepBack);
}
