/*
 * Joins the editing tools to the window: a button and key for each tool, the editing keys, and the
 * grid's mouse and keyboard callbacks. Input goes to tools_, and the finished action's report goes
 * to AfterTool, which redraws the overlay, sets the paste key, stores the words for the screen
 * reader and emits ActionEnded. Pointer and cursor moves only redraw the overlay. Stored words are
 * spoken as part of the cursor cell's description, so Announce and DescribeCell work as a pair.
 * The grid's callbacks hold this object and are cleared in its destructor.
 */
#include "editor/window/ToolRow.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QToolButton>
#include <QWidget>

#include "editor/core/tools/ToolTable.h"
#include "editor/window/ActionKeys.h"
#include "editor/window/GridView.h"
#include "editor/window/MazeClipboard.h"
#include "editor/window/ToolWords.h"
#include "widgets/ScreenReaderNotice.h"

namespace {

// The cells of the overlay: those the preview would change, with their new kind.
GridOverlay OverlayOf(const EditingTools& tools, const MazeGrid& maze) {
    GridOverlay overlay;
    // Without a preview the overlay holds the selection alone. Cells are compared by their value,
    // not by whether they are open, so a changed value is listed even if its kind stays the same.
    if (const auto preview = tools.Preview())
        for (int x = 0; x < GridColumns; ++x)
            for (int y = 0; y < GridRows; ++y)
                if (preview->At(x, y) != maze.At(x, y))
                    overlay.changes.push_back({{x, y}, IsOpen(preview->At(x, y))});
    overlay.selection = tools.Selection();
    return overlay;
}

QByteArray ObjectName(const ToolEntry& entry, const char* kind) {
    // Built from pointer and length, so the name need not end in a null character. The suffix
    // keeps a tool's button and its action apart.
    return QByteArray(entry.name.data(), static_cast<int>(entry.name.size())) + kind;
}

}  // namespace

ToolRow::ToolRow(QWidget* window, GridView* grid, MazeDocument& document,
                 ScreenReaderNotice& notice)
    : QObject(window), grid_(grid), document_(document), notice_(notice) {
    for (const ToolEntry& entry : ToolTable()) {
        auto* button = new QToolButton(window);
        const QString caption = ToolCaption(entry);
        button->setObjectName(QString::fromLatin1(ObjectName(entry, "ToolButton")));
        button->setText(caption);
        button->setCheckable(true);
        // Auto-exclusive buttons with the same parent act as one group: checking one unchecks the
        // others.
        button->setAutoExclusive(true);
        button->setChecked(entry.name == tools_.Active());
        const QKeySequence key(QKeyCombination(Qt::Key(entry.key)));
        button->setToolTip(ToolTip(entry, key.toString(QKeySequence::NativeText)));
        // The lambda keeps a reference to the entry, not a copy, so the table's entries have to
        // outlive this connection.
        connect(button, &QToolButton::clicked, this, [this, &entry] { Choose(entry.name); });
        MarkAsToolKey(MakeButtonKey(window, button, ObjectName(entry, "ToolAction"), key));
        // Buttons are stored in the table's order; Choose depends on that when it uses one index
        // for both.
        buttons_.push_back(button);
    }
    // The actions come first, because the grid's callbacks reach AfterTool, which uses
    // placePasteAction_.
    MakeEditActions(window);
    ListenToGrid();
}

// Clears the same callbacks that ListenToGrid sets. One added there needs its line here too, since
// each holds a pointer to this row.
ToolRow::~ToolRow() {
    // The grid outlives the row: its focus and pointer leaving as the widgets go must not call
    // back into it.
    grid_->OnPress = nullptr;
    grid_->OnPointerMove = nullptr;
    grid_->OnRelease = nullptr;
    grid_->OnLeave = nullptr;
    grid_->OnGrabLost = nullptr;
    grid_->OnApplyKey = nullptr;
    grid_->OnCursorMoved = nullptr;
    grid_->OnShiftStep = nullptr;
    grid_->OnShiftReleased = nullptr;
    grid_->DescribeCell = nullptr;
}

