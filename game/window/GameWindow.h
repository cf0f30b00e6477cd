#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

#include "app/SettingsStore.h"
#include "dialogs/MapFileMessages.h"
#include "dialogs/ModalDialogs.h"
#include "game/core/GameState.h"
#include "game/picture/GamePainter.h"
#include "game/session/GameSession.h"
#include "game/window/GamePreferences.h"
#include "game/window/GameTitle.h"
#include "game/window/KeyBindings.h"
#include "game/window/PadMenus.h"
#include "game/window/WindowClock.h"
#include "widgets/ScreenReaderNotice.h"

class CanvasWidget;
class QAction;
class QKeyEvent;
class QMenu;
class QProgressBar;
class GamePads;
class PadDeviceWatch;
class SoundChoices;
class StagePlay;

// The game's window: menus, the lives bar, its one picture and its boxes, showing a game
// session (game/session) that holds the game itself. The window hands the session what the
// player does and what happens to the window, and shows what the session reports.
class GameWindow : public QMainWindow, private SessionOutput {
    Q_OBJECT
  public:
    // `clock` times the demos and the pads' repeats (the machine's steady clock when none is
    // given).
    explicit GameWindow(std::unique_ptr<ModalDialogs> dialogs = nullptr, KeyBindings keys = {},
                        WindowClock::Reading clock = {}, QWidget* parent = nullptr);
    ~GameWindow() override;

    const GameState& State() const { return session_.State(); }
    GameState& State() { return session_.State(); }
    GameSession& Session() { return session_; }
    const QImage& Canvas() const;
    QSize ClientSize() const;

    void StartDefaultMap();
    void StartChosenMap();
    // Plays the map at `fileName` as LOAD_FILE would; a failure shows its box.
    void StartMap(const QString& fileName);
    // The same for a path as the file system spells it.
    void StartMapAt(const std::string& path);
    // The same for a map handed over in place of another: the editor's copy of the maze it
    // edits. The boxes name `shownName` (the words for a maze with no file when it is empty),
    // which is only shown; the file read is `path`.
    void StartMapShownAs(const std::string& path, const QString& shownName);
    // The stages are the maps of `folder` (none when empty), in the menu after About.
    void UseMapsFolder(const std::string& folder);
    StagePlay& Stages() { return *stages_; }
    void ShowAbout();

    // Takes the player's preferences: the rules' ticks, and with keeping on the kept choices,
    // made at once as if chosen in the menus (so once the window shows). `store` (may be null)
    // receives what the player changes from now on.
    void UsePreferences(const GamePreferences& preferences, SettingsStore* store);

    // P and Pause: the game's timers stop, the keys that move are ignored and the view carries
    // a mark until resumed.
    // In a replay, the pause keys hold the replay instead.
    bool Held() const { return session_.Held(); }
    void Hold() { session_.Hold(); }
    void Resume() { session_.Resume(); }
    void ToggleFullScreen();

    // What the player asks for, from the keys or any other input source: the session's.
    void Command(PlayerCommand command) { session_.Command(command); }
    // Game controllers: started once the window shows, so that the window comes first.
    void StartGamePads();
    const GamePads& Pads() const { return *pads_; }

    // The timers' work, callable directly too: benchmarks time a tick with its repaint.
    void TickPlayer() { session_.TickPlayer(); }
    void TickEnemies() { session_.TickEnemies(); }
    void CheckFinish() { session_.CheckFinish(); }

    // --record: every game started in this window is recorded, and the last one is written
    // to `path` when the player dies and when the window closes.
    void RecordInto(const std::string& path) { session_.RecordInto(path); }
    // --replay: plays the demo at its recorded pace; the menus and keys that would change the
    // game are off, and the pause keys hold the replay. False, with a box, when the file is
    // not a demo.
    bool Replay(const std::string& path);
    const DemoSession& Demos() const { return session_.Demos(); }
    DemoSession& Demos() { return session_.Demos(); }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void FollowFullScreen();

