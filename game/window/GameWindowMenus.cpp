// The game window's menus, its keys beyond the menus, and the names tests find them by.
#include <QMenuBar>
#include <QProgressBar>

#include "game/core/EnemyTick.h"
#include "game/picture/ViewLayout.h"
#include "game/window/GameWindow.h"
#include "game/window/MenuBarKeys.h"
#include "game/window/SoundChoices.h"
#include "game/window/StagePlay.h"

// The captions fix N, and `actions` needs room for at least that many pointers: viewSizeActions_
// holds seven and gets six here. `choose` is copied into each handler, because the argument is
// gone by the time an item is chosen.
template <std::size_t N>
void GameWindow::AddChoices(QMenu* menu, const QString (&captions)[N], QAction** actions,
                            const std::function<void(int)>& choose) {
    for (int i = 0; i < static_cast<int>(N); ++i) {
        actions[i] = menu->addAction(captions[i]);
        connect(actions[i], &QAction::triggered, this, [this, choose, i] {
            // The choice comes first, because StoreChoices reads the member that `choose` has just
            // set.
            choose(i);
            StoreChoices();
        });
    }
}

// Must run before NameParts, which reads the pointers set here. It also makes stages_, which the
// session's callback for a finished stage uses, so no game may start earlier.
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
    hideMapAction_->setChecked(session_.State().MapHidden);
    // A checkable action ticks itself before it fires; the rule decides the tick instead.
    connect(hideMapAction_, &QAction::triggered, this, [this](bool checked) {
        // `checked` is already the new state, so its opposite puts the old tick back: an unticked
        // item arrives as true and is set to false again. setChecked does not emit `triggered`, so
        // this handler is not entered twice.
        hideMapAction_->setChecked(!checked);
        session_.ToggleMapHidden();
        StoreChoices();
    });

    enemySpeedMenu_ = settingsMenu_->addMenu(tr("敵キャラのスピード"));
    // An item's place is both its index into EnemyPeriods and the number kept in the settings, so
    // moving a caption would change what a stored number means.
    const QString speeds[] = {tr("遅い"),     tr("少し遅い"), tr("普通"),
                              tr("少し速い"), tr("速い"),     tr("極速")};
    AddChoices(enemySpeedMenu_, speeds, enemySpeedActions_.data(), [this](int i) {
        session_.SetEnemySpeed(EnemyPeriods[i]);
        enemySpeedChoice_ = i;
    });

    viewSizeMenu_ = settingsMenu_->addMenu(tr("ウインドーサイズ"));
    const QString sizes[] = {tr("１００×１００"), tr("２００×２００"), tr("３００×３００"),
                             tr("４００×４００"), tr("５００×５００"), tr("６００×６００")};
    AddChoices(viewSizeMenu_, sizes, viewSizeActions_.data(), [this](int i) {
        session_.ChooseViewSize(i);
        viewSizeChoice_ = i;
    });
    // Made apart from the fixed sizes because its size is measured from the canvas when it is
    // chosen. FollowFullScreen triggers it again after a switch of full screen, which measures
    // anew.
    viewSizeActions_[FullWindowChoice] = viewSizeMenu_->addAction(tr("フルウインドー"));
    connect(viewSizeActions_[FullWindowChoice], &QAction::triggered, this, [this] {
        session_.SetViewSize(FullWindowViewSize(ClientSize()));
        viewSizeChoice_ = FullWindowChoice;
        StoreChoices();
    });

    BuildPreferenceItems();
    // Comes after BuildPreferenceItems, since the last callback reads the keepChoicesAction_ made
    // there.
    sound_ = new SoundChoices(
        *settingsMenu_, *this, session_.State(),
        [this](const SettingValues& values) { Store(values); },
        [this] { return keepChoicesAction_->isChecked(); });
    // The I key's words reach the screen reader as the captions do.
    connect(sound_, &SoundChoices::Described, this,
            [this](const QString& text) { notice_.Announce(text); });

    aboutAction_ = bar->addAction(tr("バージョン情報"));
    connect(aboutAction_, &QAction::triggered, this, &GameWindow::ShowAbout);

    stagesMenu_ = bar->addMenu(tr("ステージ"));
    stages_ = std::make_unique<StagePlay>(*stagesMenu_, *dialogs_, session_.Stages());
    // The stage's index travels with its path, so that PlayStage can tell the session which stage
    // the map belongs to.
    connect(stages_.get(), &StagePlay::StageChosen, this, &GameWindow::PlayStage);
}

