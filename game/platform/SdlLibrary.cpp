/*
 * Loads a shared library on first use and fills a table of function pointers from it, all or
 * nothing. The outcome is kept, so later calls return the same table or null without loading or
 * looking anything up again.
 */
#include "game/platform/SdlLibrary.h"

#include <dlfcn.h>

namespace {

template <typename Function>
bool Find(void* library, const char* name, Function& function, std::string& failure) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    // Only the first missing name is kept as the reason; later ones do not overwrite it.
    if (!function && failure.empty()) failure = std::string("no ") + name + " in SDL";
    return function != nullptr;
}

}  // namespace

const SdlCalls* SdlLibrary::Calls() {
    // A failed first try is final: the library is not tried again, and Failure() keeps its text.
    if (tried_) return loaded_ ? &calls_ : nullptr;
    tried_ = true;
    // Never closed: SDL's threads and its own loaded libraries live as long as the process.
    void* library = dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        failure_ = why ? why : "cannot load " + fileName_;
        return nullptr;
    }
    bool found = true;
    const auto find = [&](const char* name, auto& function) {
        // Find stands before && so that it runs for each name even after one was missing; one miss
        // leaves found false for good.
        found = Find(library, name, function, failure_) && found;
    };
    find("SDL_SetHint", calls_.SetHint);
    find("SDL_InitSubSystem", calls_.InitSubSystem);
    find("SDL_QuitSubSystem", calls_.QuitSubSystem);
    find("SDL_WasInit", calls_.WasInit);
    find("SDL_Quit", calls_.Quit);
    find("SDL_GetError", calls_.GetError);
    find("SDL_OpenAudioDevice", calls_.OpenAudioDevice);
    find("SDL_CloseAudioDevice", calls_.CloseAudioDevice);
    find("SDL_PauseAudioDevice", calls_.PauseAudioDevice);
    find("SDL_LockAudioDevice", calls_.LockAudioDevice);
    find("SDL_UnlockAudioDevice", calls_.UnlockAudioDevice);
    find("SDL_PollEvent", calls_.PollEvent);
    find("SDL_JoystickGetDeviceInstanceID", calls_.JoystickGetDeviceInstanceID);
    find("SDL_GameControllerOpen", calls_.GameControllerOpen);
    find("SDL_GameControllerClose", calls_.GameControllerClose);
    loaded_ = found;
    return loaded_ ? &calls_ : nullptr;
}

SdlLibrary& GameSdl() {
    static SdlLibrary sdl("libSDL2-2.0.so.0");
    return sdl;
}
