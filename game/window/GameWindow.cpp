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
#include "game/core/DisplayOptions.h"
#include "game/core/EnemyTick.h"
#include "game/core/PlayerTick.h"
#include "game/core/StartGame.h"
#include "game/platform/PadDevices.h"
#include "game/window/CanvasWidget.h"
#include "game/window/DemoTexts.h"
#include "game/window/GamePads.h"
#include "game/window/MenuBarKeys.h"
#include "game/window/SoundChoices.h"
#include "game/window/StagePlay.h"
#include "game/window/WindowPlace.h"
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
                       DemoSession::Clock clock, QWidget* parent)
    : QMainWindow(parent),
      dialogs_(dialogs ? std::move(dialogs) : std::make_unique<QtModalDialogs>(this)),
      keys_(keys),
      canvas_(new CanvasWidget(this)),
      livesBar_(new QProgressBar(canvas_)),
      painter_(canvas_->Picture(), &LoadGamePictures),
      demos_(state_, *this, clock) {
    caption_ = tr("Quorvel！");
    setWindowTitle(caption_);
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon32.png")));
    setCentralWidget(canvas_);
    BuildMenus();
    BuildKeyActions();
    NameParts();
    setAcceptDrops(true);

    pads_ = new GamePads(std::move(clock), this);
    padWatch_ = new PadDeviceWatch(this);
    connect(padWatch_, &PadDeviceWatch::Present, pads_, &GamePads::Start);
    connect(pads_, &GamePads::Command, this, &GameWindow::Command);
    // A asks for a game only when none runs; Back opens the first menu, as F10 does.
    connect(pads_, &GamePads::GameWanted, this, [this] {
        if (!state_.PlayerTimerRunning && !Held()) Command(PlayerCommand::Start);
    });
    connect(pads_, &GamePads::MenuWanted, menuKeyAction_, &QAction::trigger);
    // A pad unplugged during a game holds it.
    connect(pads_, &GamePads::Unplugged, this, [this] {
        if (state_.PlayerTimerRunning) Hold();
    });

    livesBar_->setRange(0, MaxLives);
    livesBar_->setValue(MaxLives);
    livesBar_->setTextVisible(false);
    livesBar_->setAccessibleName(tr("残りの命"));
    livesBar_->hide();

    setFocusPolicy(Qt::StrongFocus);
    connect(&playerTimer_.Timer(), &QTimer::timeout, this, &GameWindow::TickPlayer);
    connect(&enemyTimer_.Timer(), &QTimer::timeout, this, &GameWindow::TickEnemies);
    connect(&finishTimer_.Timer(), &QTimer::timeout, this, &GameWindow::CheckFinish);
    connect(&demos_, &DemoSession::ReplayHeldChanged, this, &GameWindow::ShowReplayHeld);
    connect(&demos_, &DemoSession::ReplayEnded, this, &GameWindow::ShowCaption);

    PrepareGame(state_, static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
    livesBar_->setGeometry(
        QRect(QPoint(LayOutView(state_.View).map.x(), LivesBarTop), LivesBarSize));
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    canvas_->resize(ClientWidth, ClientHeight);
    // Without a window manager (as under Xvfb) the window would sit in a corner.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

GameWindow::~GameWindow() {
    delete sound_;
    state_.Listeners.Leave(ListenerRole::StageProgress, &stages_->Progress());
}

template <std::size_t N>
void GameWindow::AddChoices(QMenu* menu, const QString (&captions)[N], QAction** actions,
                            const std::function<void(int)>& choose) {
    for (int i = 0; i < static_cast<int>(N); ++i) {
        actions[i] = menu->addAction(captions[i]);
        connect(actions[i], &QAction::triggered, this, [this, choose, i] {
            choose(i);
            StoreChoices();
        });
    }
}

void GameWindow::BuildMenus() {
    QMenuBar* bar = menuBar();
    fileMenu_ = bar->addMenu(tr("FILE"));
    loadFileAction_ = fileMenu_->addAction(tr("LOAD_FILE"), this, &GameWindow::StartChosenMap);
    startAction_ = fileMenu_->addAction(tr("START"), this, &GameWindow::StartDefaultMap);
    fileMenu_->addSeparator();
    exitAction_ = fileMenu_->addAction(tr("EXIT"), this, &QWidget::close);

    settingsMenu_ = bar->addMenu(tr("設定"));
    hideMapAction_ = settingsMenu_->addAction(tr("マップ非表示"));
    hideMapAction_->setCheckable(true);
    hideMapAction_->setChecked(state_.MapHidden);
    // A checkable action ticks itself before it fires; the rule decides the tick instead.
    connect(hideMapAction_, &QAction::triggered, this, [this](bool checked) {
        hideMapAction_->setChecked(!checked);
        ToggleMapHidden(state_, *this);
        StoreChoices();
    });

    enemySpeedMenu_ = settingsMenu_->addMenu(tr("敵キャラのスピード"));
    const QString speeds[] = {tr("遅い"),     tr("少し遅い"), tr("普通"),
                              tr("少し速い"), tr("速い"),     tr("極速")};
    AddChoices(enemySpeedMenu_, speeds, enemySpeedActions_.data(), [this](int i) {
        SetEnemySpeed(state_, *this, EnemyPeriods[i]);
        enemySpeedChoice_ = i;
    });

    viewSizeMenu_ = settingsMenu_->addMenu(tr("ウインドーサイズ"));
    const QString sizes[] = {tr("１００×１００"), tr("２００×２００"), tr("３００×３００"),
                             tr("４００×４００"), tr("５００×５００"), tr("６００×６００")};
    AddChoices(viewSizeMenu_, sizes, viewSizeActions_.data(), [this](int i) {
        ChooseViewSize(state_, *this, i);
        viewSizeChoice_ = i;
    });
    viewSizeActions_[FullWindowChoice] = viewSizeMenu_->addAction(tr("フルウインドー"));
    connect(viewSizeActions_[FullWindowChoice], &QAction::triggered, this, [this] {
        SetViewSize(state_, *this, FullWindowViewSize(ClientSize()));
        viewSizeChoice_ = FullWindowChoice;
        StoreChoices();
    });

    BuildPreferenceItems();
    sound_ = new SoundChoices(
        *settingsMenu_, *this, state_, [this](const SettingValues& values) { Store(values); },
        [this] { return keepChoicesAction_->isChecked(); });
    // The I key's words reach the screen reader as the captions do.
    connect(sound_, &SoundChoices::Described, this,
            [this](const QString& text) { notice_.Announce(text); });

    aboutAction_ = bar->addAction(tr("バージョン情報"));
    connect(aboutAction_, &QAction::triggered, this, &GameWindow::ShowAbout);

    stagesMenu_ = bar->addMenu(tr("ステージ"));
    stages_ = std::make_unique<StagePlay>(*stagesMenu_, *dialogs_);
    state_.Listeners.Set(ListenerRole::StageProgress, &stages_->Progress());
    connect(stages_.get(), &StagePlay::StageChosen, this,
            [this](int index, const std::string& path) {
                if (PlayMap(path, PathForBoxes(path))) stages_->Started(index);
            });
}

void GameWindow::UseMapsFolder(const std::string& folder) {
    stages_->UseFolder(folder);
}

void GameWindow::BuildPreferenceItems() {
    settingsMenu_->addSeparator();
    const auto item = [this](const QString& caption, const QString& key) {
        QAction* action = settingsMenu_->addAction(caption);
        action->setCheckable(true);
        connect(action, &QAction::toggled, this, [this, key](bool on) { Store({{key, on}}); });
        return action;
    };
    keepChoicesAction_ = item(tr("設定を記憶する"), GameSettingKeys::KeepChoices);
    // Turned on, it keeps what is chosen now too.
    connect(keepChoicesAction_, &QAction::triggered, this, &GameWindow::StoreChoices);
    holdWhenMinimizedAction_ = item(tr("最小化したら一時停止"), GameSettingKeys::HoldWhenMinimized);
    holdWhenInactiveAction_ =
        item(tr("ほかのウインドーに移ったら一時停止"), GameSettingKeys::HoldWhenInactive);
}

void GameWindow::BuildKeyActions() {
    const auto key = [this](const QList<QKeySequence>& keys, auto slot) {
        QAction* action = new QAction(this);
        action->setShortcuts(keys);
        action->setAutoRepeat(false);
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    const auto command = [&key, this](PlayerCommand command) {
        return key(ShortcutsFor(command), [this, command] { Command(command); });
    };
    openMapKeyAction_ = command(PlayerCommand::Open);
    startKeyAction_ = command(PlayerCommand::Start);
    exitKeyAction_ = key({QKeySequence(Qt::CTRL | Qt::Key_Q)}, [this] { exitAction_->trigger(); });
    menuKeyAction_ = key({QKeySequence(Qt::Key_F10)},
                         [this] { menuBar()->setActiveAction(fileMenu_->menuAction()); });
    // Every item of the bar, About and Stages too, reached and chosen with the arrows.
    new MenuBarKeys(*menuBar());
    pauseAction_ = command(PlayerCommand::Pause);
    fullScreenAction_ = key({QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
                             QKeySequence(Qt::ALT | Qt::Key_Enter)},
                            &GameWindow::ToggleFullScreen);
    // Only in full screen, so that Esc stays free elsewhere.
    leaveFullScreenAction_ = key({QKeySequence(Qt::Key_Escape)}, &GameWindow::ToggleFullScreen);
    leaveFullScreenAction_->setEnabled(false);
}

void GameWindow::NameParts() {
    const std::pair<QObject*, const char*> parts[] = {
        {fileMenu_, "fileMenu"},
        {settingsMenu_, "settingsMenu"},
        {enemySpeedMenu_, "enemySpeedMenu"},
        {viewSizeMenu_, "viewSizeMenu"},
        {stagesMenu_, "stagesMenu"},
        {loadFileAction_, "loadFileAction"},
        {startAction_, "startAction"},
        {exitAction_, "exitAction"},
        {hideMapAction_, "hideMapAction"},
        {aboutAction_, "aboutAction"},
        {keepChoicesAction_, "keepChoicesAction"},
        {holdWhenMinimizedAction_, "holdWhenMinimizedAction"},
        {holdWhenInactiveAction_, "holdWhenInactiveAction"},
        {openMapKeyAction_, "openMapKeyAction"},
        {startKeyAction_, "startKeyAction"},
        {exitKeyAction_, "exitKeyAction"},
        {menuKeyAction_, "menuKeyAction"},
        {pauseAction_, "pauseAction"},
        {fullScreenAction_, "fullScreenAction"},
        {leaveFullScreenAction_, "leaveFullScreenAction"},
        {livesBar_, "livesBar"},
        {&playerTimer_.Timer(), "playerTimer"},
        {&enemyTimer_.Timer(), "enemyTimer"},
        {&finishTimer_.Timer(), "finishTimer"},
    };
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));
    for (std::size_t i = 0; i < enemySpeedActions_.size(); ++i)
        enemySpeedActions_[i]->setObjectName(QStringLiteral("enemySpeedAction%1").arg(i));
    for (std::size_t i = 0; i < viewSizeActions_.size(); ++i)
        viewSizeActions_[i]->setObjectName(QStringLiteral("viewSizeAction%1").arg(i));
    // The timers and the demo are members, destroyed before the window lets go of its
    // children.
    for (GameTimer* timer : {&playerTimer_, &enemyTimer_, &finishTimer_})
        timer->Timer().setParent(this);
    demos_.setParent(this);
    // Said over the window before anything else: at a death, or as the window closes.
    connect(&demos_, &DemoSession::SaveFailed, this,
            [this](const QString& name, const QString& why) {
                dialogs_->Message(GameTitle(), tr("%1: 書き込めません（%2）").arg(name, why));
            });
}

void GameWindow::UsePreferences(const GamePreferences& preferences, SettingsStore* store) {
    store_ = nullptr;  // the ticks below are what the file already says
    keepChoicesAction_->setChecked(preferences.keepChoices);
    holdWhenMinimizedAction_->setChecked(preferences.holdWhenMinimized);
    holdWhenInactiveAction_->setChecked(preferences.holdWhenInactive);
    keys_.arrowKeys = preferences.arrowKeys;
    store_ = store;
    // What the window shows before the kept choices are applied: the defaults, which the
    // file may not hold. Storing them later is then no change, and writes over nothing
    // another window of the game kept meanwhile.
    if (store_) store_->Assume(KeptChoices());
    sound_->Use(preferences);
    if (!preferences.keepChoices) return;
    if (preferences.windowGeometry) PlaceWindow(*preferences.windowGeometry);
    if (preferences.enemySpeed) enemySpeedActions_[*preferences.enemySpeed]->trigger();
    if (preferences.viewSize) viewSizeActions_[*preferences.viewSize]->trigger();
    if (preferences.mapShown && *preferences.mapShown == state_.MapHidden)
        hideMapAction_->trigger();
}

void GameWindow::Store(const SettingValues& values) {
    if (store_) store_->Set(values);
}

void GameWindow::StoreChoices() {
    // One write for them all.
    if (keepChoicesAction_->isChecked()) Store(KeptChoices());
}

SettingValues GameWindow::KeptChoices() const {
    SettingValues choices;
    if (enemySpeedChoice_) choices.push_back({GameSettingKeys::EnemySpeed, *enemySpeedChoice_});
    if (viewSizeChoice_) choices.push_back({GameSettingKeys::ViewSize, *viewSizeChoice_});
    choices.push_back({GameSettingKeys::MapShown, !state_.MapHidden});
    for (SettingValue& choice : sound_->Choices())
        choices.push_back(std::move(choice));
    // Where the window is when not in full screen.
    const QRect place = isFullScreen() || isMaximized() ? normalGeometry() : geometry();
    if (place.isValid())
        choices.push_back({GameSettingKeys::WindowGeometry, QStringLiteral("%1 %2 %3 %4")
                                                                .arg(place.x())
                                                                .arg(place.y())
                                                                .arg(place.width())
                                                                .arg(place.height())});
    return choices;
}

void GameWindow::PlaceWindow(const QRect& kept) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->availableGeometry();
    if (const auto place = PlaceOnScreens(kept, screens)) setGeometry(*place);
}

