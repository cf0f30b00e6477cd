#pragma once

#include <QString>

#include "game/sound/GuideCue.h"

// The view in words, for the screen reader (the I key): the wall ahead, the openings, the
// nearest enemy, the visits and the lives, in the user's language.
QString DescribeView(const ViewReading& reading, int visits, int floorTotal, int lives);
