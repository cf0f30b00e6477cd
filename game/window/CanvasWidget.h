#pragma once

#include "widgets/ImageView.h"

// The window's client area: shows the game's one picture and keeps it the client's size.
class CanvasWidget : public ImageView {
    Q_OBJECT
  public:
    explicit CanvasWidget(QWidget* parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent* event) override;
};
