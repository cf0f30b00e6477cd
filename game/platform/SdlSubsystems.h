#pragma once

#include <cstdint>

#include "game/platform/SdlLibrary.h"

// SDL inside a Qt program: started only for the subsystems in use, after the window shows,
// with SDL's signal handlers off so that Ctrl+C still ends the game. Null when the subsystem
// cannot start, told in one line on standard error with SDL's reason; an SDL that cannot be
// loaded at all is told only when `tellMissing` (the player asked for sound, not merely for
// the pads every game looks for).
const SdlCalls* StartSdlSubsystem(std::uint32_t subsystem, const char* what, bool tellMissing,
                                  SdlLibrary& library = GameSdl());
void StopSdlSubsystem(const SdlCalls& sdl, std::uint32_t subsystem);
