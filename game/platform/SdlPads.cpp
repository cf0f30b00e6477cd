#include "game/platform/SdlPads.h"

#include "game/platform/SdlSubsystems.h"

namespace {

// Often enough that a press is handled well within a player tick of 200 ms.
constexpr int PumpMilliseconds = 10;
constexpr int HalfWay = 16384;

}  // namespace

SdlPads::SdlPads(QObject* parent) : QObject(parent) {
    pump_.setObjectName(QStringLiteral("padPumpTimer"));
    connect(&pump_, &QTimer::timeout, this, &SdlPads::Pump);
}

SdlPads::~SdlPads() {
    if (!sdl_) return;
    for (auto& [instance, pad] : pads_)
        sdl_->GameControllerClose(pad.controller);
    StopSdlSubsystem(*sdl_, SDL_INIT_GAMECONTROLLER);
}

bool SdlPads::Start() {
    if (sdl_) return true;
    // Every game looks for pads: an SDL that is not installed is no more worth a line than no pad.
    sdl_ = StartSdlSubsystem(SDL_INIT_GAMECONTROLLER, "no game controllers", false);
    if (!sdl_) return false;
    // Pads present now arrive as added events too, at the first pump.
    pump_.start(PumpMilliseconds);
    return true;
}

void SdlPads::Pump() {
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
                if (pads_.contains(event.cbutton.which))
                    Button(event.cbutton.which, event.cbutton.button,
                           event.type == SDL_CONTROLLERBUTTONDOWN);
                break;
            case SDL_CONTROLLERAXISMOTION:
                if (const auto pad = pads_.find(event.caxis.which); pad != pads_.end())
                    Axis(pad->first, pad->second, event.caxis.axis, event.caxis.value);
                break;
            default:
                break;
        }
    }
    emit Pumped();
}

void SdlPads::Added(int deviceIndex) {
    const int instance = sdl_->JoystickGetDeviceInstanceID(deviceIndex);
    if (instance < 0 || pads_.contains(instance)) return;
    if (SDL_GameController* controller = sdl_->GameControllerOpen(deviceIndex))
        pads_[instance].controller = controller;
}

void SdlPads::Removed(int instance) {
    const auto pad = pads_.find(instance);
    if (pad == pads_.end()) return;
    sdl_->GameControllerClose(pad->second.controller);
    pads_.erase(pad);
    emit Unplugged(instance);
}

void SdlPads::Button(int instance, int button, bool down) {
    using enum PadControl;
    static const std::map<int, PadControl> controls = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, DpadUp},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, DpadDown},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, DpadLeft},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, DpadRight},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, RightShoulder},
        {SDL_CONTROLLER_BUTTON_START, Start},
        {SDL_CONTROLLER_BUTTON_A, A},
        {SDL_CONTROLLER_BUTTON_B, B},
        {SDL_CONTROLLER_BUTTON_BACK, Back},
    };
    if (const auto control = controls.find(button); control != controls.end())
        emit Control(instance, control->second, down);
}

// The stick is let go on one side before it is pushed on the other: each side acts as a button
// that is down while the stick is past half way towards it.
void SdlPads::Axis(int instance, Pad& pad, int axis, int value) {
    if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
    const bool across = axis == SDL_CONTROLLER_AXIS_LEFTX;
    const int side = value <= -HalfWay ? -1 : value >= HalfWay ? 1 : 0;
    int& was = pad.stick[across ? 0 : 1];
    if (side == was) return;
    using enum PadControl;
    const auto control = [across](int towards) {
        return across ? (towards < 0 ? StickLeft : StickRight)
                      : (towards < 0 ? StickUp : StickDown);
    };
    if (was != 0) emit Control(instance, control(was), false);
    was = side;
    if (side != 0) emit Control(instance, control(side), true);
}
