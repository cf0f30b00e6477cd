#pragma once

#include "game/core/GameView.h"

// A view that shows nothing: the rules alone, as fast as they run.
class NullGameView : public GameView {
  public:
    void ShowMapCell(int, int, std::uint8_t) override {}
    void ShowMapMarker(int, int, int) override {}
    void ShowWholeMap(const MazeGrid&) override {}
    void CoverMap() override {}
    void ShowMapHidden(bool) override {}
    void ShowView(const ViewCells&, int) override {}
    void ShowViewSize(const ViewSize&) override {}
    void ShowCounts(int, int) override {}
    void ShowMessage(GameMessage) override {}
    void ShowTimers(bool, bool) override {}
    void ShowEnemyPeriod(int) override {}
    void ShowLives(int, bool) override {}
};
