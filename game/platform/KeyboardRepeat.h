#pragma once

#include <string_view>

// How a held key repeats: the first repeat after `delay`, then one every `interval`, in
// milliseconds.
struct KeyRepeat {
    int delay = 660;  // the X server's defaults, where the keyboard's own cannot be read
    int interval = 40;
};

// The keyboard's repeat as the X server applies it to the keys the game gets, so that a held
// game-pad button repeats exactly as a held key does. `platformName` is Qt's for the display
// ("xcb" on an X server); elsewhere the defaults.
KeyRepeat KeyboardRepeat(std::string_view platformName);
