#pragma once

#include "widgets/ImageView.h"

// The window's client area: shows the game's one picture and keeps it the client's size. Until
// something is drawn the area is plain blue, shown without a picture: a window with no game yet
// keeps none.
class CanvasWidget : public ImageView {
    Q_OBJECT
  public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    // The picture, made blue at the client's size the first time it is asked for; ask before
    // drawing into Picture().
    QImage& MadePicture();

    // While the game is held: the view's area darkened, with `words` in its middle, drawn over
    // the picture and never into it, so the picture comes back exactly once hidden.
    void ShowHeldMark(const QRect& viewArea, const QString& words);
    void HideHeldMark();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void PaintOver(QPainter& painter, const QRegion& region) override;

  private:
    void Grow(const QSize& size);

    QSize blankSize_;  // the largest client size while there is no picture
    QRect heldArea_;   // empty while not held
    QString heldWords_;
};
