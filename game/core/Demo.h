#pragma once

#include <cstdint>
#include <vector>

#include "game/core/GameListener.h"
#include "mapfile/MapFile.h"

// A demo: one game as the rules handled it, to be played again through the same rules to the
// same end. Its file format is DemoFormat's; reading and writing files is DemoFile's.

// How the game stood when the demo ended.
struct DemoOutcome {
    std::uint32_t visits = 0;      // the caption's first visits
    std::uint32_t floorCells = 0;  // and its floor cells
    std::uint32_t lives = 0;
    bool finished = false;  // "finished" was announced
    bool died = false;
    std::uint32_t playerTicks = 0, enemyTicks = 0;
    std::uint64_t digest = 0;  // StateDigest of the final state
    bool operator==(const DemoOutcome&) const = default;
};

struct DemoEvent {
    std::uint32_t milliseconds = 0;  // since the game started
    GameEvent kind = GameEvent::PlayerTick;
    // PlayerTick: the move it carried (LatchedMove); Action: the PlayerAction; MapHidden: 1
    // hidden, 0 shown.
    std::uint8_t action = 0;
    std::int16_t first = 0;   // EnemySpeed: the period; ViewSize: the width
    std::int16_t second = 0;  // ViewSize: the height
    std::uint32_t check = 0;  // EventCheck of the state once handled
    bool operator==(const DemoEvent&) const = default;
};

struct Demo {
    MapFileContent map{};
    std::uint32_t seed = 0;         // the generator's seed when the window opened
    std::uint32_t randomState = 0;  // the generator as the game started, before placement
    std::uint32_t enemyPeriod = 1000;
    std::int16_t viewWidth = 300, viewHeight = 300;
    bool mapHidden = true;
    bool wantForward = false, wantLeft = false, wantRight = false, wantBack = false;
    std::uint8_t bobPhase = 1;
    std::vector<DemoEvent> events;
    DemoOutcome outcome;
    bool operator==(const Demo&) const = default;
};
