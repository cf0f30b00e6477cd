/*
 * Starts and stops single SDL subsystems through the function table loaded at run time. The
 * pointer a successful start returns is what the caller uses for its SDL calls and later hands
 * back to stop the subsystem.
 */
#include "game/platform/SdlSubsystems.h"

#include <dlfcn.h>

#include <cstdio>

namespace {

void SaysNothing(const char*, int, const char*, int, const char*, ...) {}

// ALSA writes its own lines on standard error when there is no sound card; the game says one.
void QuietenAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // RTLD_NOLOAD yields a handle only if ALSA is already in the process; the dlclose below gives
    // back just that reference.
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&SaysNothing);
    dlclose(alsa);
}

}  // namespace

const SdlCalls* StartSdlSubsystem(std::uint32_t subsystem, const char* what, bool tellMissing,
                                  SdlLibrary& library) {
    const SdlCalls* sdl = library.Calls();
    if (!sdl) {
        if (tellMissing)
            std::fprintf(stderr, "mazegame: %s: %s\n", what, library.Failure().c_str());
        return nullptr;
    }
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (subsystem & SDL_INIT_AUDIO) QuietenAlsa();
    if (sdl->InitSubSystem(subsystem) == 0) return sdl;
    std::fprintf(stderr, "mazegame: %s: %s\n", what, sdl->GetError());
    return nullptr;
}

void StopSdlSubsystem(const SdlCalls& sdl, std::uint32_t subsystem) {
    sdl.QuitSubSystem(subsystem);
    // SDL as a whole is shut down only when no subsystem is left, so stopping the pads leaves
    // running sound alone.
    if (sdl.WasInit(SDL_INIT_EVERYTHING) == 0) sdl.Quit();
}
