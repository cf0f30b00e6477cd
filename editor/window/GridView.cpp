#include "editor/window/GridView.h"

#include "widgets/PartAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace {

class GridAccessible;

// One cell of the grid as assistive technology sees it: a table cell named by the grid's words
// for it ("Column 3, row 2: floor"), focused while the keyboard cursor is on it, with its
// column and row.
class CellAccessible : public PartAccessible, public QAccessibleTableCellInterface {
  public:
    CellAccessible(GridView* view, GridCell cell) : PartAccessible(view), cell_(cell) {}

    QString text(QAccessible::Text kind) const override {
        const GridView* view = View();
        if (!view || (kind != QAccessible::Name && kind != QAccessible::Value)) return {};
        return view->DescribeCell ? view->DescribeCell(cell_) : QString();
    }
    QRect rect() const override {
        const GridView* view = View();
        if (!view) return {};
        const QRect square = view->ZoomedSquare(cell_);
        return {view->mapToGlobal(square.topLeft()), square.size()};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        const GridView* view = View();
        if (!view) return state;
        state.focusable = IsInteriorCell(cell_);
        state.focused = view->hasFocus() && view->CursorShown() && view->CursorCell() == cell_;
        state.invisible = !view->isVisible();
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    // QAccessibleTableCellInterface: the grid's own columns and rows, the border's included.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.x; }
    int rowIndex() const override { return cell_.y; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

  private:
    GridView* View() const { return static_cast<GridView*>(Owner()); }

    GridCell cell_;
};

// The grid as assistive technology sees it: a table whose children are the maze's cells, each
// knowing its column and row. The cursor's cell is the focused one: each move focuses it, and a
// toggle renames it and focuses it anew. The grid offers no table interface: with one, Orca
// reads all 29 cells of a row on every move into it instead of the one cell moved to.
class GridAccessible : public QAccessibleWidget {
  public:
    explicit GridAccessible(GridView* view)
        : QAccessibleWidget(view, QAccessible::Table), cells_(GridColumns * GridRows, 0) {}
    ~GridAccessible() override {
        for (const QAccessible::Id id : cells_)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    GridView* View() const { return static_cast<GridView*>(widget()); }

    QAccessibleInterface* Cell(GridCell cell) const {
        QAccessible::Id* id = RegisteredId(cell);
        if (!id) return nullptr;
        if (!*id) *id = QAccessible::registerAccessibleInterface(new CellAccessible(View(), cell));
        return QAccessible::accessibleInterface(*id);
    }
    // The cell as a new object, so that a reader that speaks only a change of focus, not a
    // change of a cell's name, hears the cell's new state when it is focused again.
    QAccessibleInterface* Renewed(GridCell cell) const {
        if (QAccessible::Id* id = RegisteredId(cell); id && *id)
            QAccessible::deleteAccessibleInterface(std::exchange(*id, 0));
        return Cell(cell);
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) return View()->CursorDescription();
        return QAccessibleWidget::text(kind);
    }
    int childCount() const override { return GridColumns * GridRows; }
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        return Cell({index % GridColumns, index / GridColumns});
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child || child->role() != QAccessible::Cell || child->parent() != this) return -1;
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        return cell ? cell->rowIndex() * GridColumns + cell->columnIndex() : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        const QPoint at = View()->mapFromGlobal(QPoint(x, y));
        return Cell(GridCellAt(at.x(), at.y(), View()->Zoom()));
    }
    QAccessibleInterface* focusChild() const override {
        return View()->hasFocus() && View()->CursorShown() ? Cell(View()->CursorCell()) : nullptr;
    }

  private:
    // Where the id of `cell` is kept (0 until first asked for); null outside the grid.
    QAccessible::Id* RegisteredId(GridCell cell) const {
        if (cell.x < 0 || cell.x >= GridColumns || cell.y < 0 || cell.y >= GridRows) return nullptr;
        return &cells_[cell.y * GridColumns + cell.x];
    }

    mutable std::vector<QAccessible::Id> cells_;
};

QAccessibleInterface* MakeGridAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("GridView") && object && object->isWidgetType())
        return new GridAccessible(static_cast<GridView*>(object));
    return nullptr;
}

