#include "game/window/SdlSubsystems.h"

#include <SDL.h>

#include <cstdio>

bool StartSdlSubsystem(std::uint32_t subsystem, const char* what) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(subsystem) == 0) return true;
    std::fprintf(stderr, "mazegame: %s: %s\n", what, SDL_GetError());
    return false;
}

void StopSdlSubsystem(std::uint32_t subsystem) {
    SDL_QuitSubSystem(subsystem);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}
