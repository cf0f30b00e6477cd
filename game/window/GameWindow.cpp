#include "game/window/GameWindow.h"
#include "game/core/DemoFile.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QTime>
#include <QTimer>
#include <QWindow>
#include <utility>

#include "app/Version.h"
#include "dialogs/DroppedFile.h"
#include "dialogs/FileNames.h"
#include "dialogs/MapFileFilters.h"
#include "dialogs/MapFileMessages.h"
#include "game/core/StartGame.h"
#include "game/platform/PadDevices.h"
#include "game/window/CanvasWidget.h"
#include "game/window/DemoTexts.h"
#include "game/window/GamePads.h"
#include "game/window/PadMenus.h"
#include "game/window/SoundChoices.h"
#include "game/window/StagePlay.h"
#include "mapfile/MapFile.h"

namespace {

constexpr int ClientWidth = 928;
constexpr int ClientHeight = 672;
constexpr int LivesBarTop = 192;
constexpr QSize LivesBarSize(216, 25);

// A map the game read from its own path is named by that path, made absolute.
ShownMapName PathForBoxes(const std::string& path) {
    return ShownMapPath(ShownFileName(path));
}

}  // namespace

GameWindow::GameWindow(std::unique_ptr<ModalDialogs> dialogs, KeyBindings keys,
                       WindowClock::Reading clock, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtModalDialogs>(this)),
      keys_(keys),
      canvas_(new CanvasWidget(this)),
      livesBar_(new QProgressBar(canvas_)),
      painter_(canvas_->Picture(), &LoadGamePictures),
      clock_(*this, clock),
      session_(
          *this, clock_, static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()),
          [this](int stage, int tenths, int lives) { stages_->Finished(stage, tenths, lives); }) {
    caption_ = tr("Quorvel！");
    setWindowTitle(caption_);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon32.png")));
    setCentralWidget(canvas_);
    BuildMenus();
    BuildKeyActions();
    NameParts();
    setAcceptDrops(true);

    // The pads' controls reach the session as commands, A and Back too; an unplugged pad is
    // the session's to judge.
    pads_ = new GamePads(std::move(clock), this);
    padWatch_ = new PadDeviceWatch(this);
    connect(padWatch_, &PadDeviceWatch::Present, pads_, &GamePads::Start);
    // While a menu is open, the pad works the menu instead.
    connect(pads_, &GamePads::Command, this, [this](PlayerCommand command) {
        if (!padMenus_.Take(command)) Command(command);
    });
    connect(pads_, &GamePads::GameWanted, this, [this] {
        if (!padMenus_.Choose()) Command(PlayerCommand::GameIfNone);
    });
    connect(pads_, &GamePads::MenuWanted, this, [this] {
        if (!padMenus_.Close()) Command(PlayerCommand::Menu);
    });
    connect(pads_, &GamePads::CloseWanted, this, [this] { padMenus_.Close(); });
    connect(pads_, &GamePads::Unplugged, this,
            [this] { session_.Happened(SessionEvent::PadUnplugged); });

    livesBar_->setRange(0, MaxLives);
    livesBar_->setValue(MaxLives);
    livesBar_->setTextVisible(false);
    livesBar_->setAccessibleName(tr("残りの命"));
    livesBar_->hide();

    setFocusPolicy(Qt::StrongFocus);
    livesBar_->setGeometry(
        QRect(QPoint(LayOutView(State().View).map.x(), LivesBarTop), LivesBarSize));
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    canvas_->resize(ClientWidth, ClientHeight);
    // Without a window manager (as under Xvfb) the window would sit in a corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

GameWindow::~GameWindow() {
    delete sound_;
}

void GameWindow::OpenFirstMenu() {
    menuBar()->setActiveAction(fileMenu_->menuAction());
}

void GameWindow::ToggleFullScreen() {
    fullScreenToggled_ = true;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Into or out of full screen the view follows; any other resize leaves it as it is.
    if (!std::exchange(fullScreenToggled_, false)) return;
    QTimer::singleShot(0, this, &GameWindow::FollowFullScreen);
}

// A full-window view takes the new client size, as if chosen again. Any other view fills the
// full screen as far as the map beside it allows, and comes back to its chosen size after.
void GameWindow::FollowFullScreen() {
    if (viewSizeChoice_ == FullWindowChoice) {
        fullScreenView_.reset();
        viewSizeActions_[FullWindowChoice]->trigger();
    } else if (isFullScreen()) {
        fullScreenView_ = FitViewToScreen(ClientSize());
        session_.SetViewSize(fullScreenView_->size);
    } else if (std::exchange(fullScreenView_, std::nullopt)) {
        if (viewSizeChoice_)
            session_.ChooseViewSize(*viewSizeChoice_);
        else
            session_.SetViewSize(ViewSize{});
    }
}
const QImage& GameWindow::Canvas() const {
    return canvas_->MadePicture();
}

GamePainter& GameWindow::Painter() {
    canvas_->MadePicture();
    return painter_;
}

QSize GameWindow::ClientSize() const {
    return canvas_->size();
}

void GameWindow::StartDefaultMap() {
    // Started elsewhere than in the maps folder, the player learns where START looked and
    // where the other maps are.
    const QString missing =
        tr("START は、ゲームを始めたフォルダー (%1) の map02.wad を遊びます。ほかのマップは"
           "「ステージ」メニューか LOAD_FILE から選べます。")
            .arg(QDir::currentPath());
    const std::string path = FileSystemPath(QStringLiteral("map02.wad"));
    PlayMap(path, PathForBoxes(path), missing);
}

void GameWindow::StartChosenMap() {
    const auto fileName =
        dialogs_->OpenFile(QString::fromUtf8(GameMapFilter), QStringLiteral("*.wad"));
    if (fileName) StartMap(*fileName);
}

// A map that cannot be read or played is refused in a box; the game in progress goes on.
void GameWindow::StartMap(const QString& fileName) {
    StartMapAt(FileSystemPath(fileName));
}

void GameWindow::StartMapAt(const std::string& path) {
    PlayMap(path, PathForBoxes(path));
}

void GameWindow::StartMapShownAs(const std::string& path, const QString& shownName) {
    PlayMap(path, {shownName.isEmpty() ? UnnamedMazeName() : shownName});
}

void GameWindow::PlayStage(int index, const std::string& path) {
    PlayMap(path, PathForBoxes(path), {}, index);
}

void GameWindow::PlayMap(const std::string& path, const ShownMapName& shown,
                         const QString& whenMissing, std::optional<int> stage) {
    try {
        session_.Play(path, stage);
    } catch (const MapFileError& error) {
        QString text = MapFileErrorMessage(MapFileAction::Read, shown, error);
        if (!whenMissing.isEmpty() && error.GetKind() == MapFileError::Kind::Listed &&
            error.Number() == ErrorFileNotFound)
            text += QStringLiteral("\n\n") + whenMissing;
        dialogs_->Error(GameTitle(), text);
    } catch (const MapRefusedError& error) {
        dialogs_->Error(GameTitle(), MapRefusedMessage(shown, error.Refusal()));
    }
}
bool GameWindow::Replay(const std::string& path) {
    Demo demo;
    try {
        demo = ReadDemoFile(path);
    } catch (const DemoError& error) {
        dialogs_->Error(GameTitle(),
                        ShownFileName(path) + QStringLiteral(": ") + DescribeDemoError(error));
        return false;
    }
    // The demo is the only source of events: no timer of the game runs, and no menu or key
    // starts or changes a game. The pause keys hold the replay; Esc still leaves full screen.
    for (QAction* action : {loadFileAction_, startAction_, hideMapAction_, openMapKeyAction_,
                            startKeyAction_, fullScreenAction_})
        action->setEnabled(false);
    for (QMenu* menu : {enemySpeedMenu_, viewSizeMenu_, stagesMenu_})
        menu->setEnabled(false);
    setAcceptDrops(false);
    session_.Replay(std::move(demo));
    return true;
}
void GameWindow::ShowAbout() {
    dialogs_->Message(GameTitle(),
                      tr("Quorvel！  バージョン %1\n\n一人称視点の迷路の追いかけっこです。\n"
                         "すべての床のマスを踏んで、敵から逃げてください。\n\n%2")
                          .arg(ProgramVersion, DescribeKeys(keys_)));
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
    if (const auto command = keys_.CommandFor(*event)) Command(*command);
}

void GameWindow::StartGamePads() {
    // Once the window is on the screen, so that SDL's start never holds its first picture; and
    // only once a pad may be there, so that a keyboard player never loads SDL.
    if (!windowHandle() || !windowHandle()->isExposed()) {
        QTimer::singleShot(20, this, &GameWindow::StartGamePads);
        return;
    }
    padWatch_->Start();
}

void GameWindow::closeEvent(QCloseEvent* event) {
    StoreChoices();
    session_.SaveDemo();
    QMainWindow::closeEvent(event);
}

void GameWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!session_.Demos().Replaying() && DroppedFile(event->mimeData()))
        event->acceptProposedAction();
}

// A map dropped on the window is played as Open map would play it.
void GameWindow::dropEvent(QDropEvent* event) {
    const auto file = DroppedFile(event->mimeData());
    if (!file) return;
    event->acceptProposedAction();
    // Once the drop is over, so that a refusal's box does not hold the dragging program.
    QTimer::singleShot(0, this, [this, path = *file] { StartMapAt(path); });
}

void GameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        leaveFullScreenAction_->setEnabled(isFullScreen());
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        session_.Happened(SessionEvent::Minimized);
    if (event->type() == QEvent::ActivationChange && sound_)
        sound_->WindowActive(QApplication::activeWindow() != nullptr);
    // Only another program's window: a box of the game's own holds nothing.
    if (event->type() == QEvent::ActivationChange && !QApplication::activeWindow())
        session_.Happened(SessionEvent::Inactive);
}

void GameWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    session_.Happened(SessionEvent::Minimized);
}
