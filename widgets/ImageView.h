#pragma once

#include <QImage>
#include <QWidget>

// A widget that shows one persistent picture and repaints only what was marked changed,
// shown at a whole-number zoom: every picture pixel a crisp square. The game's canvas and the
// editor's grid are both one.
class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(QWidget* parent = nullptr);

    // The picture at its own size, in picture pixels.
    QImage& Picture() { return picture_; }
    const QImage& Picture() const { return picture_; }

    int Zoom() const { return zoom_; }
    // At least 1; the widget takes the zoomed picture's size.
    void SetZoom(int zoom);
    // Shows the picture's `area` (in picture pixels) anew.
    void UpdatePictureArea(const QRect& area);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // Drawn over the picture after each repaint, never into it.
    virtual void PaintOver(QPainter&, const QRegion&) {}

  private:
    QImage picture_;
    int zoom_ = 1;
};
