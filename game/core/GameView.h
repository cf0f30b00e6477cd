#pragma once

#include <cstdint>

#include "game/core/ViewSize.h"
#include "game/core/ViewWindow.h"
#include "mapfile/MazeGrid.h"

// The messages the rules show; the window words them.
enum class GameMessage { Finished, Died };

// Map markers: the player's arrow is its facing (0..3); an enemy is this one.
inline constexpr int EnemyMarker = 5;

// What the rules tell the window to show, at the moment it must appear. Output only: nothing
// here reports window state back.
class GameView {
  public:
    virtual ~GameView() = default;

    // The top-down map. Cells and markers come only while the map is shown; a value with no
    // tile (an enemy's 8, any other open value) draws nothing.
    virtual void ShowMapCell(int x, int y, std::uint8_t value) = 0;
    virtual void ShowMapMarker(int x, int y, int marker) = 0;
    virtual void ShowWholeMap(const MazeGrid& cells) = 0;
    // The whole map area as wall tiles, whether the map is shown or not.
    virtual void CoverMap() = 0;
    virtual void ShowMapHidden(bool hidden) = 0;

    // A first-person frame of these cells, the figures bobbed by `bobPhase`.
    virtual void ShowView(const ViewCells& cells, int bobPhase) = 0;
    // The window cleared, the view and the map laid out anew for a view of this size.
    virtual void ShowViewSize(const ViewSize& size) = 0;

    virtual void ShowCounts(int visits, int floorTotal) = 0;
    // Modal: returns when the user has closed it.
    virtual void ShowMessage(GameMessage message) = 0;
    // Enabling a running timer does not restart it.
    virtual void ShowTimers(bool playerRunning, bool enemyRunning) = 0;
    // A new period restarts a running enemy timer; the period it has changes nothing.
    virtual void ShowEnemyPeriod(int milliseconds) = 0;
    virtual void ShowLives(int lives, bool shown) = 0;
};
