#include "editor/window/EditorWindow.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTextStream>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "app/SettingsFile.h"
#include "app/SettingsStore.h"
#include "dialogs/DroppedFile.h"
#include "dialogs/FileNames.h"
#include "editor/window/ActionKeys.h"
#include "editor/window/CheckLine.h"
#include "editor/window/EditorSession.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/FileChangeWatch.h"
#include "editor/window/GameLauncher.h"
#include "editor/window/GridPicture.h"
#include "editor/window/GridView.h"
#include "editor/window/HistoryKeys.h"
#include "editor/window/MazeFiles.h"
#include "editor/window/PageLink.h"
#include "editor/window/PlayStarter.h"
#include "editor/window/RecoveryKeeper.h"
#include "editor/window/ScreenFit.h"
#include "editor/window/ToolWords.h"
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

// The editor's one window is a window to assistive technology (a frame, with its caption),
// not the filler a plain top-level widget would be.
QAccessibleInterface* MakeWindowAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("EditorWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    return nullptr;
}

// The title bar and borders the window manager drew round a shown window (none before it has
// framed it).
QMargins FrameMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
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
      copyLinkButton_(MakeButton(this, "copyLinkButton", tr("リンクをコピー"))),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtModalDialogs>(this)),
      session_(std::make_unique<EditorSession>()),
      recovery_(std::make_unique<RecoveryKeeper>(document_, *dialogs_, *session_)),
      fileWatch_(std::make_unique<FileChangeWatch>(document_, *dialogs_)),
      play_(std::make_unique<PlayStarter>(*dialogs_, *session_)),
      files_(new MazeFiles(document_, *dialogs_, *recovery_, *fileWatch_, this)) {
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
    setTabOrder(clearButton_, saveButton_);
    setTabOrder(saveButton_, loadButton_);
    setTabOrder(loadButton_, enemyCountBox_);
    setTabOrder(enemyCountBox_, gridView_);
    setTabOrder(gridView_, playButton_);
    setTabOrder(playButton_, randomButton_);

    connect(clearButton_, &QPushButton::clicked, this, &EditorWindow::ClearMaze);
    connect(saveButton_, &QPushButton::clicked, files_, &MazeFiles::SaveAs);
    connect(loadButton_, &QPushButton::clicked, files_, &MazeFiles::Load);
    connect(playButton_, &QPushButton::clicked, this, &EditorWindow::PlayMaze);
    connect(randomButton_, &QPushButton::clicked, this,
            [this] { MakeRandomMaze(QRandomGenerator::global()->generate64()); });
    MakeButtonKey(this, loadButton_, "loadAction", QKeySequence::Open);
    MakeButtonKey(this, playButton_, "playAction", QKeySequence(Qt::Key_F5));
    MakeButtonKey(this, randomButton_, "randomAction", QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(copyLinkButton_, &QPushButton::clicked, this, &EditorWindow::CopyLink);
    QAction* copyLinkAction =
        MakeButtonKey(this, copyLinkButton_, "copyLinkAction", QKeySequence(Qt::CTRL | Qt::Key_L));
    playButton_->setToolTip(tr("この迷路をゲームで遊びます (F5)"));
    randomButton_->setToolTip(tr("ランダムな迷路を作ります (Ctrl+G)"));
    // A child too, so that its timer is found among the window's; the pointer still deletes it
    // first, while the document and the session it uses are there.
    recovery_->setParent(this);
    connect(recovery_.get(), &RecoveryKeeper::Restored, this, [this] {
        ShowReadWork();
        fileWatch_->Rewatch();
        if (!document_.FileName().empty()) files_->RememberFileName(document_.FileName());
    });
    connect(fileWatch_.get(), &FileChangeWatch::ReloadWanted, this, [this] {
        files_->LoadFrom(document_.FileName(), ShownFileName(document_.FileName()), false);
    });
    files_->TypedCount = [this] { return enemyCountBox_->TypedCount(); };
    files_->TakeCount = [this](int count) { CountTyped(count); };
    connect(files_, &MazeFiles::Read, this, &EditorWindow::ShowReadWork);
    connect(files_, &MazeFiles::BorderWalled, this, &EditorWindow::RequestRedraw);
    toolRow_ = new ToolRow(this, gridView_, document_, notice_);
    checkLine_ = new CheckLine(this, document_);
    connect(toolRow_, &ToolRow::ActionEnded, checkLine_, &CheckLine::ActionEnded);
    connect(enemyCountBox_, &QSpinBox::valueChanged, this, &EditorWindow::CountTyped);
    connect(repaintTimer_, &QTimer::timeout, this, &EditorWindow::RepaintIfPending);
    // The whole picture is redrawn within 20 ms of a change that asks for it; at rest the
    // timer is stopped, so an idle editor does not wake.
    repaintTimer_->setInterval(RepaintPeriod);
    repaintTimer_->setSingleShot(true);

    // Undo and redo wherever the focus is: the count box's own undo gives way to them.
    auto* history = new HistoryKeys(this, document_, notice_);
    connect(history, &HistoryKeys::Done, checkLine_, &CheckLine::ActionEnded);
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
    connect(saveAction_, &QAction::triggered, files_, &MazeFiles::SaveToItsFile);
    connect(saveAsAction_, &QAction::triggered, files_, &MazeFiles::SaveAs);
    // The one window: closing it is quitting, and both ask first about unsaved work.
    QAction* closeAction = MakeAction(
        this, "closeAction", {QKeySequence(QKeySequence::Close), QKeySequence(QKeySequence::Quit)});
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    enemyCountBox_->installEventFilter(this);
    if (auto* edit = enemyCountBox_->findChild<QLineEdit*>()) edit->installEventFilter(this);

    setTabOrder(toolRow_->SetTabOrderAfter(randomButton_), checkLine_);
    setTabOrder(checkLine_, copyLinkButton_);
    gridView_->SetPictureSize(QSize(EditorPictureWidth, EditorPictureHeight));
    // The settings of this user's editor: ~/.config/mazeedit/mazeedit.conf.
    QTextStream complaints(stderr);
    const auto settings = OpenSettingsFile(QStringLiteral("mazeedit"), complaints);
    if (settings) settings_ = std::make_unique<SettingsStore>(*settings);
    // Told at once, not only in the box after the first change.
    if (session_->Refusal())
        complaints << RecoveryKeeper::CannotKeepText(*session_, true) << Qt::endl;
    askedZoom_ = settings ? ReadZoom(*settings, complaints) : MinGridZoom;
    if (settings) pageAddress_ = ReadPageAddress(*settings, complaints).value_or(QUrl());
    // Without an address the window is as it has always been.
    copyLinkButton_->setHidden(pageAddress_.isEmpty());
    copyLinkAction->setEnabled(!pageAddress_.isEmpty());
    copyLinkButton_->setToolTip(tr("この迷路を遊べるページのリンクをコピーします (Ctrl+L)"));
    gridView_->SetZoom(FittingZoom(askedZoom_));
    PlaceControls();
    // Without a window manager (as under Xvfb) the window would sit in a corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // The document starts cleared; the picture shows it at the first tick.
    document_.SetListener([this](const DocumentChange& change) { Show(change); });
    ShowCountQuietly(document_.EnemyCount());
    RequestRedraw();
}

EditorWindow::~EditorWindow() {
    document_.SetListener(nullptr);
    // The grid outlives the row: its focus and pointer leaving as the widgets go must not call
    // back into the tools.
    delete toolRow_;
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
    const int toolTop = gridView_->height() + 4;
    toolRow_->Place(EditorCellSize, toolTop, ToolRowHeight);
    const int checkTop = toolTop + ToolRowHeight + 4;
    checkLine_->setGeometry(EditorCellSize, checkTop, ClientWidth + shift - 2 * EditorCellSize,
                            CheckLineHeight);
    if (!copyLinkButton_->isHidden()) {
        // Under the check line, in the buttons' column; the window grows to hold it. A caption
        // wider than the column's buttons grows leftwards, keeping the column's right margin.
        const int width = std::max(72, copyLinkButton_->sizeHint().width());
        copyLinkButton_->setGeometry(left + 72 - width, checkTop + CheckLineHeight + 4, width, 28);
    }
    resize(ClientSizeAt(gridView_->Zoom()));
    // A window grown by the zoom stays on its screen, with its frame.
    if (!isVisible() || !screen()) return;
    const QPoint by =
        MoveIntoRoom(geometry().marginsAdded(FrameMargins(*this)), screen()->availableGeometry());
    if (!by.isNull()) move(pos() + by);
}

QSize EditorWindow::ClientSizeAt(int zoom) const {
    const int gridHeight = zoom * EditorPictureHeight;
    int height = std::max(ClientHeight, gridHeight + ClientHeight - EditorPictureHeight);
    if (!copyLinkButton_->isHidden())
        height =
            std::max(height, gridHeight + 4 + ToolRowHeight + 4 + CheckLineHeight + 4 + 28 + 4);
    return {ClientWidth + (zoom - 1) * EditorPictureWidth, height};
}

// The zoom asked for, or the largest below it whose window fits the screen.
int EditorWindow::FittingZoom(int zoom) const {
    zoom = std::clamp(zoom, MinGridZoom, MaxGridZoom);
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shown) return zoom;
    return LargestZoomThatFits(zoom, shown->availableGeometry().size(), FrameMargins(*this),
                               [this](int z) { return ClientSizeAt(z); });
}

