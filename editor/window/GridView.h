#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "editor/window/GridGeometry.h"

// Shows the maze picture at a whole-number zoom, repaints itself from it, reports mouse
// presses, and moves a cell cursor with the keyboard. The cursor is drawn over the picture,
// never into it, and only after a key has moved it; a mouse press hides it again.
class GridView : public QWidget {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    // The picture at its own size, in picture pixels.
    QImage& Picture() { return picture_; }
    void SetPictureSize(const QSize& size);
    // Shows the picture's `area` (in picture pixels) anew.
    void UpdatePictureArea(const QRect& area);

    int Zoom() const { return zoom_; }
    // Clamped to 1..4; the widget takes the zoomed picture's size.
    void SetZoom(int zoom);

    GridCell CursorCell() const { return cursor_; }
    bool CursorShown() const { return cursorShown_; }
    // Tells assistive technology what the cell under the cursor holds now.
    void ReportCursorCell();

    // A press at (x, y) in the widget's pixels.
    std::function<void(Qt::MouseButton, int x, int y)> OnMouseDown;
    // Space or Enter on the cell under the cursor.
    std::function<void(GridCell)> OnToggleKey;
    // Words for a cell, as assistive technology reads it.
    std::function<QString(GridCell)> DescribeCell;

    QString CursorDescription() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QRect ZoomedSquare(GridCell cell) const;
    void MoveCursor(GridCell to);

    QImage picture_;
    int zoom_ = MinGridZoom;
    GridCell cursor_{FirstInteriorColumn, FirstInteriorRow};
    bool cursorShown_ = false;
};
