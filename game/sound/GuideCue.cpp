/*
 * Turns the cells in view into a short run of sounds that tells the way ahead by ear. ReadView
 * reduces the cells to the nearest wall, the side openings before it and the nearest enemy; CueFor
 * then lays out clip numbers for that reading in time. GuideClipNote goes from clip number back to
 * note, so its ranges must follow the numbering functions in the header.
 */
#include "game/sound/GuideCue.h"

#include "mapfile/MazeGrid.h"

namespace {

constexpr int LeftLane = 1, CentreLane = 2, RightLane = 3;

// Nearer is higher: the wall's tones, a fifth apart, and the openings' an octave below.
constexpr double WallHertz[5] = {0, 880, 587, 392, 262};
constexpr double OpeningHertz[4] = {523, 440, 349, 294};
constexpr double EnemyHertz[5] = {220, 196, 165, 147, 131};
constexpr double LanePan[4] = {0, -0.8, 0, 0.8};

// In milliseconds. The wall's 60 ms tone ends before the first opening at 70, the farthest opening
// starts at 145, and the enemy's 45 ms end at 195, before the next tick at 200.
constexpr int WallAt = 0, OpeningsFrom = 70, OpeningSpacing = 25, EnemyAt = 150;

}  // namespace

ViewReading ReadView(const ViewCells& cells) {
    ViewReading reading;
    const auto open = [&cells](int lane, int depth) {
        return IsOpen(cells[ViewIndex(lane, depth)]);
    };
    for (int depth = 1; depth <= 4 && reading.wallDepth == 0; ++depth)
        if (!open(CentreLane, depth)) reading.wallDepth = depth;
    // A wall at depth 2 leaves depths 0 and 1 to look at.
    const int sight = reading.wallDepth == 0 ? 4 : reading.wallDepth;  // depths in front of it
    for (int depth = 0; depth < sight; ++depth) {
        reading.openLeft[depth] = open(LeftLane, depth);
        reading.openRight[depth] = open(RightLane, depth);
    }
    for (int depth = 0; depth < sight && reading.enemyDepth < 0; ++depth) {
        // Centre comes first, so an enemy straight ahead wins over one beside it at equal depth.
        for (int lane : {CentreLane, LeftLane, RightLane}) {
            const bool visible = lane == CentreLane || open(lane, depth);
            if (visible && cells[ViewIndex(lane, depth)] == CellEnemy) {
                reading.enemyDepth = depth;
                reading.enemyLane = lane;
                break;
            }
        }
    }
    return reading;
}

Note GuideClipNote(int clip) {
    if (clip < OpeningClip(0, false))
        return {0, 60, Waveform::Sine, WallHertz[clip + 1], WallHertz[clip + 1], 5, 0.4, 0};
    if (clip < EnemyClip(0, LeftLane)) {
        const int depth = (clip - OpeningClip(0, false)) / 2;
        const bool right = (clip - OpeningClip(0, false)) % 2;
        return {0, 30,   Waveform::Triangle, OpeningHertz[depth], OpeningHertz[depth],
                2, 0.45, right ? 0.9 : -0.9};
    }
    if (clip < NewFloorClip) {
        // Undoes EnemyClip: clip 19 is 7 past the first, so depth 2 and lane 2, the centre.
        const int depth = (clip - EnemyClip(0, LeftLane)) / 3;
        const int lane = (clip - EnemyClip(0, LeftLane)) % 3 + LeftLane;
        return {0, 45,  Waveform::Square, EnemyHertz[depth], EnemyHertz[depth] * 0.94,
                3, 0.3, LanePan[lane]};
    }
    return {0, 25, Waveform::Sine, 1760, 2093, 2, 0.25, 0};
}

GuideCue CueFor(const ViewReading& reading, bool newFloor) {
    GuideCue cue;
    // At most 11 blips, the array's size: new floor, wall, eight openings and enemy.
    const auto add = [&cue](int clip, int at) { cue.blips[cue.count++] = {clip, at}; };
    if (newFloor) add(NewFloorClip, WallAt);
    if (reading.wallDepth > 0) add(WallClip(reading.wallDepth), WallAt);
    for (int depth = 0; depth < 4; ++depth) {
        const int at = OpeningsFrom + depth * OpeningSpacing;
        if (reading.openLeft[depth]) add(OpeningClip(depth, false), at);
        if (reading.openRight[depth]) add(OpeningClip(depth, true), at);
    }
    if (reading.enemyDepth >= 0) add(EnemyClip(reading.enemyDepth, reading.enemyLane), EnemyAt);
    return cue;
}
