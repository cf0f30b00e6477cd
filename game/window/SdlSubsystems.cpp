/*
 * Starts and stops single SDL subsystems beside Qt. The signal hint and the ALSA handler are set
 * before the start, since they must already hold while SDL initialises.
 */
#include "game/window/SdlSubsystems.h"

#include <SDL.h>

#include <dlfcn.h>

#include <cstdio>

namespace {

void SaysNothing(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its own lines on standard error when there is no sound card; the game says one.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // RTLD_NOLOAD gives a handle only if the library is already in the process; dlclose then gives
    // back just that reference.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&SaysNothing);
    dlclose(alsa);
}

}  // namespace

bool StartSdlSubsystem(std::uint32_t subsystem, const char* what) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (subsystem & SDL_INIT_AUDIO) QuietenAlsa();
    if (SDL_InitSubSystem(subsystem) == 0) return true;
    std::fprintf(stderr, "mazegame: %s: %s\n", what, SDL_GetError());
    return false;
}

void StopSdlSubsystem(std::uint32_t subsystem) {
    SDL_QuitSubSystem(subsystem);
    // SDL as a whole ends only once no subsystem is left running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}
