#pragma once

#include <QImage>
#include <QWidget>

// The window's client area: shows the game's one picture and keeps it the client's size.
class CanvasWidget : public QWidget {
    Q_OBJECT
  public:
    explicit CanvasWidget(QWidget* parent = nullptr);
    QImage& Picture() { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QImage picture_;
};