// The session leaves its stages first, while the old folder's list is still the one in use.
void GameWindow::UseMapsFolder(const std::string& folder) {
    session_.LeaveStages();
    stages_->UseFolder(folder);
}

void GameWindow::BuildPreferenceItems() {
    settingsMenu_->addSeparator();
    const auto item = [this](const QString& caption, const QString& key) {
        QAction* action = settingsMenu_->addAction(caption);
        action->setCheckable(true);
        // `toggled` fires for a click and for setChecked alike. UsePreferences therefore clears
        // store_ while it sets the ticks, and Store then drops these writes.
        connect(action, &QAction::toggled, this, [this, key](bool on) { Store({{key, on}}); });
        return action;
    };
    // A click runs two handlers in turn: `toggled` writes this key, then `triggered` calls
    // StoreChoices. When the click turned keeping off, StoreChoices finds the item unticked and
    // writes nothing more.
    keepChoicesAction_ = item(tr("設定を記憶する"), GameSettingKeys::KeepChoices);
    // Turned on, it keeps what is chosen now too.
    connect(keepChoicesAction_, &QAction::triggered, this, &GameWindow::StoreChoices);
    holdWhenMinimizedAction_ = item(tr("最小化したら一時停止"), GameSettingKeys::HoldWhenMinimized);
    holdWhenInactiveAction_ =
        item(tr("ほかのウインドーに移ったら一時停止"), GameSettingKeys::HoldWhenInactive);
    // The session holds the game by the rules these items set.
    for (QAction* action : {holdWhenMinimizedAction_, holdWhenInactiveAction_})
        connect(action, &QAction::toggled, this, [this] {
            // Both ticks are handed over whichever one changed. This also runs when UsePreferences
            // changes a tick, which is how the rules from the file reach the session.
            session_.HoldWhen(holdWhenMinimizedAction_->isChecked(),
                              holdWhenInactiveAction_->isChecked());
        });
}

void GameWindow::BuildKeyActions() {
    const auto key = [this](const QList<QKeySequence>& keys, auto slot) {
        QAction* action = new QAction(this);
        action->setShortcuts(keys);
        // A key held down fires once; with repeats, holding P would pause and resume in turn.
        action->setAutoRepeat(false);
        // A shortcut works only once its action belongs to a widget, and these have no menu item
        // to give them one.
        addAction(action);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // The inner lambda copies `command` because it runs long after this function has returned;
    // `key` is needed only during the building, so a reference will do.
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
    // Qt tells the main Return key from the keypad's Enter, so Alt needs a binding with each.
    fullScreenAction_ = key({QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
                             QKeySequence(Qt::ALT | Qt::Key_Enter)},
                            &GameWindow::ToggleFullScreen);
    // Only in full screen, so that Esc stays free elsewhere.
    leaveFullScreenAction_ = key({QKeySequence(Qt::Key_Escape)}, &GameWindow::ToggleFullScreen);
    // The window does not start in full screen; changeEvent updates this at each later change of
    // the window's state.
    leaveFullScreenAction_->setEnabled(false);
}

// The menu and action pointers have no value until BuildMenus and BuildKeyActions have run, so
// this comes after both.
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
    };
    for (const auto& [part, name] : parts)
        part->setObjectName(QLatin1String(name));
    for (std::size_t i = 0; i < enemySpeedActions_.size(); ++i)
        enemySpeedActions_[i]->setObjectName(QStringLiteral("enemySpeedAction%1").arg(i));
    // The number is the item's index, so the names run from viewSizeAction0 to viewSizeAction6,
    // the full window's.
    for (std::size_t i = 0; i < viewSizeActions_.size(); ++i)
        viewSizeActions_[i]->setObjectName(QStringLiteral("viewSizeAction%1").arg(i));
}
