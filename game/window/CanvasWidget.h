#pragma once

#include "widgets/ImageView.h"

// The window's client area: shows the game's one picture and keeps it the client's size.
class CanvasWidget : public ImageView {
    Q_OBJECT
  public:
    explicit CanvasWidget(QWidget* parent = nullptr);

    // While the game is held: the view's area darkened, with `words` in its middle, drawn over
    // the picture and never into it, so the picture comes back exactly once hidden.
    void ShowHeldMark(const QRect& viewArea, const QString& words);
    void HideHeldMark();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void PaintOver(QPainter& painter, const QRegion& region) override;

  private:
    QRect heldArea_;  // empty while not held
    QString heldWords_;
};