void GameWindow::Hold() {
    if (demos_.Replaying()) {
        demos_.HoldReplay(true);
        return;
    }
    if (!pause_.Hold()) return;
    TellPaused(state_, true);
    ShowCaption();
    ShowHeldMark();
}

void GameWindow::Resume() {
    if (demos_.Replaying()) {
        demos_.HoldReplay(false);
        return;
    }
    if (!pause_.Resume()) return;
    TellPaused(state_, false);
    ShowCaption();
    canvas_->HideHeldMark();
}

void GameWindow::ShowHeldMark() {
    canvas_->ShowHeldMark(LayOutView(state_.View).view, tr("一時停止中"));
}

void GameWindow::ToggleFullScreen() {
    fullScreenToggled_ = true;
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void GameWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Into or out of full screen, a full-window view takes the new client size, as if chosen
    // again; any other resize leaves the view as it is.
    if (!std::exchange(fullScreenToggled_, false) || viewSizeChoice_ != FullWindowChoice) return;
    QTimer::singleShot(0, this, [this] { viewSizeActions_[FullWindowChoice]->trigger(); });
}

void GameWindow::ShowCaption() {
    // A replay says so after the counts, and says when it has ended; the pause mark comes last.
    QString title = caption_;
    if (demos_.Replaying()) title += demos_.ReplayOver() ? tr(" [再生終了]") : tr(" [再生中]");
    if (ShownHeld()) title += tr(" [一時停止中]");
    if (title == windowTitle()) return;
    setWindowTitle(title);
    notice_.Announce(title);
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
    if (PlayMap(path, PathForBoxes(path), missing)) stages_->Leave();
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
    if (PlayMap(path, PathForBoxes(path))) stages_->Leave();
}

