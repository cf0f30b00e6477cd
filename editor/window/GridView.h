#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "editor/core/GridTools.h"
#include "editor/window/GridGeometry.h"
#include "widgets/ImageView.h"

// What a tool shows over the picture without changing it: the cells its action would change,
// each with the kind it would take, and the selection.
struct GridOverlay {
    std::vector<std::pair<GridCell, bool>> changes;  // cell, open
    std::optional<CellRect> selection;
    bool operator==(const GridOverlay&) const = default;
};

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
    std::function<void(Qt::MouseButton, int x, int y, Qt::KeyboardModifiers)> OnPress;
    // The pointer moved to (x, y), a button held or not.
    std::function<void(int x, int y, Qt::KeyboardModifiers)> OnPointerMove;
    // The button let go at (x, y); anywhere, inside the widget or not.
    std::function<void(int x, int y, Qt::KeyboardModifiers)> OnRelease;
    // The pointer left the grid, or the window lost the pointer's grab while a button was held.
    std::function<void()> OnLeave;
    std::function<void()> OnGrabLost;
    // Space or Enter on the cell under the cursor, with Shift or not.
    std::function<void(GridCell, bool shift)> OnApplyKey;
    // The cursor moved to the cell: by an arrow, or with Shift from `from`.
    std::function<void(GridCell)> OnCursorMoved;
    std::function<void(GridCell from, GridCell to)> OnShiftStep;
    // Shift let go, or the grid lost the focus: a stroke from the keyboard ends.
    std::function<void()> OnShiftReleased;

    // Shows the overlay over the picture; only what changed is repainted.
    void SetOverlay(GridOverlay overlay);
    const GridOverlay& Overlay() const { return overlay_; }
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
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void MoveCursor(GridCell to);

    QRect OverlayArea(const GridOverlay& overlay) const;

    GridCell cursor_{FirstInteriorColumn, FirstInteriorRow};
    bool cursorShown_ = false;
    GridOverlay overlay_;
    bool buttonHeld_ = false;
};
