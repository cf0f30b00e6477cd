#include "editor/window/EditorWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "dialogs/MapFileFilters.h"
#include "dialogs/MapFileMessages.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/GridPicture.h"
#include "editor/window/GridView.h"
#include "editor/window/MazeEditCommand.h"
#include "mapfile/MapFile.h"
#include "mapfile/MapPlayability.h"

namespace {

// Room for the picture and every control, with a margin like the picture's own frame.
constexpr int ClientWidth = 344;
constexpr int ClientHeight = 192;
constexpr int RepaintPeriod = 20;
constexpr int ClearedEnemyCount = 7;

QPushButton* MakeButton(QWidget* parent, const QString& caption, int top) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(264, top, 72, 28);
    return button;
}

bool IsUndoOrRedo(const QKeyEvent& event) {
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
           QKeySequence(event.keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

}  // namespace

EditorWindow::EditorWindow(std::unique_ptr<ModalDialogs> dialogs, QWidget* parent)
    : QWidget(parent),
      gridView(new GridView(this)),
      clearButton(MakeButton(this, tr("迷路クリア"), 5)),
      saveButton(MakeButton(this, tr("配列セーブ"), 37)),
      loadButton(MakeButton(this, tr("配列ロード"), 69)),
      enemyCountLabel(new QLabel(tr("敵の数"), this)),
      enemyCountBox(new EnemyCountBox(this)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtModalDialogs>(this)) {
    setWindowTitle(tr("Maze File"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/editor16.png")));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);

    enemyCountLabel->setGeometry(264, 104, 36, 12);
    // A translated caption longer than "敵の数" widens the label rather than being cut.
    enemyCountLabel->resize(std::max(36, enemyCountLabel->sizeHint().width()), 12);
    enemyCountBox->setGeometry(264, 120, 65, 21);
    enemyCountBox->setRange(0, MaxEnemyNumber);
    enemyCountBox->setSingleStep(1);
    enemyCountBox->setValue(0);
    setTabOrder(clearButton, saveButton);
    setTabOrder(saveButton, loadButton);
    setTabOrder(loadButton, enemyCountBox);
    gridView->setFocusPolicy(Qt::NoFocus);

    connect(clearButton, &QPushButton::clicked, this, &EditorWindow::ClearMaze);
    connect(saveButton, &QPushButton::clicked, this, &EditorWindow::SaveMaze);
    connect(loadButton, &QPushButton::clicked, this, &EditorWindow::LoadMaze);
    saveButton->setShortcut(QKeySequence::Save);
    loadButton->setShortcut(QKeySequence::Open);
    gridView->OnMouseDown = [this](Qt::MouseButton, int x, int y) { ToggleCellAt(x, y); };
    connect(enemyCountBox, &QSpinBox::valueChanged, this, &EditorWindow::CountChanged);
    connect(&repaintTimer, &QTimer::timeout, this, &EditorWindow::RepaintIfPending);
    // The whole picture is redrawn within 20 ms of a change that asks for it; at rest the
    // timer is stopped, so an idle editor does not wake.
    repaintTimer.setInterval(RepaintPeriod);
    repaintTimer.setSingleShot(true);

    // Undo and redo wherever the focus is: the count box's own undo gives way to them.
    QAction* undo = history_.createUndoAction(this);
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = history_.createRedoAction(this);
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redo->setShortcuts(redoKeys);
    addAction(undo);
    addAction(redo);
    // The one window: closing it is quitting, and both ask first about unsaved work.
    auto* closeWindow = new QAction(this);
    closeWindow->setShortcuts(
        {QKeySequence(QKeySequence::Close), QKeySequence(QKeySequence::Quit)});
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    addAction(closeWindow);
    enemyCountBox->installEventFilter(this);
    if (auto* edit = enemyCountBox->findChild<QLineEdit*>()) edit->installEventFilter(this);

    resize(ClientWidth, ClientHeight);
    // Without a window manager (as under Xvfb) the window would sit in a corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    gridView->setGeometry(0, 0, EditorPictureWidth, EditorPictureHeight);
    gridView->SetPictureSize(QSize(EditorPictureWidth, EditorPictureHeight));
    lastFilter_ = QString::fromUtf8(EditorMapFilter);
    // The start state is no step of the history: there is nothing before it.
    Snapshot cleared{{}, ClearedEnemyCount};
    ::ClearMaze(cleared.maze);
    Apply(cleared);
}

EditorWindow::~EditorWindow() = default;

EditorWindow::Snapshot EditorWindow::Current() const {
    return {state_.Maze, recordedCount_};
}

void EditorWindow::Apply(const Snapshot& snapshot) {
    // One changed cell is painted at once; more are redrawn whole at the next tick.
    int changed = 0;
    GridCell cell{0, 0};
    for (int x = 0; x < GridColumns; ++x)
        for (int y = 0; y < GridRows; ++y)
            if (state_.Maze.At(x, y) != snapshot.maze.At(x, y)) ++changed, cell = {x, y};
    state_.Maze = snapshot.maze;
    if (changed == 1)
        gridView->update(DrawGridCell(state_.Maze, cell, gridView->Picture()));
    else if (changed > 1)
        RequestRedraw();

    // A count being typed stays as it is unless this step changes the count.
    if (snapshot.count != recordedCount_ || enemyCountBox->value() != snapshot.count)
        ShowCountQuietly(snapshot.count);
    recordedCount_ = snapshot.count;
}

void EditorWindow::ShowCountQuietly(int count) {
    applying_ = true;
    enemyCountBox->ShowCount(count);
    applying_ = false;
}

void EditorWindow::Record(const Snapshot& after, const QString& text) {
    const Snapshot before = Current();
    if (after == before) {
        Apply(after);
        return;
    }
    history_.push(new MazeEditCommand(*this, before, after, text));
}

void EditorWindow::CountChanged(int count) {
    if (applying_ || count == recordedCount_) return;
    const Snapshot before = Current();
    recordedCount_ = count;
    history_.push(new MazeEditCommand(*this, before, {state_.Maze, count}, tr("敵の数")));
}

void EditorWindow::RequestRedraw() {
    state_.RedrawPending = true;
    if (!repaintTimer.isActive()) repaintTimer.start();
}

void EditorWindow::RepaintIfPending() {
    if (!state_.RedrawPending) return;
    state_.RedrawPending = false;
    DrawGrid(state_.Maze, gridView->Picture());
    gridView->update();
}

void EditorWindow::ClearMaze() {
    Snapshot cleared{{}, ClearedEnemyCount};
    ::ClearMaze(cleared.maze);
    Record(cleared, tr("迷路クリア"));
    ShowCountQuietly(ClearedEnemyCount);
    RequestRedraw();
}

// Any mouse button toggles the cell; its square is painted at once.
void EditorWindow::ToggleCellAt(int x, int y) {
    const auto cell = InteriorCellAt(x, y);
    if (!cell) return;
    Snapshot after = Current();
    ToggleCell(after.maze, *cell);
    Record(after, tr("マスの切り替え"));
}

bool EditorWindow::SaveMaze() {
    Snapshot walled = Current();
    SetBorderWalls(walled.maze);
    Record(walled, tr("外周を壁に"));
    RequestRedraw();
    const int enemyNumber = enemyCountBox->TypedCount();
    const auto fileName = dialogs_->SaveFile(lastFilter_, lastFileName_);
    if (!fileName) return false;
    lastFileName_ = *fileName;
    if (!WarnBeforeSaving(enemyNumber)) return false;
    try {
        WriteMapFile(fileName->toStdString(), state_.Maze, enemyNumber);
    } catch (const MapFileError& error) {
        dialogs_->Error(EditorBoxTitle, MapFileErrorMessage(MapFileAction::Save, *fileName, error));
        return false;
    }
    history_.setClean();
    return true;
}

// A maze the game would refuse, or one that no game can finish, is saved only when the user
// says so. Returns whether to go on.
bool EditorWindow::WarnBeforeSaving(int enemyNumber) {
    QString reason;
    if (const auto refusal = WhyMapCannotBePlayed(state_.Maze, enemyNumber))
        reason = tr("この迷路はゲームで遊べません: %1").arg(MapRefusalReason(*refusal));
    else if (const int unreachable = UnreachableFloorCells(state_.Maze))
        reason =
            tr("床のマス %1 個に、ほかの床から行けません。このままではゲームを終えられません。")
                .arg(unreachable);
    if (reason.isEmpty()) return true;
    return dialogs_->AskYesNo(EditorBoxTitle, reason + u'\n' + tr("このまま保存しますか？"));
}

bool EditorWindow::ReadFile(const QString& fileName) {
    MazeGrid maze;
    std::int32_t enemyNumber = 0;
    try {
        ReadMapFile(fileName.toStdString(), maze, enemyNumber);
    } catch (const MapFileError& error) {
        dialogs_->Error(EditorBoxTitle, MapFileErrorMessage(MapFileAction::Read, fileName, error));
        return false;
    }
    const int count = std::clamp(enemyNumber, 0, MaxEnemyNumber);
    Record({maze, count}, tr("配列ロード"));
    ShowCountQuietly(count);
    RequestRedraw();
    history_.setClean();
    return true;
}

void EditorWindow::LoadMaze() {
    const auto fileName = dialogs_->OpenFile(lastFilter_, openDialogFileName_);
    if (!fileName) return;
    lastFileName_ = *fileName;
    openDialogFileName_ = *fileName;
    ReadFile(*fileName);
}

void EditorWindow::OpenAtStart(const QString& fileName) {
    if (!ReadFile(fileName)) return;
    lastFileName_ = openDialogFileName_ = fileName;
    history_.clear();  // the opened maze is where the history starts
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (history_.isClean()) return event->accept();
    switch (dialogs_->AskAboutUnsavedWork(
        EditorBoxTitle, tr("迷路は保存されていません。閉じる前に保存しますか？"))) {
        case ModalDialogs::UnsavedAnswer::Save:
            return SaveMaze() ? event->accept() : event->ignore();
        case ModalDialogs::UnsavedAnswer::Discard:
            return event->accept();
        case ModalDialogs::UnsavedAnswer::Cancel:
            return event->ignore();
    }
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        IsUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