void GameWindow::StartMapShownAs(const std::string& path, const QString& shownName) {
    if (PlayMap(path, {shownName.isEmpty() ? UnnamedMazeName() : shownName})) stages_->Leave();
}

bool GameWindow::PlayMap(const std::string& path, const ShownMapName& shown,
                         const QString& whenMissing) {
    try {
        StartGame(state_, *this, path);
        return true;
    } catch (const MapFileError& error) {
        QString text = MapFileErrorMessage(MapFileAction::Read, shown, error);
        if (!whenMissing.isEmpty() && error.GetKind() == MapFileError::Kind::Listed &&
            error.Number() == ErrorFileNotFound)
            text += QStringLiteral("\n\n") + whenMissing;
        dialogs_->Error(GameTitle(), text);
    } catch (const MapRefusedError& error) {
        dialogs_->Error(GameTitle(), MapRefusedMessage(shown, error.Refusal()));
    }
    return false;
}

void GameWindow::TickPlayer() {
    PlayerTick(state_, *this);
}

void GameWindow::TickEnemies() {
    EnemyTick(state_, *this);
}

void GameWindow::CheckFinish() {
    AnnounceFinish(state_, *this);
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
    Resume();
    // The demo is the only source of events: no timer of the game runs, and no menu or key
    // starts or changes a game. The pause keys hold the replay; Esc still leaves full screen.
    for (QAction* action : {loadFileAction_, startAction_, hideMapAction_, openMapKeyAction_,
                            startKeyAction_, fullScreenAction_})
        action->setEnabled(false);
    for (QMenu* menu : {enemySpeedMenu_, viewSizeMenu_, stagesMenu_})
        menu->setEnabled(false);
    setAcceptDrops(false);
    playerTimer_.SetEnabled(false);
    enemyTimer_.SetEnabled(false);
    finishTimer_.SetEnabled(false);
    demos_.Replay(std::move(demo));
    return true;
}

