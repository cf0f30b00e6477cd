#pragma once

#include <functional>

#include "editor/window/GridGeometry.h"
#include "widgets/ImageView.h"

// Shows the maze picture at a whole-number zoom, repaints itself from it, reports mouse
// presses, and moves a cell cursor with the keyboard. The cursor is drawn over the picture,
// never into it, and only after a key has moved it; a mouse press hides it again.
class GridView : public ImageView {
    Q_OBJECT
  public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    void SetPictureSize(const QSize& size);
    // Clamped to 1..4; the widget takes the zoomed picture's size.
    void SetZoom(int zoom);

    GridCell CursorCell() const { return cursor_; }
    bool CursorShown() const { return cursorShown_; }
    // Tells assistive technology that the cell under the cursor holds something else now: it is
    // renamed and focused anew.
    void ReportCursorCell();

    // A press at (x, y) in the widget's pixels.
    std::function<void(Qt::MouseButton, int x, int y)> OnPress;
    // Space or Enter on the cell under the cursor.
    std::function<void(GridCell)> OnToggleKey;
    // Words for a cell, as assistive technology reads it.
    std::function<QString(GridCell)> DescribeCell;

    QString CursorDescription() const;
    // The square of `cell` in the widget's pixels, at the zoom shown.
    QRect ZoomedSquare(GridCell cell) const;

  protected:
    void PaintOver(QPainter& painter, const QRegion& region) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void MoveCursor(GridCell to);

    GridCell cursor_{FirstInteriorColumn, FirstInteriorRow};
    bool cursorShown_ = false;
};
