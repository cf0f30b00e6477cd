#include "editor/window/EditorWindow.h"

#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <algorithm>

#include "dialogs/MapFileFilters.h"
#include "dialogs/MapFileMessages.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/GridPicture.h"
#include "editor/window/GridView.h"
#include "mapfile/MapFileError.h"

namespace {

// Room for the picture and every control, with a margin like the picture's own frame.
constexpr int ClientWidth = 344;
constexpr int ClientHeight = 192;
constexpr int ControlsLeft = 264;
constexpr int RepaintPeriod = 20;
const QString ZoomKey = QStringLiteral("view/zoom");

QPushButton* MakeButton(QWidget* parent, const QString& caption) {
    return new QPushButton(caption, parent);
}

bool IsUndoOrRedo(const QKeyEvent& event) {
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
           QKeySequence(event.keyCombination()) == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

// The settings of this user's editor: ~/.config/mazeedit/mazeedit.conf.
QSettings EditorSettings() {
    return QSettings(QStringLiteral("mazeedit"), QStringLiteral("mazeedit"));
}

// Paths reach the file system as the system spells them.
std::string FileSystemPath(const QString& fileName) {
    return QFile::encodeName(fileName).toStdString();
}

QAction* MakeAction(QWidget* window, const QList<QKeySequence>& keys) {
    auto* action = new QAction(window);
    action->setShortcuts(keys);
    window->addAction(action);
    return action;
}

}  // namespace

EditorWindow::EditorWindow(std::unique_ptr<ModalDialogs> dialogs, QWidget* parent)
    : QWidget(parent),
      gridView(new GridView(this)),
      clearButton(MakeButton(this, tr("迷路クリア"))),
      saveButton(MakeButton(this, tr("配列セーブ"))),
      loadButton(MakeButton(this, tr("配列ロード"))),
      enemyCountLabel(new QLabel(tr("敵の数"), this)),
      enemyCountBox(new EnemyCountBox(this)),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtModalDialogs>(this)) {
    setWindowTitle(tr("Maze File"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/editor16.png")));
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPixelSize(12);
    setFont(font);

    enemyCountBox->setRange(0, MaxEnemyNumber);
    enemyCountBox->setSingleStep(1);
    enemyCountBox->setValue(0);
    enemyCountBox->setAccessibleName(tr("敵の数"));
    enemyCountLabel->setBuddy(enemyCountBox);
    gridView->setAccessibleName(tr("迷路"));
    gridView->setAccessibleDescription(
        tr("矢印キーでマスを選び、スペースキーで壁と床を切り替えます。"));
    gridView->DescribeCell = [this](GridCell cell) { return DescribeCell(cell); };
    setTabOrder(clearButton, saveButton);
    setTabOrder(saveButton, loadButton);
    setTabOrder(loadButton, enemyCountBox);
    setTabOrder(enemyCountBox, gridView);

    connect(clearButton, &QPushButton::clicked, this, &EditorWindow::ClearMaze);
    connect(saveButton, &QPushButton::clicked, this, &EditorWindow::SaveMaze);
    connect(loadButton, &QPushButton::clicked, this, &EditorWindow::LoadMaze);
    saveButton->setShortcut(QKeySequence::Save);
    loadButton->setShortcut(QKeySequence::Open);
    gridView->OnMouseDown = [this](Qt::MouseButton, int x, int y) { ToggleCellAt(x, y); };
    gridView->OnToggleKey = [this](GridCell cell) {
        document_.ToggleCell(cell);
        gridView->ReportCursorCell();
    };
    connect(enemyCountBox, &QSpinBox::valueChanged, this, &EditorWindow::CountTyped);
    connect(&repaintTimer, &QTimer::timeout, this, &EditorWindow::RepaintIfPending);
    // The whole picture is redrawn within 20 ms of a change that asks for it; at rest the
    // timer is stopped, so an idle editor does not wake.
    repaintTimer.setInterval(RepaintPeriod);
    repaintTimer.setSingleShot(true);

    // Undo and redo wherever the focus is: the count box's own undo gives way to them.
    undoAction = MakeAction(this, QKeySequence::keyBindings(QKeySequence::Undo));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redoAction = MakeAction(this, redoKeys);
    connect(undoAction, &QAction::triggered, this, [this] { document_.Undo(); });
    connect(redoAction, &QAction::triggered, this, [this] { document_.Redo(); });
    zoomInAction = MakeAction(
        this, {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction = MakeAction(this, {QKeySequence(QKeySequence::ZoomOut)});
    zoomResetAction = MakeAction(this, {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(zoomInAction, &QAction::triggered, this, [this] { SetZoom(gridView->Zoom() + 1); });
    connect(zoomOutAction, &QAction::triggered, this, [this] { SetZoom(gridView->Zoom() - 1); });
    connect(zoomResetAction, &QAction::triggered, this, [this] { SetZoom(MinGridZoom); });
    // The one window: closing it is quitting, and both ask first about unsaved work.
    QAction* closeWindow =
        MakeAction(this, {QKeySequence(QKeySequence::Close), QKeySequence(QKeySequence::Quit)});
    connect(closeWindow, &QAction::triggered, this, &QWidget::close);
    enemyCountBox->installEventFilter(this);
    if (auto* edit = enemyCountBox->findChild<QLineEdit*>()) edit->installEventFilter(this);

    gridView->SetPictureSize(QSize(EditorPictureWidth, EditorPictureHeight));
    bool zoomRead = false;
    const int zoom = EditorSettings().value(ZoomKey).toInt(&zoomRead);
    gridView->SetZoom(zoomRead ? zoom : MinGridZoom);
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
}

void EditorWindow::PlaceControls() {
    // The controls keep their places beside the picture's right edge.
    const int shift = gridView->width() - EditorPictureWidth;
    const int left = ControlsLeft + shift;
    clearButton->setGeometry(left, 5, 72, 28);
    saveButton->setGeometry(left, 37, 72, 28);
    loadButton->setGeometry(left, 69, 72, 28);
    // A translated caption longer than "敵の数" widens the label rather than being cut.
    enemyCountLabel->setGeometry(left, 104, std::max(36, enemyCountLabel->sizeHint().width()), 12);
    enemyCountBox->setGeometry(left, 120, 65, 21);
    resize(ClientWidth + shift,
           std::max(ClientHeight, gridView->height() + ClientHeight - EditorPictureHeight));
    // A window grown by the zoom stays on its screen.
    if (!isVisible() || !screen()) return;
    const QRect room = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    move(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())),
         std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
}

void EditorWindow::SetZoom(int zoom) {
    gridView->SetZoom(zoom);
    PlaceControls();
    EditorSettings().setValue(ZoomKey, gridView->Zoom());
}

void EditorWindow::Show(const DocumentChange& change) {
    // One changed cell is painted at once; more are redrawn whole at the next tick.
    if (change.cellsChanged == 1)
        gridView->UpdatePictureArea(
            DrawGridCell(document_.Maze(), change.cell, gridView->Picture()));
    else if (change.cellsChanged > 1)
        RequestRedraw();
    // A count being typed stays as it is unless this step changes the count.
    if (change.countChanged && !countFromBox_) ShowCountQuietly(document_.EnemyCount());
}

void EditorWindow::ShowCountQuietly(int count) {
    const QSignalBlocker quiet(enemyCountBox);
    enemyCountBox->ShowCount(count);
}

void EditorWindow::CountTyped(int count) {
    countFromBox_ = true;
    document_.SetEnemyCount(count);
    countFromBox_ = false;
}

QString EditorWindow::DescribeCell(GridCell cell) const {
    return tr("列 %1、行 %2：%3")
        .arg(cell.x)
        .arg(cell.y)
        .arg(IsOpen(document_.Maze().At(cell.x, cell.y)) ? tr("床") : tr("壁"));
}

void EditorWindow::RequestRedraw() {
    redrawPending_ = true;
    if (!repaintTimer.isActive()) repaintTimer.start();
}

void EditorWindow::RepaintIfPending() {
    if (!redrawPending_) return;
    redrawPending_ = false;
    DrawGrid(document_.Maze(), gridView->Picture());
    gridView->update();
}

void EditorWindow::ClearMaze() {
    document_.Clear();
    ShowCountQuietly(ClearedEnemyCount);
    RequestRedraw();
}

// Any mouse button toggles the cell; its square is painted at once.
void EditorWindow::ToggleCellAt(int x, int y) {
    if (const auto cell = InteriorCellAt(x, y, gridView->Zoom())) document_.ToggleCell(*cell);
}

bool EditorWindow::SaveMaze() {
    document_.WallBorder();
    RequestRedraw();
    const int enemyNumber = enemyCountBox->TypedCount();
    const auto fileName = dialogs_->SaveFile(lastFilter_, lastFileName_);
    if (!fileName) return false;
    lastFileName_ = *fileName;
    // A number still being typed is what gets saved; the box keeps its text.
    CountTyped(enemyNumber);
    if (!WarnBeforeSaving()) return false;
    try {
        document_.Save(FileSystemPath(*fileName));
    } catch (const MapFileError& error) {
        dialogs_->Error(EditorBoxTitle, MapFileErrorMessage(MapFileAction::Save, *fileName, error));
        return false;
    }
    return true;
}

// A maze the game would refuse, or one that no game can finish, is saved only when the user
// says so. Returns whether to go on.
bool EditorWindow::WarnBeforeSaving() {
    const auto warning = document_.WarningBeforeSaving();
    if (!warning) return true;
    const QString reason =
        warning->refusal
            ? tr("この迷路はゲームで遊べません: %1").arg(MapRefusalReason(*warning->refusal))
            : tr("床のマス %1 個に、ほかの床から行けません。このままではゲームを終えられません。")
                  .arg(warning->unreachableFloorCells);
    return dialogs_->AskYesNo(EditorBoxTitle, reason + u'\n' + tr("このまま保存しますか？"));
}

bool EditorWindow::ReadFile(const QString& fileName, bool asStart) {
    try {
        if (asStart)
            document_.Open(FileSystemPath(fileName));
        else
            document_.Load(FileSystemPath(fileName));
    } catch (const MapFileError& error) {
        dialogs_->Error(EditorBoxTitle, MapFileErrorMessage(MapFileAction::Read, fileName, error));
        return false;
    }
    ShowCountQuietly(document_.EnemyCount());
    RequestRedraw();
    return true;
}

void EditorWindow::LoadMaze() {
    const auto fileName = dialogs_->OpenFile(lastFilter_, openDialogFileName_);
    if (!fileName) return;
    lastFileName_ = *fileName;
    openDialogFileName_ = *fileName;
    ReadFile(*fileName, false);
}

void EditorWindow::OpenAtStart(const QString& fileName) {
    if (!ReadFile(fileName, true)) return;
    lastFileName_ = openDialogFileName_ = fileName;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (document_.IsClean()) return event->accept();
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