  private:
    // Plays a map, a stage's when `stage` is given; a refusal is told in a box naming it
    // `shown`, followed by `whenMissing` when the file is not there.
    void PlayMap(const std::string& path, const ShownMapName& shown,
                 const QString& whenMissing = {}, std::optional<int> stage = std::nullopt);
    void PlayStage(int index, const std::string& path);
    void OpenFirstMenu();
    void BuildMenus();
    // One item a caption, in `actions`; choosing item i calls `choose(i)`, then keeps it.
    template <std::size_t N>
    void AddChoices(QMenu* menu, const QString (&captions)[N], QAction** actions,
                    const std::function<void(int)>& choose);
    void BuildPreferenceItems();
    void BuildKeyActions();
    // Object names for every menu, action and timer: how tests and benchmarks find them.
    void NameParts();
    // Puts the window where a kept placement says, on a screen that exists.
    void PlaceWindow(const QRect& kept);
    void ShowHeldMark();
    void Repaint(const QRect& area);
    // The painter, its picture made first.
    GamePainter& Painter();
    void ShowCaption();
    // The kept choices, written while keeping is on.
    void StoreChoices();
    SettingValues KeptChoices() const;
    void Store(const SettingValues& values);

    // SessionOutput
    void ShowHeld() override;
    void StartWanted() override;
    void OpenWanted() override;
    void MenuWanted() override;
    void FinishBoxClosed() override;
    void DemoNotSaved(const std::string& path, const FileError& error) override;
    void ShowMapCell(int x, int y, std::uint8_t value) override;
    void ShowMapMarker(int x, int y, int marker) override;
    void ShowWholeMap(const MazeGrid& cells) override;
    void CoverMap() override;
    void ShowMapHidden(bool hidden) override;
    void ShowView(const ViewCells& cells, int bobPhase) override;
    void ShowViewSize(const ViewSize& size) override;
    void ShowCounts(int visits, int floorTotal) override;
    void ShowMessage(GameMessage message) override;
    void ShowTimers(bool playerRunning, bool enemyRunning) override;
    void ShowEnemyPeriod(int milliseconds) override;
    void ShowLives(int lives, bool shown) override;

    QMenu *fileMenu_, *settingsMenu_, *enemySpeedMenu_, *viewSizeMenu_, *stagesMenu_;
    QAction *loadFileAction_, *startAction_, *exitAction_, *hideMapAction_, *aboutAction_;
    std::array<QAction*, 6> enemySpeedActions_;  // slow to fastest
    std::array<QAction*, 7> viewSizeActions_;    // 100 x 100 .. 600 x 600, then the full window
    // After the first items: keep the choices, and hold the game by itself.
    QAction *keepChoicesAction_, *holdWhenMinimizedAction_, *holdWhenInactiveAction_;
    // Keys beyond the default ones, on the window rather than the menu items, so that the menus
    // read as they always have: Ctrl+O opens a map, Ctrl+N or F2 starts, Ctrl+Q exits (each
    // triggers its menu item), F10 opens the first menu; P or Pause holds and resumes, F11 or
    // Alt+Enter switches full screen, Esc leaves it.
    QAction *openMapKeyAction_, *startKeyAction_, *exitKeyAction_, *menuKeyAction_;
    QAction *pauseAction_, *fullScreenAction_, *leaveFullScreenAction_;

    std::unique_ptr<ModalDialogs> dialogs_;
    KeyBindings keys_;
    CanvasWidget* canvas_;
    QProgressBar* livesBar_;
    GamePainter painter_;  // draws into the canvas's picture: reach it through Painter()
    QString caption_;      // the counts, or the game's name before the first game
    ScreenReaderNotice notice_{this};  // each new caption and each life lost, for a screen reader
    SettingsStore* store_ = nullptr;
    std::optional<int> enemySpeedChoice_, viewSizeChoice_;  // as chosen in this run
    WindowClock clock_;  // the session's timers are the window's children
    GameSession session_;
    std::unique_ptr<StagePlay> stages_;
    bool fullScreenToggled_ = false;                 // the next resize is the full screen's
    std::optional<FullScreenPlace> fullScreenView_;  // while full screen fills with the view
    QPoint viewOrigin_;                              // where the view and the map are moved to

    GamePads* pads_;
    PadMenus padMenus_{*menuBar()};
    PadDeviceWatch* padWatch_;
    SoundChoices* sound_ = nullptr;  // a child of the window, gone before the state it hears
};
