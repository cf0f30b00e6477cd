#include "testing/RecordingGameView.h"

#include "game/core/TimerRules.h"

#include "game/picture/GameColours.h"

void RecordedTimer::SetEnabled(bool on) {
    if (WhenEnabled(enabled, on) == TimerStep::Start) ++restarts;
    enabled = on;
}

void RecordedTimer::SetInterval(int milliseconds) {
    if (WhenPeriodSet(enabled, interval, milliseconds) == TimerStep::Restart) ++restarts;
    interval = milliseconds;
}

RecordingGameView::RecordingGameView()
    : canvas(928, 672, QImage::Format_RGB32), painter(canvas, LoadGamePictures()) {
    canvas.fill(WindowBlue);
}

void RecordingGameView::ShowMapCell(int x, int y, std::uint8_t value) {
    ++mapCalls;
    changed |= painter.DrawMapCell(x, y, value);
}

void RecordingGameView::ShowMapMarker(int x, int y, int marker) {
    ++mapCalls;
    changed |= painter.DrawMapMarker(x, y, marker);
}

void RecordingGameView::ShowWholeMap(const MazeGrid& cells) {
    ++mapCalls;
    changed |= painter.DrawWholeMap(cells);
}

void RecordingGameView::CoverMap() {
    ++mapCalls;
    changed |= painter.CoverMap();
}

void RecordingGameView::ShowView(const ViewCells& cells, int bobPhase) {
    ++views;
    changed |= painter.DrawView(cells, bobPhase);
}

void RecordingGameView::ShowViewSize(const ViewSize& size) {
    viewSize = size;
    changed |= painter.LayOut(size);
}

void RecordingGameView::ShowCounts(int visitCount, int floorCount) {
    visits = visitCount;
    floorTotal = floorCount;
}

void RecordingGameView::ShowMessage(GameMessage message) {
    messages.push_back(message);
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
