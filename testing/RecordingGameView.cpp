/*
 * Keeps the latest state the game rules told the window, along with counts of map calls, views and
 * timer restarts. Later calls overwrite the picture, while messages pile up in order.
 */
#include "testing/RecordingGameView.h"

#include "game/core/TimerRules.h"

void RecordedTimer::SetEnabled(bool on) {
    // The rule compares the old state with the new one, so it is asked before the field changes.
    if (WhenEnabled(enabled, on) == TimerStep::Start) ++restarts;
    enabled = on;
}

void RecordedTimer::SetInterval(int milliseconds) {
    if (WhenPeriodSet(enabled, interval, milliseconds) == TimerStep::Restart) ++restarts;
    interval = milliseconds;
}

void RecordingGameView::ShowMapCell(int x, int y, std::uint8_t value) {
    ++mapCalls;
    // A new value also removes the marker drawn over the cell, whereas a marker leaves the value
    // alone.
    picture.map[x][y] = {value, ToldMapCell::NoMarker};
}

void RecordingGameView::ShowMapMarker(int x, int y, int marker) {
    ++mapCalls;
    picture.map[x][y].marker = marker;
}

void RecordingGameView::ShowWholeMap(const MazeGrid& cells) {
    // A whole map counts as one call, however many cells it sets.
    ++mapCalls;
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            picture.map[x][y] = {cells.At(x, y), ToldMapCell::NoMarker};
}

void RecordingGameView::CoverMap() {
    ++mapCalls;
    for (auto& column : picture.map)
        column.fill({ToldMapCell::Covered, ToldMapCell::NoMarker});
}

void RecordingGameView::ShowView(const ViewCells& cells, int bobPhase) {
    ++views;
    picture.view = cells;
    picture.bobPhase = bobPhase;
}

void RecordingGameView::ShowViewSize(const ViewSize& size) {
    // The window is cleared: the map and the view are drawn anew.
    picture = ToldPicture{};
    // Only the picture starts afresh; the call counts, messages and timers carry on.
    picture.viewSize = size;
}

void RecordingGameView::ShowCounts(int visitCount, int floorCount) {
    visits = visitCount;
    floorTotal = floorCount;
}

void RecordingGameView::ShowMessage(GameMessage message) {
    messages.push_back(message);
    // The message is recorded first, so the callback already finds it in the list.
    if (whileMessageOpen) whileMessageOpen();
}

void RecordingGameView::ShowTimers(bool playerRunning, bool enemyRunning) {
    playerTimer.SetEnabled(playerRunning);
    enemyTimer.SetEnabled(enemyRunning);
}

void RecordingGameView::ShowLives(int count, bool shown) {
    lives = count;
    livesShown = shown;
}
