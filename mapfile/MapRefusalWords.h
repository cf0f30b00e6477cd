#pragma once

#include <string>

#include "mapfile/MapPlayability.h"

// Why the game cannot play a map, in the words the desktop's English boxes use, for what has no
// translations: the browser pages and a link's refusal.
std::string MapRefusalWords(const MapRefusal& refusal);
