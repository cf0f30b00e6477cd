#include "editor/window/GridView.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <optional>

namespace {

// The grid as assistive technology sees it: its value is the cell under the cursor.
class GridAccessible : public QAccessibleWidget {
  public:
    explicit GridAccessible(GridView* view) : QAccessibleWidget(view, QAccessible::Canvas) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return static_cast<const GridView*>(widget())->CursorDescription();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* MakeGridAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("GridView") && object && object->isWidgetType())
        return new GridAccessible(static_cast<GridView*>(object));
    return nullptr;
}

// The cursor's step for a key: the arrows, and the number pad's 8, 2, 4 and 6 with Num Lock
// on (with it off they arrive as arrows).
std::optional<QPoint> CursorStep(const QKeyEvent& event) {
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    switch (event.key()) {
        case Qt::Key_Left:
            return QPoint(-1, 0);
        case Qt::Key_Right:
            return QPoint(1, 0);
        case Qt::Key_Up:
            return QPoint(0, -1);
        case Qt::Key_Down:
            return QPoint(0, 1);
        case Qt::Key_4:
            return keypad ? std::optional(QPoint(-1, 0)) : std::nullopt;
        case Qt::Key_6:
            return keypad ? std::optional(QPoint(1, 0)) : std::nullopt;
        case Qt::Key_8:
            return keypad ? std::optional(QPoint(0, -1)) : std::nullopt;
        case Qt::Key_2:
            return keypad ? std::optional(QPoint(0, 1)) : std::nullopt;
        default:
            return std::nullopt;
    }
}

bool IsToggleKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

GridView::GridView(QWidget* parent) : ImageView(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(MakeGridAccessible);
        return true;
    }();
    (void)factoryInstalled;
    // Reached with Tab only: a click must not take the focus from the count box.
    setFocusPolicy(Qt::TabFocus);
}

GridView::~GridView() = default;

void GridView::SetPictureSize(const QSize& size) {
    Picture() = QImage(size, QImage::Format_RGB32);
    Picture().fill(Qt::white);
    resize(size * Zoom());
}

void GridView::SetZoom(int zoom) {
    ImageView::SetZoom(std::clamp(zoom, MinGridZoom, MaxGridZoom));
}

QRect GridView::ZoomedSquare(GridCell cell) const {
    const QRect square = CellSquare(cell);
    return {square.topLeft() * Zoom(), square.size() * Zoom()};
}

// An outline one picture pixel wide inside the square: the cell's colour shows within.
void GridView::PaintOver(QPainter& painter, const QRegion& region) {
    if (!cursorShown_) return;
    const QRect square = ZoomedSquare(cursor_);
    const int w = Zoom();
    painter.setClipRegion(region);
    for (const QRect& edge : {QRect(square.left(), square.top(), square.width(), w),
                              QRect(square.left(), square.bottom() - w + 1, square.width(), w),
                              QRect(square.left(), square.top(), w, square.height()),
                              QRect(square.right() - w + 1, square.top(), w, square.height())})
        painter.fillRect(edge, Qt::white);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (cursorShown_) {
        cursorShown_ = false;
        update(ZoomedSquare(cursor_));
    }
    // The keyboard goes on from the pressed cell.
    if (const auto cell = InteriorCellAt(at.x(), at.y(), Zoom())) cursor_ = *cell;
    if (OnMouseDown) OnMouseDown(event->button(), at.x(), at.y());
}

// The second press of a double click is a press like the first.
void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    if (const auto step = CursorStep(*event)) {
        MoveCursor({std::clamp(cursor_.x + step->x(), FirstInteriorColumn, LastInteriorColumn),
                    std::clamp(cursor_.y + step->y(), FirstInteriorRow, LastInteriorRow)});
        return;
    }
    if (IsToggleKey(event->key()) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        MoveCursor(cursor_);
        if (OnToggleKey) OnToggleKey(cursor_);
        return;
    }
    QWidget::keyPressEvent(event);
}

void GridView::MoveCursor(GridCell to) {
    if (cursorShown_ && to == cursor_) return;
    if (cursorShown_) update(ZoomedSquare(cursor_));
    cursor_ = to;
    cursorShown_ = true;
    update(ZoomedSquare(cursor_));
    ReportCursorCell();
}

QString GridView::CursorDescription() const {
    return DescribeCell ? DescribeCell(cursor_) : QString();
}

void GridView::ReportCursorCell() {
    QAccessibleValueChangeEvent event(this, CursorDescription());
    QAccessible::updateAccessibility(&event);
}
