#pragma once

#include <QImage>
#include <map>
#include <utility>
#include <vector>

#include "game/picture/GamePictures.h"
#include "game/picture/RenderView.h"

// What a frame costs at the least: every pixel it writes, written once. The background, the
// logged masked draws (their opaque pixels within the bitmap) and the frame line.
long WrittenPixels(const FrameDrawLog& log);

// The same frame drawn with QPainter, picture for picture: the background, each logged draw
// from a premultiplied copy whose alpha is the mask, and the frame line.
class PainterFrame {
  public:
    PainterFrame(const GamePictures& pictures, const FrameDrawLog& log);
    void Draw(QImage& target) const;

  private:
    QImage background_;
    std::vector<std::pair<QPoint, QImage>> draws_;
};
