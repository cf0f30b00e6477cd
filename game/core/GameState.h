#pragma once

#include <array>
#include <cstdint>

#include "game/core/Directions.h"
#include "game/core/GameListeners.h"
#include "game/core/GameRandom.h"
#include "game/core/ViewSize.h"
#include "game/core/ViewWindow.h"
#include "mapfile/MapPlayability.h"
#include "mapfile/MazeGrid.h"

inline constexpr int MaxLives = 5;

// The timers' periods in milliseconds: the player's, the end-of-game check's, and the enemies'
// until a speed is chosen.
inline constexpr int PlayerTickPeriod = 200;
inline constexpr int FinishCheckPeriod = 500;
inline constexpr int InitialEnemyPeriod = 1000;

struct PlayerRecord {
    std::int32_t X = 0, Y = 0, Dir = 0;  // Dir: facing 0..3, plus StepPending
};

struct Enemy {
    std::int32_t X = 0, Y = 0, Dir = 0;
    bool operator==(const Enemy&) const = default;
};

// Every fact of a game. The rules change it and tell a GameView what to show.
struct GameState {
    MazeGrid MapCells;    // the map as loaded, visited cells turned to 7
    MazeGrid ShownCells;  // what is shown: MapCells with 8 where enemies stand
    PlayerRecord Player;
    std::array<Enemy, MaxEnemyNumber + 1> Enemies{};
    std::int32_t EnemyNumber = 0;  // index of the last enemy; negative: none
    std::int32_t FloorTotal = 0;
    std::int32_t VisitCount = 0;
    std::array<bool, 4> OpenDirs{};
    ViewCells ViewWindow{};
    std::uint8_t BobPhase = 1;
    ViewSize View;
    bool WantForward = false, WantRight = false, WantLeft = false, WantBack = false;
    int Lives = MaxLives;
    bool LivesShown = false;  // from the first start on
    bool MapHidden = true;
    bool PlayerTimerRunning = false, EnemyTimerRunning = false;
    int EnemyPeriod = InitialEnemyPeriod;
    GameRandom Random;
    std::uint32_t Seed = 0;   // the generator's seed when the window opened
    GameListeners Listeners;  // told every event the rules handle
};

// The state of a window that has just opened, with the generator seeded.
void PrepareGame(GameState& state, std::uint32_t seed);

// Whether the cell next to (x, y) in direction `dir` is open as shown (enemies stand on 8, which
// is open). A neighbour off the grid counts as wall, so a map with an open border keeps
// everyone in.
bool OpenNeighbour(const GameState& state, int x, int y, int dir);
