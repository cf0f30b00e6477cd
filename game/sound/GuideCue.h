#pragma once

#include <array>

#include "game/core/ViewWindow.h"
#include "game/sound/Synthesiser.h"

// What the view ahead shows, as the guide tells it. Depths count cells ahead of the player
// (0 is the player's own row); the view reaches four ahead.
struct ViewReading {
    int wallDepth = 0;  // the nearest wall straight ahead, 1..4; 0 when none is in sight
    // The sides that open at depths 0..3, in front of that wall.
    std::array<bool, 4> openLeft{}, openRight{};
    int enemyDepth = -1;  // the nearest enemy in view, 0..4; -1 when none is
    int enemyLane = 2;    // its lane: 1 left, 2 ahead, 3 right
    bool operator==(const ViewReading&) const = default;
};

// An enemy is in view straight ahead in front of the wall, or in a side opening there.
ViewReading ReadView(const ViewCells& cells);

// The guide's short clips, numbered: a tone for the wall at each depth, a blip for an opening
// at each depth on each side, the enemy's sound at each depth in each of three lanes, and a
// sparkle for new floor.
inline constexpr int WallClip(int depth) {  // 1..4
    return depth - 1;
}
inline constexpr int OpeningClip(int depth, bool right) {  // 0..3
    return 4 + depth * 2 + right;
}
inline constexpr int EnemyClip(int depth, int lane) {  // 0..4, 1..3
    return 12 + depth * 3 + (lane - 1);
}
inline constexpr int NewFloorClip = 27;
inline constexpr int GuideClipCount = 28;

Note GuideClipNote(int clip);

struct GuideBlip {
    int clip = 0;
    int startMilliseconds = 0;
    bool operator==(const GuideBlip&) const = default;
};

// The cue after a player tick: new floor and the wall first, then the openings near to far,
// then the enemy; all within the 200 ms before the next tick.
struct GuideCue {
    std::array<GuideBlip, 11> blips{};
    int count = 0;
};
GuideCue CueFor(const ViewReading& reading, bool newFloor);
