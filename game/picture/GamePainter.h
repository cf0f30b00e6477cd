#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

#include "game/core/ViewSize.h"
#include "game/core/ViewWindow.h"
#include "game/picture/GamePictures.h"
#include "game/picture/Raster.h"
#include "game/picture/ViewLayout.h"
#include "game/pixels/CanvasPainter.h"
#include "mapfile/MazeGrid.h"

// Draws what the rules report onto the window's one picture, through the pixel library's
// CanvasPainter on the picture's own pixels. Each call returns the area of the picture it
// changed, so that the window repaints only that.
class GamePainter {
  public:
    GamePainter(QImage& canvas, const GamePictures& pictures);
    // The pictures made by `load` when the first one is drawn: a window that shows no game yet
    // has made none, and starts sooner and smaller.
    GamePainter(QImage& canvas, const GamePictures& (*load)());
    GamePainter(const GamePainter&) = delete;
    GamePainter& operator=(const GamePainter&) = delete;

    // A map cell's tile; a value with no tile (an enemy's, any other open value) draws nothing.
    QRect DrawMapCell(int x, int y, std::uint8_t value);
    QRect DrawMapMarker(int x, int y, int marker);
    // Every cell's tile, through the same rule as DrawMapCell.
    QRect DrawWholeMap(const MazeGrid& cells);
    QRect CoverMap();

    // Renders the view and stretches it onto the picture. Only the part that differs from the
    // frame last stretched to the same place and size is reported.
    QRect DrawView(const ViewCells& cells, int bobPhase);

    // Clears the whole picture and takes the places of the view and the map for a view of
    // this size.
    QRect LayOut(const ViewSize& size, const QPoint& origin = {});

    // The last frame stretched onto the picture.
    const QImage& ViewBitmap() const;

  private:
    // The painter, given the pictures first.
    CanvasPainter& Drawing();

    QImage& canvas_;
    const GamePictures* pictures_ = nullptr;  // null until load_ made them
    const GamePictures& (*load_)() = nullptr;
    CanvasPainter painter_;
    // The painter's two frames seen through Qt.
    QImage frames_[2];
};