// Tells assistive technology of events on the cursor's cell, on a new object for it if asked.
void ReportCell(GridView* view, std::initializer_list<QAccessible::Event> types,
                bool renew = false) {
    if (!QAccessible::isActive()) return;
    auto* grid = dynamic_cast<GridAccessible*>(QAccessible::queryAccessibleInterface(view));
    if (!grid) return;
    QAccessibleInterface* cell =
        renew ? grid->Renewed(view->CursorCell()) : grid->Cell(view->CursorCell());
    if (!cell) return;
    for (const QAccessible::Event type : types) {
        QAccessibleEvent event(cell, type);
        QAccessible::updateAccessibility(&event);
    }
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

// Previews and the selection are outlined in this colour, which neither the maze nor the
// cursor uses.
constexpr QRgb OverlayCyan = 0xff40e0ffu;

// A frame `width` pixels wide just inside `square`.
void FrameInside(QPainter& painter, const QRect& square, int width, const QColor& colour) {
    painter.fillRect(QRect(square.left(), square.top(), square.width(), width), colour);
    painter.fillRect(QRect(square.left(), square.bottom() - width + 1, square.width(), width),
                     colour);
    painter.fillRect(QRect(square.left(), square.top(), width, square.height()), colour);
    painter.fillRect(QRect(square.right() - width + 1, square.top(), width, square.height()),
                     colour);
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
    // The pointer is followed without a button too: a fill and a paste show where they would go.
    setMouseTracking(true);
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

// A preview cell shows the kind it would take inside a cyan frame; the selection is framed in
// cyan; the cursor is an outline one picture pixel wide inside its square, in white.
void GridView::PaintOver(QPainter& painter, const QRegion& region) {
    const int w = Zoom();
    painter.setClipRegion(region);
    for (const auto& [cell, open] : overlay_.changes) {
        const QRect square = ZoomedSquare(cell);
        painter.fillRect(square, QColor::fromRgb(open ? 0xff000000u : 0xff808000u));
        FrameInside(painter, square, w, QColor::fromRgb(OverlayCyan));
    }
    if (overlay_.selection) {
        const CellRect& cells = *overlay_.selection;
        const QRect area =
            ZoomedSquare({cells.left, cells.top}).united(ZoomedSquare({cells.right, cells.bottom}));
        FrameInside(painter, area, w, QColor::fromRgb(OverlayCyan));
    }
    if (cursorShown_) FrameInside(painter, ZoomedSquare(cursor_), w, Qt::white);
}

QRect GridView::OverlayArea(const GridOverlay& overlay) const {
    QRect area;
    for (const auto& change : overlay.changes)
        area = area.united(ZoomedSquare(change.first));
    if (overlay.selection)
        area = area.united(ZoomedSquare({overlay.selection->left, overlay.selection->top}))
                   .united(ZoomedSquare({overlay.selection->right, overlay.selection->bottom}));
    return area;
}

void GridView::SetOverlay(GridOverlay overlay) {
    if (overlay == overlay_) return;
    const QRect before = OverlayArea(overlay_);
    overlay_ = std::move(overlay);
    update(before.united(OverlayArea(overlay_)));
}

void GridView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (OnPointerMove) OnPointerMove(at.x(), at.y(), event->modifiers());
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton) return;  // the stroke ends with the last button
    buttonHeld_ = false;
    const QPoint at = event->position().toPoint();
    if (OnRelease) OnRelease(at.x(), at.y(), event->modifiers());
}

void GridView::leaveEvent(QEvent* event) {
    if (!buttonHeld_ && OnLeave) OnLeave();
    ImageView::leaveEvent(event);
}

void GridView::changeEvent(QEvent* event) {
    // Another window took the pointer while a button was held: the stroke ends there.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && buttonHeld_) {
        buttonHeld_ = false;
        if (OnGrabLost) OnGrabLost();
    }
    ImageView::changeEvent(event);
}

void GridView::focusOutEvent(QFocusEvent* event) {
    if (OnShiftReleased) OnShiftReleased();
    ImageView::focusOutEvent(event);
}

void GridView::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Shift && !event->isAutoRepeat() && OnShiftReleased)
        OnShiftReleased();
    ImageView::keyReleaseEvent(event);
}

void GridView::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (cursorShown_) {
        cursorShown_ = false;
        update(ZoomedSquare(cursor_));
    }
    // The keyboard goes on from the pressed cell.
    if (const auto cell = InteriorCellAt(at.x(), at.y(), Zoom())) cursor_ = *cell;
    buttonHeld_ = true;
    if (OnPress) OnPress(event->button(), at.x(), at.y(), event->modifiers());
}

// The second press of a double click is a press like the first.
void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (const auto step = CursorStep(*event)) {
        const GridCell from = cursor_;
        MoveCursor({std::clamp(cursor_.x + step->x(), FirstInteriorColumn, LastInteriorColumn),
                    std::clamp(cursor_.y + step->y(), FirstInteriorRow, LastInteriorRow)});
        if (shift && OnShiftStep) OnShiftStep(from, cursor_);
        return;
    }
    if (IsToggleKey(event->key()) &&
        !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        MoveCursor(cursor_);
        if (OnApplyKey) OnApplyKey(cursor_, shift);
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
    if (OnCursorMoved) OnCursorMoved(cursor_);
    ReportCell(this, {QAccessible::Focus});
}

QString GridView::CursorDescription() const {
    return DescribeCell ? DescribeCell(cursor_) : QString();
}

void GridView::ReportCursorCell() {
    // Its new name, and a focus on it anew: Orca speaks only the latter.
    ReportCell(this, {QAccessible::NameChanged, QAccessible::Focus}, true);
}