// The replay shows a pause as the game did, whether the demo or the viewer holds it.
void GameWindow::ShowReplayHeld() {
    ShowCaption();
    if (ShownHeld())
        ShowHeldMark();
    else
        canvas_->HideHeldMark();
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

void GameWindow::Command(PlayerCommand command) {
    switch (command) {
        case PlayerCommand::Pause:
            Held() ? Resume() : Hold();
            return;
        case PlayerCommand::Start:
            startAction_->trigger();
            return;
        case PlayerCommand::Open:
            loadFileAction_->trigger();
            return;
        default:
            break;
    }
    // Nothing moves while the game is held or a demo plays.
    if (Held() || demos_.Replaying()) return;
    if (const auto move = MoveOf(command)) QueueAction(state_, *move);
}

void GameWindow::closeEvent(QCloseEvent* event) {
    StoreChoices();
    demos_.Save();
    QMainWindow::closeEvent(event);
}

void GameWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (!demos_.Replaying() && DroppedFile(event->mimeData())) event->acceptProposedAction();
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
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        holdWhenMinimizedAction_->isChecked())
        Hold();
    if (event->type() == QEvent::ActivationChange && sound_)
        sound_->WindowActive(QApplication::activeWindow() != nullptr);
    // Only another program's window: a box of the game's own holds nothing.
    if (event->type() == QEvent::ActivationChange && !QApplication::activeWindow() &&
        holdWhenInactiveAction_->isChecked())
        Hold();
}

