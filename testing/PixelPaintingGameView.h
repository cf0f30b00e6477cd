#pragma once

#include "game/pixels/CanvasPainter.h"
#include "game/pixels/GameImages.h"
#include "game/pixels/PixelImage.h"
#include "testing/RecordingGameView.h"

// The recording view that also paints what it is told into a window-sized picture through the
// pixel library alone, as the browser page does: no Qt.
class PixelPaintingGameView : public RecordingGameView {
  public:
    PixelPaintingGameView(int width, int height, const GameImages& pictures);

    void ShowMapCell(int x, int y, std::uint8_t value) override;
    void ShowMapMarker(int x, int y, int marker) override;
    void ShowWholeMap(const MazeGrid& cells) override;
    void CoverMap() override;
    void ShowView(const ViewCells& cells, int bobPhase) override;
    void ShowViewSize(const ViewSize& size) override;

    PixelImage canvas;
    CanvasPainter painter;
    PixelRect changed;  // every area repainted since the test last cleared it
};
