#pragma once

#include <string>

#include "game/core/DemoFormat.h"

// Reads a demo from a plain file (no folder, pipe or device; nothing blocks, nothing huge is
// read). Throws DemoError.
Demo ReadDemoFile(const std::string& path);
// Writes beside the target, syncs and renames over it: a reader never sees half a demo.
// Throws std::system_error.
void WriteDemoFile(const std::string& path, const Demo& demo);