void GameWindow::hideEvent(QHideEvent* event) {
    QMainWindow::hideEvent(event);
    if (holdWhenMinimizedAction_->isChecked()) Hold();
}

void GameWindow::Repaint(const QRect& area) {
    if (!area.isEmpty()) canvas_->update(area);
}

void GameWindow::ShowMapCell(int x, int y, std::uint8_t value) {
    Repaint(Painter().DrawMapCell(x, y, value));
}

void GameWindow::ShowMapMarker(int x, int y, int marker) {
    Repaint(Painter().DrawMapMarker(x, y, marker));
}

void GameWindow::ShowWholeMap(const MazeGrid& cells) {
    Repaint(Painter().DrawWholeMap(cells));
}

void GameWindow::CoverMap() {
    Repaint(Painter().CoverMap());
}

void GameWindow::ShowMapHidden(bool hidden) {
    hideMapAction_->setChecked(hidden);
}

void GameWindow::ShowView(const ViewCells& cells, int bobPhase) {
    Repaint(Painter().DrawView(cells, bobPhase));
}

void GameWindow::ShowViewSize(const ViewSize& size) {
    Repaint(Painter().LayOut(size));
    livesBar_->move(LayOutView(size).map.x(), LivesBarTop);
    if (ShownHeld()) ShowHeldMark();
}

void GameWindow::ShowCounts(int visits, int floorTotal) {
    caption_ = QStringLiteral("[%1] -> [%2]").arg(visits).arg(floorTotal);
    ShowCaption();
}

void GameWindow::ShowMessage(GameMessage message) {
    const bool finished = message == GameMessage::Finished;
    const QString text =
        finished ? tr("終了！") + stages_->TakeFinishNote() : tr("あなたは死にました");
    if (!demos_.Recording() && !demos_.Replaying()) {
        dialogs_->Message(GameTitle(), text);
        // The next stage starts once the finish check that showed the box has ended.
        if (finished) QTimer::singleShot(0, stages_.get(), &StagePlay::AfterFinishBox);
        return;
    }
    // Recorded or replayed, the box opens once the rules have handled the event that shows
    // it, so that every event is whole in the demo and the replay's events run behind it. A
    // death ends the game: its demo is written before the box.
    QTimer::singleShot(0, this, [this, text, message, finished] {
        if (message == GameMessage::Died) demos_.Save();
        dialogs_->Message(GameTitle(), text);
        if (finished) stages_->AfterFinishBox();
    });
}

void GameWindow::ShowTimers(bool playerRunning, bool enemyRunning) {
    if (demos_.Replaying()) return;  // the demo says when each tick comes
    // A game started while held is played at once. Not an event of the new game's demo: it
    // starts unheld.
    if (pause_.Resume()) {
        ShowCaption();
        canvas_->HideHeldMark();
    }
    playerTimer_.SetEnabled(playerRunning);
    enemyTimer_.SetEnabled(enemyRunning);
}

void GameWindow::ShowEnemyPeriod(int milliseconds) {
    if (demos_.Replaying()) return;
    enemyTimer_.SetInterval(milliseconds);
}

void GameWindow::ShowLives(int lives, bool shown) {
    sound_->LivesShown(lives);
    livesBar_->setVisible(shown);
    livesBar_->setValue(lives);
}
