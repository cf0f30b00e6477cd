#pragma once

#include <cstdint>

// SDL inside a Qt program: started only for the subsystems in use, after the window shows,
// with SDL's signal handlers off so that Ctrl+C still ends the game. False, with SDL's reason
// in one line on standard error, when the subsystem cannot start.
bool StartSdlSubsystem(std::uint32_t subsystem, const char* what);
void StopSdlSubsystem(std::uint32_t subsystem);