void EditorWindow::SetZoom(int zoom) {
    // A zoom whose window would not fit is not offered.
    askedZoom_ = FittingZoom(zoom);
    gridView_->SetZoom(askedZoom_);
    PlaceControls();
    if (settings_) settings_->Set({{ZoomKey, gridView_->Zoom()}});
}

void EditorWindow::FitScreen() {
    const int zoom = FittingZoom(askedZoom_);
    if (zoom == gridView_->Zoom()) return;
    gridView_->SetZoom(zoom);
    PlaceControls();
}

void EditorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle(); window && !fitsEachScreen_) {
        fitsEachScreen_ = true;
        // Once the move that changed the screen is over: a resize inside it would be undone.
        connect(window, &QWindow::screenChanged, this, &EditorWindow::FitScreen,
                Qt::QueuedConnection);
    }
    FitScreen();
}

// The window manager frames a window after it shows, and moves it as it does: the zoom is
// fitted again with the frame it drew.
void EditorWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible()) FitScreen();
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

void EditorWindow::ShowChangedCells() {
    const MazeCheck check = document_.Check();
    if (!redrawPending_)
        for (const QRect& square :
             gridPicture_.DrawChanges(document_.Maze(), check.reach, gridView_->Picture()))
            gridView_->UpdatePictureArea(square);
    checkLine_->ShowCheck(check);
    toolRow_->ShowOverlay();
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
    checkLine_->ShowCheck(check);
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

void EditorWindow::OpenAtStart(const QString& fileName) {
    files_->OpenAtStart(FileSystemPath(fileName));
}

// Work read from a file or a recovery copy: its number as it is, the whole picture.
void EditorWindow::ShowReadWork() {
    ShowCountQuietly(document_.EnemyCount());
    RequestRedraw();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (!files_->SettleUnsavedWork(tr("迷路は保存されていません。閉じる前に保存しますか？")))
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
    QTimer::singleShot(0, this, [this, file = *path] { files_->OpenDropped(file); });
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

QString EditorWindow::ShownMazeName() const {
    return document_.FileName().empty()
               ? UnnamedMazeName()
               : QDir::toNativeSeparators(ShownFileName(document_.FileName()));
}

void EditorWindow::PlayMaze() {
    const int enemyNumber = enemyCountBox_->TypedCount();
    // The question names the maze being edited: the game is handed a copy of it.
    if (const auto warning = MazeDocument::WarningFor(document_.WalledMaze(), enemyNumber))
        if (!files_->AskAboutWarning(*warning, tr("このまま遊びますか？"), ShownMazeName())) return;
    play_->Play(document_.ContentToSave(enemyNumber), document_.FileName());
}

void EditorWindow::CopyLink() {
    if (pageAddress_.isEmpty()) return;
    const int enemyNumber = enemyCountBox_->TypedCount();
    // The same question as Play: whoever opens the link gets this maze to play.
    if (const auto warning = MazeDocument::WarningFor(document_.WalledMaze(), enemyNumber))
        if (!files_->AskAboutWarning(*warning, tr("このままリンクをコピーしますか？"),
                                     ShownMazeName()))
            return;
    QGuiApplication::clipboard()->setText(
        MazeLinkAddress(pageAddress_, document_.ContentToSave(enemyNumber)));
    notice_.Announce(tr("リンクをコピーしました"));
}

void EditorWindow::MakeRandomMaze(std::uint64_t seed) {
    lastSeed_ = seed;
    document_.ReplaceMaze(
        RandomMaze(seed, {MaxMazeRoomColumns, MaxMazeRoomRows, RandomLoopPercent}));
    RequestRedraw();
    randomButton_->setToolTip(tr("ランダムな迷路を作ります (Ctrl+G)") + u'\n' +
                              tr("いまの迷路のシード: %1").arg(seed));
    notice_.Announce(tr("ランダムな迷路を作りました。シード %1").arg(seed));
}
