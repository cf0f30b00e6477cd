#include "editor/window/EditorWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextStream>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/SettingsFile.h"
#include "app/SettingsStore.h"
#include "dialogs/DroppedFile.h"
#include "dialogs/FileNames.h"
#include "dialogs/MapFileFilters.h"
#include "dialogs/MapFileMessages.h"
#include "editor/window/EditorSession.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/FileChangeWatch.h"
#include "editor/window/GameLauncher.h"
#include "editor/window/GridPicture.h"
#include "editor/window/GridView.h"
#include "editor/window/MazeClipboard.h"
#include "editor/window/PlayStarter.h"
#include "editor/window/RecoveryKeeper.h"
#include "editor/window/ToolWords.h"
#include "mapfile/MapFileError.h"
#include "mapfile/RandomMaze.h"

namespace {

// Room for the picture and every control, with a margin like the picture's own frame.
constexpr int ClientWidth = 344;
// 192 for the first controls, the play and random buttons; then the tool row and the check
// line under the grid.
constexpr int ClientHeight = 244;
constexpr int ToolRowHeight = 22, CheckLineHeight = 28;
constexpr int ControlsLeft = 264;
constexpr int RepaintPeriod = 20;
// The share of the doors a random maze opens beyond its perfect maze: enough loops to dodge an
// enemy in most corridors, few enough that the maze still reads as one.
constexpr int RandomLoopPercent = 15;
const QString ZoomKey = QStringLiteral("view/zoom");

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

bool IsUndoOrRedo(const QKeyEvent& event) {
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
           QKeySequence(event.keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

// The editor's one window is a window to assistive technology (a frame, with its caption),
// not the filler a plain top-level widget would be.
QAccessibleInterface* MakeWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("EditorWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

QAction* MakeAction(QWidget* window, const char* name, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setObjectName(QLatin1String(name));
    action->setShortcuts(keys);
    window->addAction(action);
    return action;
}

// The key of a button runs the button's command at once, before the next key is read (a
// button's own shortcut would click it only after its pressed look, some 100 ms later); the
// button still shows its press for that moment.
QAction* MakeButtonKey(QWidget* window, QAbstractButton* button, const char* name,
                       const QKeySequence& key) {
    QAction* action = MakeAction(window, name, {key});
    QObject::connect(action, &QAction::triggered, button, [button] {
        if (!button->isEnabled()) return;
        button->setDown(true);
        QTimer::singleShot(100, button, [button] { button->setDown(false); });
        emit button->clicked(button->isChecked());
    });
    return action;
}

// The keys of the tools: the count box keeps them for itself while it has the focus.
const char* const ToolKeyProperty = "toolKey";
bool IsToolKey(const QAction* action) {
    return action->property(ToolKeyProperty).toBool();
}

struct ToolControl {
    Tool tool;
    const char* buttonName;
    const char* actionName;
    Qt::Key key;
};
constexpr ToolControl ToolControls[] = {
    {Tool::Pen, "penToolButton", "penToolAction", Qt::Key_P},
    {Tool::Line, "lineToolButton", "lineToolAction", Qt::Key_L},
    {Tool::Rectangle, "rectangleToolButton", "rectangleToolAction", Qt::Key_R},
    {Tool::Fill, "fillToolButton", "fillToolAction", Qt::Key_F},
    {Tool::Select, "selectToolButton", "selectToolAction", Qt::Key_S},
};

// The cells of the overlay: those the preview would change, with their new kind.
GridOverlay OverlayOf(const EditingTools& tools, const MazeGrid& maze) {
    GridOverlay overlay;
    if (const auto preview = tools.Preview())
        for (int x = 0; x < GridColumns; ++x)
            for (int y = 0; y < GridRows; ++y)
                if (preview->At(x, y) != maze.At(x, y))
                    overlay.changes.push_back({{x, y}, IsOpen(preview->At(x, y))});
    overlay.selection = tools.Selection();
    return overlay;
}

}  // namespace

int ReadZoom(const SettingsFile& settings, QTextStream& complaints) {
    SettingsReader read(settings, complaints);
    return read.Number(ZoomKey, MinGridZoom, MaxGridZoom).value_or(MinGridZoom);
}

EditorWindow::EditorWindow(std::unique_ptr<ModalDialogs> dialogs, QWidget* parent)
    : QWidget(parent),
      gridView_(new GridView(this)),
      clearButton_(MakeButton(this, "clearButton", tr("迷路クリア"))),
      saveButton_(MakeButton(this, "saveButton", tr("配列セーブ"))),
      loadButton_(MakeButton(this, "loadButton", tr("配列ロード"))),
      enemyCountLabel_(new QLabel(tr("敵の数"), this)),
      enemyCountBox_(new EnemyCountBox(this)),
      playButton_(MakeButton(this, "playButton", tr("プレイ"))),
      randomButton_(MakeButton(this, "randomButton", tr("ランダム"))),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtModalDialogs>(this)),
      session_(std::make_unique<EditorSession>()),
      recovery_(std::make_unique<RecoveryKeeper>(document_, *dialogs_, *session_)),
      fileWatch_(std::make_unique<FileChangeWatch>(document_, *dialogs_)),
      play_(std::make_unique<PlayStarter>(*dialogs_, *session_)) {
    static const bool accessibleWindow = [] {
        QAccessible::installFactory(MakeWindowAccessible);
        return true;
    }();
    (void)accessibleWindow;
    setWindowTitle(tr("Maze File"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/editor16.png")));
    setAcceptDrops(true);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);

    // Object names to find each control, action and timer by (the buttons and the actions are
    // named where they are made). No user sees them and no screen reader says them.
    gridView_->setObjectName(QStringLiteral("gridView"));
    enemyCountLabel_->setObjectName(QStringLiteral("enemyCountLabel"));
    enemyCountBox_->setObjectName(QStringLiteral("enemyCountBox"));
    repaintTimer_->setObjectName(QStringLiteral("repaintTimer"));
    enemyCountBox_->setRange(0, MaxEnemyNumber);
    enemyCountBox_->setSingleStep(1);
    enemyCountBox_->setValue(0);
    enemyCountBox_->setAccessibleName(tr("敵の数"));
    enemyCountLabel_->setBuddy(enemyCountBox_);
    gridView_->setAccessibleName(tr("迷路"));
    gridView_->setAccessibleDescription(
        tr("矢印キーでマスを選び、スペースキーで壁と床を切り替えます。"));
    gridView_->DescribeCell = [this](GridCell cell) { return DescribeCell(cell); };
    setTabOrder(clearButton_, saveButton_);
    setTabOrder(saveButton_, loadButton_);
    setTabOrder(loadButton_, enemyCountBox_);
    setTabOrder(enemyCountBox_, gridView_);
    setTabOrder(gridView_, playButton_);
    setTabOrder(playButton_, randomButton_);

    connect(clearButton_, &QPushButton::clicked, this, &EditorWindow::ClearMaze);
    connect(saveButton_, &QPushButton::clicked, this, &EditorWindow::SaveMaze);
    connect(loadButton_, &QPushButton::clicked, this, &EditorWindow::LoadMaze);
    connect(playButton_, &QPushButton::clicked, this, &EditorWindow::PlayMaze);
    connect(randomButton_, &QPushButton::clicked, this,
            [this] { MakeRandomMaze(QRandomGenerator::global()->generate64()); });
    MakeButtonKey(this, loadButton_, "loadAction", QKeySequence::Open);
    MakeButtonKey(this, playButton_, "playAction", QKeySequence(Qt::Key_F5));
    MakeButtonKey(this, randomButton_, "randomAction", QKeySequence(Qt::CTRL | Qt::Key_G));
    playButton_->setToolTip(tr("この迷路をゲームで遊びます (F5)"));
    randomButton_->setToolTip(tr("ランダムな迷路を作ります (Ctrl+G)"));
    // A child too, so that its timer is found among the window's; the pointer still deletes it
    // first, while the document and the session it uses are there.
    recovery_->setParent(this);
    connect(recovery_.get(), &RecoveryKeeper::Restored, this, [this] {
        ShowReadWork();
        if (!document_.FileName().empty()) RememberFileName(document_.FileName());
    });
    connect(fileWatch_.get(), &FileChangeWatch::ReloadWanted, this,
            [this] { LoadFrom(document_.FileName(), ShownFileName(document_.FileName()), false); });
    MakeToolControls();
    connect(enemyCountBox_, &QSpinBox::valueChanged, this, &EditorWindow::CountTyped);
    connect(repaintTimer_, &QTimer::timeout, this, &EditorWindow::RepaintIfPending);
    // The whole picture is redrawn within 20 ms of a change that asks for it; at rest the
    // timer is stopped, so an idle editor does not wake.
    repaintTimer_->setInterval(RepaintPeriod);
    repaintTimer_->setSingleShot(true);

    // Undo and redo wherever the focus is: the count box's own undo gives way to them.
    undoAction_ = MakeAction(this, "undoAction", QKeySequence::keyBindings(QKeySequence::Undo));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redoAction_ = MakeAction(this, "redoAction", redoKeys);
    connect(undoAction_, &QAction::triggered, this, [this] { document_.Undo(); });
    connect(redoAction_, &QAction::triggered, this, [this] { document_.Redo(); });
    zoomInAction_ =
        MakeAction(this, "zoomInAction",
                   {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction_ = MakeAction(this, "zoomOutAction", {QKeySequence(QKeySequence::ZoomOut)});
    zoomResetAction_ = MakeAction(this, "zoomResetAction", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(zoomInAction_, &QAction::triggered, this, [this] { SetZoom(gridView_->Zoom() + 1); });
    connect(zoomOutAction_, &QAction::triggered, this, [this] { SetZoom(gridView_->Zoom() - 1); });
    connect(zoomResetAction_, &QAction::triggered, this, [this] { SetZoom(MinGridZoom); });
    saveAction_ = MakeAction(this, "saveAction", {QKeySequence(QKeySequence::Save)});
    saveAsAction_ =
        MakeAction(this, "saveAsAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    connect(saveAction_, &QAction::triggered, this, &EditorWindow::SaveToItsFile);
    connect(saveAsAction_, &QAction::triggered, this, &EditorWindow::SaveMaze);
    // The one window: closing it is quitting, and both ask first about unsaved work.
    QAction* closeAction = MakeAction(
        this, "closeAction", {QKeySequence(QKeySequence::Close), QKeySequence(QKeySequence::Quit)});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    enemyCountBox_->installEventFilter(this);
    if (auto* edit = enemyCountBox_->findChild<QLineEdit*>()) edit->installEventFilter(this);

    setTabOrder(randomButton_, toolButtons_[0]);
    for (int i = 1; i < 5; ++i)
        setTabOrder(toolButtons_[i - 1], toolButtons_[i]);
    gridView_->SetPictureSize(QSize(EditorPictureWidth, EditorPictureHeight));
    // The settings of this user's editor: ~/.config/mazeedit/mazeedit.conf.
    QTextStream complaints(stderr);
    const auto settings = OpenSettingsFile(QStringLiteral("mazeedit"), complaints);
    if (settings) settings_ = std::make_unique<SettingsStore>(*settings);
    // Told at once, not only in the box after the first change.
    if (session_->Refusal())
        complaints << RecoveryKeeper::CannotKeepText(*session_, true) << Qt::endl;
    gridView_->SetZoom(settings ? ReadZoom(*settings, complaints) : MinGridZoom);
    PlaceControls();
    // Without a window manager (as under Xvfb) the window would sit in a corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    lastFilter_ = QString::fromUtf8(EditorMapFilter);
    // The document starts cleared; the picture shows it at the first tick.
    document_.SetListener([this](const DocumentChange& change) { Show(change); });
    ShowCountQuietly(document_.EnemyCount());
    RequestRedraw();
}

EditorWindow::~EditorWindow() {
    document_.SetListener(nullptr);
    // The grid outlives this part of the window: its focus and pointer leaving as the widgets
    // go must not call back into it.
    gridView_->OnPress = nullptr;
    gridView_->OnPointerMove = nullptr;
    gridView_->OnRelease = nullptr;
    gridView_->OnLeave = nullptr;
    gridView_->OnGrabLost = nullptr;
    gridView_->OnApplyKey = nullptr;
    gridView_->OnCursorMoved = nullptr;
    gridView_->OnShiftStep = nullptr;
    gridView_->OnShiftReleased = nullptr;
    gridView_->DescribeCell = nullptr;
}

void EditorWindow::PlaceControls() {
    // The controls keep their places beside the picture's right edge.
    const int shift = gridView_->width() - EditorPictureWidth;
    const int left = ControlsLeft + shift;
    clearButton_->setGeometry(left, 5, 72, 28);
    saveButton_->setGeometry(left, 37, 72, 28);
    loadButton_->setGeometry(left, 69, 72, 28);
    // A translated caption longer than "敵の数" widens the label rather than being cut.
    enemyCountLabel_->setGeometry(left, 104, std::max(36, enemyCountLabel_->sizeHint().width()),
                                  12);
    enemyCountBox_->setGeometry(left, 120, 65, 21);
    playButton_->setGeometry(left, 150, 72, 28);
    randomButton_->setGeometry(left, 182, 72, 28);
    // The tool row and the check line under the grid, from the frame's left edge.
    int toolLeft = EditorCellSize;
    const int toolTop = gridView_->height() + 4;
    for (QToolButton* button : toolButtons_) {
        const int width = button->sizeHint().width();
        button->setGeometry(toolLeft, toolTop, width, ToolRowHeight);
        toolLeft += width + 2;
    }
    checkLabel_->setGeometry(EditorCellSize, toolTop + ToolRowHeight + 4,
                             ClientWidth + shift - 2 * EditorCellSize, CheckLineHeight);
    resize(ClientWidth + shift,
           std::max(ClientHeight, gridView_->height() + ClientHeight - EditorPictureHeight));
    // A window grown by the zoom stays on its screen.
    if (!isVisible() || !screen()) return;
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    move(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
         std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
}

void EditorWindow::SetZoom(int zoom) {
    gridView_->SetZoom(zoom);
    PlaceControls();
    if (settings_) settings_->Set({{ZoomKey, gridView_->Zoom()}});
}

void EditorWindow::Show(const DocumentChange& change) {
    if (change.cellsChanged > 0) ShowChangedCells();
    // A count being typed stays as it is unless this step changes the count.
    if (change.countChanged && !countFromBox_) ShowCountQuietly(document_.EnemyCount());
    recovery_->WorkChanged();
}

void EditorWindow::ShowCountQuietly(int count) {
    const QSignalBlocker quiet(enemyCountBox_);
    enemyCountBox_->ShowCount(count);
}

void EditorWindow::CountTyped(int count) {
    countFromBox_ = true;
    document_.SetEnemyCount(count);
    countFromBox_ = false;
}

QString EditorWindow::DescribeCell(GridCell cell) const {
    const QString words =
        tr("列 %1、行 %2：%3")
            .arg(cell.x)
            .arg(cell.y)
            .arg(IsOpen(document_.Maze().At(cell.x, cell.y)) ? tr("床") : tr("壁"));
    // What the last action did comes first, on the cell the cursor stands on.
    if (announcement_.isEmpty() || cell != gridView_->CursorCell()) return words;
    return tr("%1。%2").arg(announcement_, words);
}

void EditorWindow::ShowChangedCells() {
    const MazeCheck check = document_.Check();
    if (!redrawPending_)
        for (const QRect& square :
             gridPicture_.DrawChanges(document_.Maze(), check.reach, gridView_->Picture()))
            gridView_->UpdatePictureArea(square);
    checkLabel_->setText(MazeCheckWords(check));
    gridView_->SetOverlay(OverlayOf(tools_, document_.Maze()));
}

void EditorWindow::MakeToolControls() {
    const QString captions[] = {tr("ペン"), tr("直線"), tr("四角"), tr("塗りつぶし"), tr("選択")};
    const QString tips[] = {
        tr("押したまま動かすと、通ったマスを最初のマスと同じ種類に塗ります"),
        tr("押した所から離した所まで、まっすぐにマスを塗ります"),
        tr("角から角まで壁で囲みます。Shift を押したままなら中も壁にします"),
        tr("クリックしたマスとつながった同じ種類のマスを、もう一方の種類にします"),
        tr("範囲を選びます。Ctrl+C でコピー、Ctrl+X で切り取り、Ctrl+V で貼り付け、Delete で"
           "壁にします")};
    for (int i = 0; i < 5; ++i) {
        const ToolControl& control = ToolControls[i];
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(control.buttonName));
        button->setText(captions[i]);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setChecked(control.tool == tools_.Active());
        const QString key = QKeySequence(control.key).toString(QKeySequence::NativeText);
        button->setToolTip(tr("%1 (%2)：%3").arg(captions[i], key, tips[i]));
        connect(button, &QToolButton::clicked, this, [this, control] { ChooseTool(control.tool); });
        toolButtons_[i] = button;
        toolActions_[i] =
            MakeButtonKey(this, button, control.actionName, QKeySequence(control.key));
    }
    checkLabel_ = new QLabel(this);
    checkLabel_->setObjectName(QStringLiteral("checkLabel"));
    checkLabel_->setWordWrap(true);
    checkLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    checkLabel_->setAccessibleName(tr("迷路の検査"));

    copyAction_ = MakeAction(this, "copyAction", {QKeySequence(QKeySequence::Copy)});
    cutAction_ = MakeAction(this, "cutAction", {QKeySequence(QKeySequence::Cut)});
    pasteAction_ = MakeAction(this, "pasteAction", {QKeySequence(QKeySequence::Paste)});
    deleteAction_ = MakeAction(this, "deleteAction", {QKeySequence(Qt::Key_Delete)});
    flipLeftRightAction_ = MakeAction(this, "flipLeftRightAction", {QKeySequence(Qt::Key_H)});
    flipTopBottomAction_ = MakeAction(this, "flipTopBottomAction", {QKeySequence(Qt::Key_V)});
    turnHalfAction_ = MakeAction(this, "turnHalfAction", {QKeySequence(Qt::CTRL | Qt::Key_R)});
    turnQuarterAction_ =
        MakeAction(this, "turnQuarterAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)});
    cancelAction_ = MakeAction(this, "cancelAction", {QKeySequence(Qt::Key_Escape)});
    placePasteAction_ = MakeAction(this, "placePasteAction",
                                   {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    placePasteAction_->setEnabled(false);
    for (QAction* action : toolActions_)
        action->setProperty(ToolKeyProperty, true);
    for (QAction* action : {copyAction_, cutAction_, pasteAction_, deleteAction_,
                            flipLeftRightAction_, flipTopBottomAction_, turnHalfAction_,
                            turnQuarterAction_, cancelAction_, placePasteAction_})
        action->setProperty(ToolKeyProperty, true);
    connect(copyAction_, &QAction::triggered, this, [this] { CopySelection(false); });
    connect(cutAction_, &QAction::triggered, this, [this] { CopySelection(true); });
    connect(pasteAction_, &QAction::triggered, this, &EditorWindow::PasteFromClipboard);
    connect(deleteAction_, &QAction::triggered, this,
            [this] { AfterTool(tools_.DeleteSelection()); });
    connect(flipLeftRightAction_, &QAction::triggered, this,
            [this] { AfterTool(tools_.FlipLeftRight()); });
    connect(flipTopBottomAction_, &QAction::triggered, this,
            [this] { AfterTool(tools_.FlipTopBottom()); });
    connect(turnHalfAction_, &QAction::triggered, this, [this] { AfterTool(tools_.TurnHalf()); });
    connect(turnQuarterAction_, &QAction::triggered, this,
            [this] { AfterTool(tools_.TurnQuarter()); });
    connect(cancelAction_, &QAction::triggered, this, [this] { AfterTool(tools_.Cancel()); });
    connect(placePasteAction_, &QAction::triggered, this,
            [this] { AfterTool(tools_.PlacePaste()); });

    const auto cellAt = [this](int x, int y) { return GridCellAt(x, y, gridView_->Zoom()); };
    gridView_->OnPress = [this, cellAt](Qt::MouseButton, int x, int y,
                                        Qt::KeyboardModifiers modifiers) {
        AfterTool(tools_.Press(cellAt(x, y), modifiers & Qt::ShiftModifier));
    };
    gridView_->OnPointerMove = [this, cellAt](int x, int y, Qt::KeyboardModifiers modifiers) {
        tools_.MoveTo(cellAt(x, y), modifiers & Qt::ShiftModifier);
        gridView_->SetOverlay(OverlayOf(tools_, document_.Maze()));
    };
    gridView_->OnRelease = [this, cellAt](int x, int y, Qt::KeyboardModifiers modifiers) {
        // Let go outside the grid, a stroke ends where it last was.
        const std::optional<GridCell> cell =
            gridView_->rect().contains(x, y) ? std::optional(cellAt(x, y)) : std::nullopt;
        AfterTool(tools_.Release(cell, modifiers & Qt::ShiftModifier));
    };
    gridView_->OnGrabLost = [this] { AfterTool(tools_.Release(std::nullopt, false)); };
    gridView_->OnLeave = [this] {
        tools_.Leave();
        gridView_->SetOverlay(OverlayOf(tools_, document_.Maze()));
    };
    gridView_->OnApplyKey = [this](GridCell cell, bool shift) {
        const bool toggle = tools_.Active() == Tool::Pen && !tools_.Pasting();
        const ToolReport report = tools_.ApplyAt(cell, shift);
        // A toggle is heard as the cell's new kind, as it always was.
        if (toggle) return gridView_->ReportCursorCell();
        AfterTool(report);
    };
    gridView_->OnCursorMoved = [this](GridCell cell) {
        announcement_.clear();
        tools_.CursorAt(cell);
        gridView_->SetOverlay(OverlayOf(tools_, document_.Maze()));
    };
    gridView_->OnShiftStep = [this](GridCell from, GridCell to) {
        AfterTool(tools_.ShiftStep(from, to));
    };
    gridView_->OnShiftReleased = [this] { AfterTool(tools_.EndKeyboardStroke()); };
}

void EditorWindow::ChooseTool(Tool tool) {
    tools_.Choose(tool);
    for (int i = 0; i < 5; ++i)
        toolButtons_[i]->setChecked(ToolControls[i].tool == tool);
    AfterTool({});
}

void EditorWindow::AfterTool(const ToolReport& report) {
    gridView_->SetOverlay(OverlayOf(tools_, document_.Maze()));
    placePasteAction_->setEnabled(tools_.Pasting());
    Announce(ToolReportWords(report));
}

void EditorWindow::Announce(const QString& words) {
    if (words.isEmpty()) return;
    announcement_ = words;
    // Through the cell the cursor stands on, as the grid tells every change of a cell.
    if (gridView_->hasFocus() && gridView_->CursorShown()) gridView_->ReportCursorCell();
}

void EditorWindow::CopySelection(bool cut) {
    ToolReport report;
    const auto block = cut ? tools_.Cut(report) : tools_.Copy(report);
    if (!block) return Announce(tr("選択範囲がありません"));
    QGuiApplication::clipboard()->setMimeData(BlockAsMimeData(*block).release());
    AfterTool(report);
}

GridCell EditorWindow::PasteCell() const {
    if (gridView_->CursorShown()) return gridView_->CursorCell();
    const QPoint at = gridView_->mapFromGlobal(QCursor::pos());
    if (gridView_->rect().contains(at)) return GridCellAt(at.x(), at.y(), gridView_->Zoom());
    return {FirstInteriorColumn, FirstInteriorRow};
}

void EditorWindow::PasteFromClipboard() {
    auto block = BlockFromMimeData(QGuiApplication::clipboard()->mimeData());
    if (!block) return Announce(tr("クリップボードに迷路がありません"));
    tools_.StartPaste(std::move(*block), PasteCell());
    AfterTool({});
}

void EditorWindow::RequestRedraw() {
    redrawPending_ = true;
    if (!repaintTimer_->isActive()) repaintTimer_->start();
}

void EditorWindow::RepaintIfPending() {
    if (!redrawPending_) return;
    redrawPending_ = false;
    const MazeCheck check = document_.Check();
    gridPicture_.DrawAll(document_.Maze(), check.reach, gridView_->Picture());
    checkLabel_->setText(MazeCheckWords(check));
    gridView_->update();
}

void EditorWindow::ClearMaze() {
    document_.Clear();
    ShowCountQuietly(ClearedEnemyCount);
    RequestRedraw();
}

// Any mouse button toggles the cell; its square is painted at once.
void EditorWindow::ToggleCellAt(int x, int y) {
    if (const auto cell = InteriorCellAt(x, y, gridView_->Zoom())) document_.ToggleCell(*cell);
}

void EditorWindow::PrepareToSave() {
    document_.WallBorder();
    RequestRedraw();
}

bool EditorWindow::SaveMaze() {
    PrepareToSave();
    const int enemyNumber = enemyCountBox_->TypedCount();
    const auto fileName = dialogs_->SaveFile(lastFilter_, lastFileName_);
    if (!fileName) return false;
    // The name offered, kept: the file it came from, even where its name is no valid UTF-8.
    const std::string path = *fileName == lastFileName_ && !lastFilePath_.empty()
                                 ? lastFilePath_
                                 : FileSystemPath(*fileName);
    lastFileName_ = *fileName;
    lastFilePath_ = path;
    // A number still being typed is what gets saved; the box keeps its text.
    CountTyped(enemyNumber);
    return WriteAfterQuestions(path, *fileName);
}

bool EditorWindow::SaveToItsFile() {
    if (document_.FileName().empty()) return SaveMaze();
    PrepareToSave();
    CountTyped(enemyCountBox_->TypedCount());
    const std::string path = document_.FileName();
    return WriteAfterQuestions(path, ShownFileName(path));
}

bool EditorWindow::WriteAfterQuestions(const std::string& path, const QString& fileName) {
    if (!WarnBeforeSaving()) return false;
    if (document_.SaveWouldReplaceAnotherSave(path) &&
        !dialogs_->AskYesNo(
            EditorTitle(),
            tr("%1\nは、この迷路を読み込むか保存したあとで、ほかで変更されています。"
               "上書きしますか？")
                .arg(QDir::toNativeSeparators(fileName)),
            ModalDialogs::DefaultAnswer::No, ModalDialogs::QuestionTone::Warning))
        return false;
    try {
        document_.Save(path);
    } catch (const MapFileError& error) {
        dialogs_->Error(EditorTitle(), MapFileErrorMessage(MapFileAction::Save, fileName, error));
        return false;
    }
    recovery_->Forget();
    fileWatch_->Rewatch();
    return true;
}

// A maze the game would refuse, or one that no game can finish, is saved only when the user
// says so. Returns whether to go on.
bool EditorWindow::WarnBeforeSaving() {
    const auto warning = document_.WarningBeforeSaving();
    return !warning || AskAboutWarning(*warning, tr("このまま保存しますか？"));
}

bool EditorWindow::AskAboutWarning(const SaveWarning& warning, const QString& question,
                                   const QString& maze) {
    const QString reason =
        warning.refusal
            ? tr("この迷路はゲームで遊べません: %1").arg(MapRefusalReason(*warning.refusal))
            : tr("床のマス %n 個に、ほかの床から行けません。このままではゲームを終えられません。",
                 nullptr, warning.unreachableFloorCells);
    return dialogs_->AskYesNo(
        EditorTitle(), (maze.isEmpty() ? QString() : maze + u'\n') + reason + u'\n' + question,
        ModalDialogs::DefaultAnswer::No, ModalDialogs::QuestionTone::Warning);
}

bool EditorWindow::LoadFrom(const std::string& path, const QString& shown, bool asStart) {
    try {
        if (asStart)
            document_.Open(path);
        else
            document_.Load(path);
    } catch (const MapFileError& error) {
        dialogs_->Error(EditorTitle(), MapFileErrorMessage(MapFileAction::Read, shown, error));
        return false;
    }
    ShowReadWork();
    return true;
}

// Work read from a file or a recovery copy: its number as it is, the whole picture, its file
// watched.
void EditorWindow::ShowReadWork() {
    ShowCountQuietly(document_.EnemyCount());
    RequestRedraw();
    fileWatch_->Rewatch();
}

void EditorWindow::RememberFileName(const std::string& path) {
    lastFileName_ = ShownFileName(path);
    lastFilePath_ = path;
}

void EditorWindow::LoadMaze() {
    const auto fileName = dialogs_->OpenFile(lastFilter_, openDialogFileName_);
    if (!fileName) return;
    lastFileName_ = *fileName;
    openDialogFileName_ = *fileName;
    lastFilePath_ = FileSystemPath(*fileName);
    LoadFrom(lastFilePath_, *fileName, false);
}

void EditorWindow::OpenAtStart(const QString& fileName) {
    OpenAtStart(FileSystemPath(fileName));
}

void EditorWindow::OpenAtStart(const std::string& given) {
    // Absolute, as the dialogs give names: the Save dialog then offers this very file.
    std::error_code ignored;
    OpenAndRemember(std::filesystem::absolute(given, ignored).string(), true);
}

bool EditorWindow::OpenAndRemember(const std::string& path, bool asStart) {
    if (!LoadFrom(path, ShownFileName(path), asStart)) return false;
    RememberFileName(path);
    openDialogFileName_ = lastFileName_;
    return true;
}

bool EditorWindow::SettleUnsavedWork(const QString& question) {
    if (document_.IsClean()) return true;
    switch (dialogs_->AskAboutUnsavedWork(EditorTitle(), question)) {
        case ModalDialogs::UnsavedAnswer::Save:
            return SaveMaze();
        case ModalDialogs::UnsavedAnswer::Discard:
            return true;
        case ModalDialogs::UnsavedAnswer::Cancel:
            break;
    }
    return false;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (!SettleUnsavedWork(tr("迷路は保存されていません。閉じる前に保存しますか？")))
        return event->ignore();
    // Saved or given up: nothing is left to recover.
    recovery_->Forget();
    event->accept();
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (DroppedFile(event->mimeData())) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    const auto path = DroppedFile(event->mimeData());
    if (!path) return;
    event->acceptProposedAction();
    // Once the drop is over, so that a question does not hold the dragging program.
    QTimer::singleShot(0, this, [this, file = *path] { OpenDropped(file); });
}

bool EditorWindow::OpenDropped(const std::string& path) {
    if (!SettleUnsavedWork(tr("迷路は保存されていません。ほかのマップを開く前に保存しますか？")))
        return false;
    return OpenAndRemember(path, false);
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        IsUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    // The tools' keys work wherever the focus is but in the count box, which keeps its keys.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence key(static_cast<QKeyEvent*>(event)->keyCombination());
        for (const QAction* action : actions())
            if (action->shortcuts().contains(key) && IsToolKey(action)) {
                event->accept();
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void EditorWindow::KeepRecoveryCopy() {
    recovery_->KeepNow();
}

void EditorWindow::OfferRecovery() {
    recovery_->Offer();
}

void EditorWindow::SetGameLauncher(std::unique_ptr<GameLauncher> launcher) {
    play_->SetLauncher(std::move(launcher));
}

void EditorWindow::PlayMaze() {
    const int enemyNumber = enemyCountBox_->TypedCount();
    // The question names the maze being edited: the game is handed a copy of it.
    const QString maze = document_.FileName().empty()
                             ? UnnamedMazeName()
                             : QDir::toNativeSeparators(ShownFileName(document_.FileName()));
    if (const auto warning = MazeDocument::WarningFor(document_.WalledMaze(), enemyNumber))
        if (!AskAboutWarning(*warning, tr("このまま遊びますか？"), maze)) return;
    play_->Play(document_.ContentToSave(enemyNumber), document_.FileName());
}

void EditorWindow::MakeRandomMaze(std::uint64_t seed) {
    lastSeed_ = seed;
    document_.ReplaceMaze(
        RandomMaze(seed, {MaxMazeRoomColumns, MaxMazeRoomRows, RandomLoopPercent}));
    RequestRedraw();
    randomButton_->setToolTip(tr("ランダムな迷路を作ります (Ctrl+G)") + u'\n' +
                              tr("いまの迷路のシード: %1").arg(seed));
}