void ToolRow::MakeEditActions(QWidget* window) {
    const auto make = [&](const char* name, const QList<QKeySequence>& keys, auto work) {
        QAction* action = MakeAction(window, name, keys);
        MarkAsToolKey(action);
        connect(action, &QAction::triggered, this, work);
        return action;
    };
    make("copyAction", {QKeySequence::Copy}, [this] { CopySelection(false); });
    make("cutAction", {QKeySequence::Cut}, [this] { CopySelection(true); });
    make("pasteAction", {QKeySequence::Paste}, [this] { PasteFromClipboard(); });
    make("deleteAction", {QKeySequence(Qt::Key_Delete)},
         [this] { AfterTool(tools_.DeleteSelection()); });
    make("flipLeftRightAction", {QKeySequence(Qt::Key_H)},
         [this] { AfterTool(tools_.FlipLeftRight()); });
    make("flipTopBottomAction", {QKeySequence(Qt::Key_V)},
         [this] { AfterTool(tools_.FlipTopBottom()); });
    make("turnHalfAction", {QKeySequence(Qt::CTRL | Qt::Key_R)},
         [this] { AfterTool(tools_.TurnHalf()); });
    make("turnQuarterAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)},
         [this] { AfterTool(tools_.TurnQuarter()); });
    make("cancelAction", {QKeySequence(Qt::Key_Escape)}, [this] { AfterTool(tools_.Cancel()); });
    placePasteAction_ =
        make("placePasteAction", {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)},
             [this] { AfterTool(tools_.PlacePaste()); });
    // A disabled action does not take its shortcut, so Return and Enter stay free for other uses
    // until AfterTool finds a paste under way.
    placePasteAction_->setEnabled(false);
}

void ToolRow::ListenToGrid() {
    // The zoom is read at each call rather than captured, so cells are still found correctly after
    // it changes.
    const auto cellAt = [this](int x, int y) { return GridCellAt(x, y, grid_->Zoom()); };
    grid_->OnPress = [this, cellAt](Qt::MouseButton, int x, int y,
                                    Qt::KeyboardModifiers modifiers) {
        AfterTool(tools_.Press(cellAt(x, y), modifiers & Qt::ShiftModifier));
    };
    grid_->OnPointerMove = [this, cellAt](int x, int y, Qt::KeyboardModifiers modifiers) {
        // A move reports nothing and emits no ActionEnded; only the preview can have changed.
        tools_.MoveTo(cellAt(x, y), modifiers & Qt::ShiftModifier);
        ShowOverlay();
    };
    grid_->OnRelease = [this, cellAt](int x, int y, Qt::KeyboardModifiers modifiers) {
        // Let go outside the grid, a stroke ends where it last was.
        const std::optional<GridCell> cell =
            grid_->rect().contains(x, y) ? std::optional(cellAt(x, y)) : std::nullopt;
        AfterTool(tools_.Release(cell, modifiers & Qt::ShiftModifier));
    };
    // A lost grab brings no release event with a position, so the stroke is ended here as if let
    // go outside the grid.
    grid_->OnGrabLost = [this] { AfterTool(tools_.Release(std::nullopt, false)); };
    grid_->OnLeave = [this] {
        tools_.Leave();
        ShowOverlay();
    };
    grid_->OnApplyKey = [this](GridCell cell, bool shift) {
        const ToolReport report = tools_.ApplyAt(cell, shift);
        AfterTool(report);
        // A toggle is heard as the cell's new kind, as it always was.
        if (report.kind == ToolReport::Kind::Toggled) grid_->ReportCursorCell();
    };
    grid_->OnCursorMoved = [this](GridCell cell) {
        // The words belong to the action at the previous cell. Left in place, they would be read
        // before the description of the new one.
        announcement_.clear();
        tools_.CursorAt(cell);
        ShowOverlay();
    };
    grid_->OnShiftStep = [this](GridCell from, GridCell to) {
        AfterTool(tools_.ShiftStep(from, to));
    };
    grid_->OnShiftReleased = [this] { AfterTool(tools_.EndKeyboardStroke()); };
    grid_->DescribeCell = [this](GridCell cell) { return DescribeCell(cell); };
}

