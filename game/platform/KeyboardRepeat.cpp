#include "game/platform/KeyboardRepeat.h"

#include <dlfcn.h>

namespace {

struct XDisplay;

}  // namespace

// Read through a connection of its own: the X connection Qt keeps answers this question with
// zeros. Xlib is loaded already, by Qt's X platform; the game links none of it.
KeyRepeat KeyboardRepeat(std::string_view platformName) {
    KeyRepeat repeat;
    if (platformName != "xcb") return repeat;
    void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!xlib) return repeat;
    using Open = XDisplay* (*)(const char*);
    using Close = int (*)(XDisplay*);
    using GetRate = int (*)(XDisplay*, unsigned device, unsigned* delay, unsigned* interval);
    constexpr unsigned CoreKeyboard = 0x100;  // XkbUseCoreKbd
    const auto open = reinterpret_cast<Open>(dlsym(xlib, "XOpenDisplay"));
    const auto close = reinterpret_cast<Close>(dlsym(xlib, "XCloseDisplay"));
    const auto get = reinterpret_cast<GetRate>(dlsym(xlib, "XkbGetAutoRepeatRate"));
    if (XDisplay* display = open && close && get ? open(nullptr) : nullptr) {
        unsigned delay = 0, interval = 0;
        if (get(display, CoreKeyboard, &delay, &interval) && interval > 0) {
            repeat.delay = static_cast<int>(delay);
            repeat.interval = static_cast<int>(interval);
        }
        close(display);
    }
    dlclose(xlib);
    return repeat;
}
