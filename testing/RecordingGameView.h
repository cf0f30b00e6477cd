#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/GameView.h"
#include "game/picture/GamePainter.h"

// A timer as the window keeps it (the game's timer rules), recording only. `restarts` counts
// every start of a new period.
struct RecordedTimer {
    void SetEnabled(bool on);
    void SetInterval(int milliseconds);

    bool enabled = false;
    int interval;
    int restarts = 0;
};

// The window as the rules see it, for tests, benchmarks and fuzzers: it records what it was
// told and paints it into a window-sized picture through the real picture layer. Recording
// allocates nothing, so a tick through it can be measured.
class RecordingGameView : public GameView {
  public:
    RecordingGameView();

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

    QImage canvas;
    GamePainter painter;
    QRect changed;     // every area repainted since the test last cleared it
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
    ViewSize viewSize;
};
