#pragma once

#include <QImage>
#include <array>
#include <cstdint>

#include "GameRandom.h"
#include "MazeGrid.h"
#include "Raster.h"

inline constexpr int North = 0;
inline constexpr int East = 1;
inline constexpr int South = 2;
inline constexpr int West = 3;
inline constexpr int StepPending = 0x10;

// The step of each direction code: North y - 1, East x + 1, South y + 1, West x - 1.
inline constexpr int StepX[4] = {0, 1, 0, -1};
inline constexpr int StepY[4] = {-1, 0, 1, 0};

inline constexpr int MaxEnemyNumber = 30;
inline constexpr int MaxLives = 5;
inline constexpr int ViewBitmapSize = 180;

struct PlayerRecord {
    std::int32_t X = 0, Y = 0, Dir = 0;  // Dir: facing 0..3, plus StepPending
};

struct Enemy {
    std::int32_t X = 0, Y = 0, Dir = 0;
    bool operator==(const Enemy&) const = default;
};

// The whole game's data; the rules work on it, the window only shows it.
struct GameState {
    MazeGrid MapCells;    // the map as loaded, visited cells turned to 7
    MazeGrid ShownCells;  // what is shown: MapCells with 8 where enemies stand
    PlayerRecord Player;
    std::array<Enemy, MaxEnemyNumber + 1> Enemies{};
    std::int32_t EnemyNumber = 0;  // index of the last enemy; negative: none
    std::int32_t FloorTotal = 0;
    std::int32_t VisitCount = 0;
    std::array<bool, 4> OpenDirs{};
    std::array<std::uint8_t, 25> ViewWindow{};
    std::uint8_t BobPhase = 1;
    QImage ViewBitmap;
    std::int32_t ViewWidth = 300, ViewHeight = 300;
    std::int32_t MinimapLeft = 332, MinimapTop = 5;
    bool WantForward = false, WantRight = false, WantLeft = false, WantBack = false;
    GameRandom Random;

    // What the window last showed of the view, so that a tick repaints only what changed.
    StretchCopier ViewStretch;
    QImage ShownView;
    QRect ShownViewArea;
};

// The start-up steps of the game's state, in their order; the window sets its own size.
void FormCreate(GameState& state, std::uint32_t seed);
