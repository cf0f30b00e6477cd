#include "game/window/GamePads.h"

#include "game/window/SdlSubsystems.h"

namespace {

// Often enough that a press is handled well within a player tick of 200 ms.
constexpr int PumpMilliseconds = 10;
constexpr int HalfWay = 16384;

}  // namespace

GamePads::GamePads(QObject* parent) : QObject(parent) {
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
                if (pads_.contains(event.cbutton.which)) Button(event.cbutton.button);
                break;
            case SDL_CONTROLLERAXISMOTION:
                Axis(event.caxis.which, event.caxis.axis, event.caxis.value);
                break;
            default:
                break;
        }
    }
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
    pads_.erase(pad);
    emit Unplugged();
}

void GamePads::Button(int button) {
    using enum PlayerCommand;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            emit Command(StepForward);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            emit Command(StepBack);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            emit Command(TurnLeft);
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            emit Command(TurnRight);
            break;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            emit Command(StepLeft);
            break;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            emit Command(StepRight);
            break;
        case SDL_CONTROLLER_BUTTON_START:
            emit Command(Pause);
            break;
        case SDL_CONTROLLER_BUTTON_A:
            emit GameWanted();
            break;
        case SDL_CONTROLLER_BUTTON_BACK:
            emit MenuWanted();
            break;
        default:
            break;
    }
}

// The stick acts once as it passes half way, as a key press would, and again only after it
// has come back.
void GamePads::Axis(int instance, int axis, int value) {
    const auto found = pads_.find(instance);
    if (found == pads_.end()) return;
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const int side = value <= -HalfWay ? -1 : value >= HalfWay ? 1 : 0;
    int& was = found->second.stick[axis == SDL_CONTROLLER_AXIS_LEFTY];
    if (side == was) return;
    was = side;
    if (side == 0) return;
    using enum PlayerCommand;
    if (axis == SDL_CONTROLLER_AXIS_LEFTX)
        emit Command(side < 0 ? TurnLeft : TurnRight);
    else
        emit Command(side < 0 ? StepForward : StepBack);
}
