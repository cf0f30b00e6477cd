#include "editor/window/EditorWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
#include <QSettings>
#include <QTextStream>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "app/SettingsFile.h"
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
#include "editor/window/PlayStarter.h"
#include "editor/window/RecoveryKeeper.h"
#include "mapfile/MapFileError.h"
#include "mapfile/RandomMaze.h"

namespace {

// Room for the picture and every control, with a margin like the picture's own frame.
constexpr int ClientWidth = 344;
constexpr int ClientHeight = 216;  // 192 for the first controls, and the play and random buttons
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

}  // namespace

int ReadZoom(const QSettings& settings, QTextStream& complaints) {
    SettingsReader read(settings, complaints);
    if (!read.Readable()) return MinGridZoom;
    return read.Number(ZoomKey, MinGridZoom, MaxGridZoom).value_or(MinGridZoom);
}

EditorWindow::EditorWindow(std::unique_ptr<ModalDialogs> dialogs, QWidget* parent)
    : QWidget(parent),
      gridView(new GridView(this)),
      clearButton(MakeButton(this, "clearButton", tr("迷路クリア"))),
      saveButton(MakeButton(this, "saveButton", tr("配列セーブ"))),
      loadButton(MakeButton(this, "loadButton", tr("配列ロード"))),
      enemyCountLabel(new QLabel(tr("敵の数"), this)),
      enemyCountBox(new EnemyCountBox(this)),
      playButton(MakeButton(this, "playButton", tr("プレイ"))),
      randomButton(MakeButton(this, "randomButton", tr("ランダム"))),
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
    gridView->setObjectName(QStringLiteral("gridView"));
    enemyCountLabel->setObjectName(QStringLiteral("enemyCountLabel"));
    enemyCountBox->setObjectName(QStringLiteral("enemyCountBox"));
    repaintTimer->setObjectName(QStringLiteral("repaintTimer"));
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
    setTabOrder(gridView, playButton);
    setTabOrder(playButton, randomButton);

    connect(clearButton, &QPushButton::clicked, this, &EditorWindow::ClearMaze);
    connect(saveButton, &QPushButton::clicked, this, &EditorWindow::SaveMaze);
    connect(loadButton, &QPushButton::clicked, this, &EditorWindow::LoadMaze);
    loadButton->setShortcut(QKeySequence::Open);
    connect(playButton, &QPushButton::clicked, this, &EditorWindow::PlayMaze);
    connect(randomButton, &QPushButton::clicked, this,
            [this] { MakeRandomMaze(QRandomGenerator::global()->generate64()); });
    playButton->setShortcut(QKeySequence(Qt::Key_F5));
    randomButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    playButton->setToolTip(tr("この迷路をゲームで遊びます (F5)"));
    randomButton->setToolTip(tr("ランダムな迷路を作ります (Ctrl+G)"));
    connect(recovery_.get(), &RecoveryKeeper::Restored, this, [this] {
        ShowReadWork();
        if (!document_.FileName().empty()) RememberFileName(document_.FileName());
    });
    connect(fileWatch_.get(), &FileChangeWatch::ReloadWanted, this,
            [this] { LoadFrom(document_.FileName(), ShownFileName(document_.FileName()), false); });
    gridView->OnPress = [this](Qt::MouseButton, int x, int y) { ToggleCellAt(x, y); };
    gridView->OnToggleKey = [this](GridCell cell) {
        document_.ToggleCell(cell);
        gridView->ReportCursorCell();
    };
    connect(enemyCountBox, &QSpinBox::valueChanged, this, &EditorWindow::CountTyped);
    connect(repaintTimer, &QTimer::timeout, this, &EditorWindow::RepaintIfPending);
    // The whole picture is redrawn within 20 ms of a change that asks for it; at rest the
    // timer is stopped, so an idle editor does not wake.
    repaintTimer->setInterval(RepaintPeriod);
    repaintTimer->setSingleShot(true);

    // Undo and redo wherever the focus is: the count box's own undo gives way to them.
    undoAction = MakeAction(this, "undoAction", QKeySequence::keyBindings(QKeySequence::Undo));
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redoKeys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redoAction = MakeAction(this, "redoAction", redoKeys);
    connect(undoAction, &QAction::triggered, this, [this] { document_.Undo(); });
    connect(redoAction, &QAction::triggered, this, [this] { document_.Redo(); });
    zoomInAction =
        MakeAction(this, "zoomInAction",
                   {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    zoomOutAction = MakeAction(this, "zoomOutAction", {QKeySequence(QKeySequence::ZoomOut)});
    zoomResetAction = MakeAction(this, "zoomResetAction", {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(zoomInAction, &QAction::triggered, this, [this] { SetZoom(gridView->Zoom() + 1); });
    connect(zoomOutAction, &QAction::triggered, this, [this] { SetZoom(gridView->Zoom() - 1); });
    connect(zoomResetAction, &QAction::triggered, this, [this] { SetZoom(MinGridZoom); });
    saveAction = MakeAction(this, "saveAction", {QKeySequence(QKeySequence::Save)});
    saveAsAction =
        MakeAction(this, "saveAsAction", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    connect(saveAction, &QAction::triggered, this, &EditorWindow::SaveToItsFile);
    connect(saveAsAction, &QAction::triggered, this, &EditorWindow::SaveMaze);
    // The one window: closing it is quitting, and both ask first about unsaved work.
    QAction* closeAction = MakeAction(
        this, "closeAction", {QKeySequence(QKeySequence::Close), QKeySequence(QKeySequence::Quit)});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    enemyCountBox->installEventFilter(this);
    if (auto* edit = enemyCountBox->findChild<QLineEdit*>()) edit->installEventFilter(this);

    gridView->SetPictureSize(QSize(EditorPictureWidth, EditorPictureHeight));
    // The settings of this user's editor: ~/.config/mazeedit/mazeedit.conf.
    QTextStream complaints(stderr);
    settings_ = OpenSettingsFile(QStringLiteral("mazeedit"), complaints);
    gridView->SetZoom(settings_ ? ReadZoom(*settings_, complaints) : MinGridZoom);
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

const QTimer& EditorWindow::RecoveryTimer() const {
    return recovery_->Timer();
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
    playButton->setGeometry(left, 150, 72, 28);
    randomButton->setGeometry(left, 182, 72, 28);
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
    if (settings_) settings_->setValue(ZoomKey, gridView->Zoom());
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
    recovery_->WorkChanged();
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
    if (!repaintTimer->isActive()) repaintTimer->start();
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

void EditorWindow::PrepareToSave() {
    document_.WallBorder();
    RequestRedraw();
}

bool EditorWindow::SaveMaze() {
    PrepareToSave();
    const int enemyNumber = enemyCountBox->TypedCount();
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
    CountTyped(enemyCountBox->TypedCount());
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
            ModalDialogs::DefaultAnswer::No))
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

bool EditorWindow::AskAboutWarning(const SaveWarning& warning, const QString& question) {
    const QString reason =
        warning.refusal
            ? tr("この迷路はゲームで遊べません: %1").arg(MapRefusalReason(*warning.refusal))
            : tr("床のマス %n 個に、ほかの床から行けません。このままではゲームを終えられません。",
                 nullptr, warning.unreachableFloorCells);
    return dialogs_->AskYesNo(EditorTitle(), reason + u'\n' + question,
                              ModalDialogs::DefaultAnswer::No);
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
    const std::string path = std::filesystem::absolute(given, ignored).string();
    if (!LoadFrom(path, ShownFileName(path), true)) return;
    RememberFileName(path);
    openDialogFileName_ = lastFileName_;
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
    if (!LoadFrom(path, ShownFileName(path), false)) return false;
    RememberFileName(path);
    openDialogFileName_ = lastFileName_;
    return true;
}

bool EditorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        IsUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return true;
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
    const int enemyNumber = enemyCountBox->TypedCount();
    if (const auto warning = MazeDocument::WarningFor(document_.WalledMaze(), enemyNumber))
        if (!AskAboutWarning(*warning, tr("このまま遊びますか？"))) return;
    play_->Play(document_.ContentToSave(enemyNumber));
}

void EditorWindow::MakeRandomMaze(std::uint64_t seed) {
    lastSeed_ = seed;
    document_.ReplaceMaze(
        RandomMaze(seed, {MaxMazeRoomColumns, MaxMazeRoomRows, RandomLoopPercent}));
    RequestRedraw();
    randomButton->setToolTip(tr("ランダムな迷路を作ります (Ctrl+G)") + u'\n' +
                             tr("いまの迷路のシード: %1").arg(seed));
}
