#pragma once

#include <QImage>
#include <QRect>

#include "game/picture/GamePainter.h"
#include "testing/RecordingGameView.h"

// The recording view that also paints what it is told into a window-sized picture, through the
// real picture layer: for tests of pixels, benchmarks and fuzzers.
class PaintingGameView : public RecordingGameView {
  public:
    PaintingGameView();

    void ShowMapCell(int x, int y, std::uint8_t value) override;
    void ShowMapMarker(int x, int y, int marker) override;
    void ShowWholeMap(const MazeGrid& cells) override;
    void CoverMap() override;
    void ShowView(const ViewCells& cells, int bobPhase) override;
    void ShowViewSize(const ViewSize& size) override;

    QImage canvas;
    GamePainter painter;
    QRect changed;  // every area repainted since the test last cleared it
};
