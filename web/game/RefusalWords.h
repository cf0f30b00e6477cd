#pragma once

#include <string>

#include "mapfile/MapPlayability.h"

// Why the game cannot play a map, in the words the desktop's English boxes use.
std::string RefusalWords(const MapRefusal& refusal);
