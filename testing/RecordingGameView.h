#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/GameView.h"

// A timer as the window keeps it (the game's timer rules), recording only. `restarts` counts
// every start of a new period.
struct RecordedTimer {
    void SetEnabled(bool on);
    void SetInterval(int milliseconds);

    bool enabled = false;
    int interval;
    int restarts = 0;
};

// What one cell of the top-down map was last told to show: a value, and the marker drawn over
// it since.
struct ToldMapCell {
    static constexpr int Cleared = -1;  // nothing since the window was cleared
    static constexpr int Covered = -2;  // the wall tile of a covered map
    static constexpr int NoMarker = -1;

    int value = Cleared;
    int marker = NoMarker;
    bool operator==(const ToldMapCell&) const = default;
};

// Everything the window would show, as told: comparing two of these compares two windows.
struct ToldPicture {
    std::array<std::array<ToldMapCell, GridRows>, GridColumns> map{};
    std::optional<ViewCells> view;  // none since the window was cleared
    int bobPhase = 0;
    ViewSize viewSize;
    bool operator==(const ToldPicture&) const = default;
};

// The window as the rules see it, for tests of the rules: it records what it was told and
// draws nothing. Recording allocates nothing, so a tick through it can be measured.
class RecordingGameView : public GameView {
  public:
    void ShowMapCell(int x, int y, std::uint8_t value) override;
    void ShowMapMarker(int x, int y, int marker) override;
    void ShowWholeMap(const MazeGrid& cells) override;
    void CoverMap() override;
    void ShowMapHidden(bool hidden) override { mapHidden = hidden; }
    void ShowView(const ViewCells& cells, int bobPhase) override;
    void ShowViewSize(const ViewSize& size) override;
    void ShowCounts(int visitCount, int floorCount) override;
    void ShowMessage(GameMessage message) override;
    void ShowTimers(bool playerRunning, bool enemyRunning) override;
    void ShowEnemyPeriod(int milliseconds) override { enemyTimer.SetInterval(milliseconds); }
    void ShowLives(int count, bool shown) override;

    const ToldMapCell& MapCell(int x, int y) const { return picture.map[x][y]; }

    ToldPicture picture;
    int mapCalls = 0;  // cells, markers, whole maps and covers
    int views = 0;
    bool mapHidden = true;
    int visits = -1, floorTotal = -1;  // the caption's counts; -1 before the first
    std::vector<GameMessage> messages;
    // Called while a message box is open, as timers would tick behind it.
    std::function<void()> whileMessageOpen;
    RecordedTimer playerTimer{false, PlayerTickPeriod}, enemyTimer{false, InitialEnemyPeriod};
    int lives = MaxLives;
    bool livesShown = false;
};
