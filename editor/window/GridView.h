#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

// Shows the maze picture, repaints itself from it, and reports mouse presses.
class GridView : public QWidget {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent = nullptr);
    QImage& Picture() { return picture_; }
    void SetPictureSize(const QSize& size);

    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    QImage picture_;
};
