#pragma once

#include <cstdint>

#include "game/core/ViewSize.h"
#include "game/core/ViewWindow.h"
#include "game/pixels/CanvasLayout.h"
#include "game/pixels/GameImages.h"
#include "game/pixels/PixelImage.h"
#include "game/pixels/Raster.h"
#include "mapfile/MazeGrid.h"

// Draws what the rules report onto the window's one picture, handed in with each call (its
// owner may move it). Each call returns the area of the picture it changed, so that the window
// repaints only that. The pictures may come later, before the first call that draws one.
class CanvasPainter {
  public:
    explicit CanvasPainter(const GameImages* pictures = nullptr);
    void UsePictures(const GameImages& pictures) { pictures_ = &pictures; }

    // A map cell's tile; a value with no tile (an enemy's, any other open value) draws nothing.
    PixelRect DrawMapCell(const PixelView& canvas, int x, int y, std::uint8_t value);
    PixelRect DrawMapMarker(const PixelView& canvas, int x, int y, int marker);
    // Every cell's tile, through the same rule as DrawMapCell.
    PixelRect DrawWholeMap(const PixelView& canvas, const MazeGrid& cells);
    PixelRect CoverMap(const PixelView& canvas);

    // Renders the view and stretches it onto the picture. Only the part that differs from the
    // frame last stretched to the same place and size is reported.
    PixelRect DrawView(const PixelView& canvas, const ViewCells& cells, int bobPhase);

    // Clears the whole picture and takes the places of the view and the map for a view of
    // this size, moved by (left, top).
    PixelRect LayOut(const PixelView& canvas, const ViewSize& size, int left = 0, int top = 0);

    // The last frame stretched onto the picture: one of the two frames, which never move.
    const PixelImage& ViewBitmap() const { return frames_[shown_]; }
    const PixelImage& Frame(int i) const { return frames_[i]; }
    const CanvasLayout& Layout() const { return layout_; }

  private:
    PixelRect CellArea(int x, int y) const;
    PixelRect MapArea() const;
    void DrawTile(const PixelView& canvas, int x, int y, int tile);

    const GameImages* pictures_;
    CanvasLayout layout_ = LayOutCanvas(ViewSize{});
    // Two frames in turn: the one being drawn, and the one the window last showed, so that a
    // frame repaints only what changed.
    PixelImage frames_[2];
    int shown_ = 1;
    PixelStretcher viewStretch_;
    PixelRect shownViewArea_;
};