void ToolRow::Choose(std::string_view name) {
    tools_.Choose(name);
    const auto table = ToolTable();
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const bool chosen = table[i].name == tools_.Active();
        // Set from the tool that is really active, since a click has already checked its own
        // button. If tools_ did not take up the requested name, the marks go back and no choice is
        // announced.
        buttons_[i]->setChecked(chosen);
        if (chosen && table[i].name == name) notice_.Announce(ToolChosenWords(table[i]));
    }
    AfterTool({});
}

void ToolRow::ShowOverlay() {
    grid_->SetOverlay(OverlayOf(tools_, document_.Maze()));
}

// The overlay and the paste key are brought up to date before anything is spoken or ActionEnded is
// emitted, so listeners meet the row in its final state.
void ToolRow::AfterTool(const ToolReport& report) {
    ShowOverlay();
    placePasteAction_->setEnabled(tools_.Pasting());
    Announce(ToolReportWords(report));
    emit ActionEnded();
}

void ToolRow::Announce(const QString& words) {
    // An action with nothing to say leaves the earlier words standing; they go when the cursor
    // moves.
    if (words.isEmpty()) return;
    announcement_ = words;
    // Through the cell the cursor stands on, as the grid tells every change of a cell.
    if (grid_->hasFocus() && grid_->CursorShown()) grid_->ReportCursorCell();
}

QString ToolRow::DescribeCell(GridCell cell) const {
    const QString words =
        tr("列 %1、行 %2：%3")
            .arg(cell.x)
            .arg(cell.y)
            .arg(IsOpen(document_.Maze().At(cell.x, cell.y)) ? tr("床") : tr("壁"));
    // What the last action did comes first, on the cell the cursor stands on.
    if (announcement_.isEmpty() || cell != grid_->CursorCell()) return words;
    // Both places are filled in one call, so a percent sign and digit inside the announcement is
    // not taken for a place to fill. With the words A and an open cursor cell at 3, 4 the result
    // is "A。列 3、行 4：床".
    return tr("%1。%2").arg(announcement_, words);
}

void ToolRow::CopySelection(bool cut) {
    ToolReport report;
    const auto block = cut ? tools_.Cut(report) : tools_.Copy(report);
    // Without a selection the clipboard keeps its contents, and ActionEnded is not emitted.
    if (!block) return Announce(tr("選択範囲がありません"));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(BlockAsMimeData(*block).release());
    AfterTool(report);
}

// The keyboard cursor wins when it is shown, then the cell under the mouse pointer. With the
// pointer outside the grid, the paste starts at the first interior cell.
GridCell ToolRow::PasteCell() const {
    if (grid_->CursorShown()) return grid_->CursorCell();
    const QPoint at = grid_->mapFromGlobal(QCursor::pos());
    if (grid_->rect().contains(at)) return GridCellAt(at.x(), at.y(), grid_->Zoom());
    return {FirstInteriorColumn, FirstInteriorRow};
}

void ToolRow::PasteFromClipboard() {
    auto block = BlockFromMimeData(QGuiApplication::clipboard()->mimeData());
    if (!block) return Announce(tr("クリップボードに迷路がありません"));
    // The block is moved into the tools, so it is not to be used afterwards. AfterTool then
    // enables the Return key if the tools report a paste under way.
    tools_.StartPaste(std::move(*block), PasteCell());
    AfterTool({});
}

// Each button is as wide as its size hint, with a gap of 2 between neighbours. From left 10,
// widths 40 and 50 put the buttons at 10 and 52.
void ToolRow::Place(int left, int top, int height) {
    for (QToolButton* button : buttons_) {
        const int width = button->sizeHint().width();
        button->setGeometry(left, top, width, height);
        left += width + 2;
    }
}

QWidget* ToolRow::SetTabOrderAfter(QWidget* previous) {
    for (QToolButton* button : buttons_) {
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    // The last button, for the caller to continue the tab chain from; with no buttons, the widget
    // that was passed in.
    return previous;
}
