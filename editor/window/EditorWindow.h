#pragma once

#include <QAction>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "dialogs/ModalDialogs.h"
#include "editor/core/EditingTools.h"
#include "editor/core/MazeDocument.h"
#include "editor/window/EditorTitle.h"
#include "editor/window/GridPicture.h"

class EditorSession;
class FileChangeWatch;
class GameLauncher;
class GridView;
class PlayStarter;
class RecoveryKeeper;
class QLabel;
class QPushButton;
class QToolButton;
class EnemyCountBox;
struct SettingsFile;
class SettingsStore;
class QTextStream;

// The zoom kept in the settings; a value out of 1..4 is said in `complaints` and not used.
int ReadZoom(const SettingsFile& settings, QTextStream& complaints);

// The map editor's window: the grid picture, Clear, Save and Load, and the enemy count. It
// shows the document and forwards what the user does; the document holds the maze, the number
// and their history.
class EditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit EditorWindow(std::unique_ptr<ModalDialogs> dialogs = nullptr,
                          QWidget* parent = nullptr);
    ~EditorWindow() override;

    const MazeDocument& Document() const { return document_; }
    MazeDocument& Document() { return document_; }
    // The file name the Save and Open dialogs offer next, and the filter they show.
    const QString& LastFileName() const { return lastFileName_; }
    const QString& LastFilter() const { return lastFilter_; }
    // Whether the whole picture waits for the next repaint tick.
    bool RedrawPending() const { return redrawPending_; }

    void RepaintIfPending();
    void ClearMaze();
    // Asks for the name, then writes. Returns whether the maze was written.
    bool SaveMaze();
    // Writes the file the work belongs to, with the same questions but no dialog; asks for a
    // name when there is no file yet. Returns whether the maze was written.
    bool SaveToItsFile();
    void LoadMaze();
    // Reads a map as Load would, after asking about unsaved work. Returns whether it was read.
    bool OpenDropped(const std::string& path);
    // A press at (x, y) of the grid view, at the zoom it shows.
    void ToggleCellAt(int x, int y);
    // The file named on the command line, read as Load reads; a failure shows its box.
    void OpenAtStart(const std::string& path);
    void OpenAtStart(const QString& fileName);
    // The grid at a zoom of 1..4; the controls keep their places beside it. Remembered for the
    // next start.
    void SetZoom(int zoom);
    // Starts the game on the maze as Save would write it; the file and the history stay.
    void PlayMaze();
    // Replaces the maze with a random one in one step; the seed is shown on the button.
    void MakeRandomMaze(std::uint64_t seed);
    std::uint64_t LastRandomSeed() const { return lastSeed_; }
    // Offers the work of editors that ended without saving it.
    void OfferRecovery();
    // Writes or removes the recovery copy, as the work stands.
    void KeepRecoveryCopy();

    const EditingTools& Tools() const { return tools_; }
    void ChooseTool(Tool tool);
    // The selection to the clipboard; with `cut`, its cells then turn to wall.
    void CopySelection(bool cut);
    // Shows the clipboard's block under the pointer or at the keyboard cursor, to be placed by
    // a click or Return; anything that is not a block of maze changes nothing.
    void PasteFromClipboard();
    // The last thing said to a screen reader about an action.
    const QString& LastAnnouncement() const { return announcement_; }

    EditorSession& Session() { return *session_; }
    void SetGameLauncher(std::unique_ptr<GameLauncher> launcher);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Show(const DocumentChange& change);
    void CountTyped(int count);
    void ShowCountQuietly(int count);
    void RequestRedraw();
    void PlaceControls();
    void UpdateHistoryActions();
    bool LoadFrom(const std::string& path, const QString& shown, bool asStart);
    // A map named by the command line or a drop: read, and then offered by both dialogs.
    bool OpenAndRemember(const std::string& path, bool asStart);
    void ShowReadWork();
    // The name the Save dialog offers next, and the file it stands for.
    void RememberFileName(const std::string& path);
    bool WarnBeforeSaving();
    // Asks what to do with unsaved work before it is left; returns whether to go on.
    bool SettleUnsavedWork(const QString& question);
    // The border walled, as every save starts (each save then takes the typed count its way).
    void PrepareToSave();
    // Writes to `path` (shown as `fileName`) after the warnings and the on-disk check.
    bool WriteAfterQuestions(const std::string& path, const QString& fileName);
    // The question before writing a maze that cannot be played or finished.
    // `maze`, when given, names the maze the question is about on a line of its own first.
    bool AskAboutWarning(const SaveWarning& warning, const QString& question,
                         const QString& maze = {});
    QString DescribeCell(GridCell cell) const;
    void MakeToolControls();
    // After every action of a tool: the overlay as the tools show it, and what to say.
    void AfterTool(const ToolReport& report);
    void Announce(const QString& words);
    // The cells a change made look otherwise are repainted at once; the check line follows.
    void ShowChangedCells();
    GridCell PasteCell() const;

    // The controls, the keys' actions and the repaint timer: each has its member's name, without
    // the underscore, as its object name.
    GridView* gridView_;
    QPushButton* clearButton_;
    QPushButton* saveButton_;
    QPushButton* loadButton_;
    QLabel* enemyCountLabel_;
    EnemyCountBox* enemyCountBox_;
    // Below the first controls.
    QPushButton* playButton_;
    QPushButton* randomButton_;
    // Redraws the whole picture when a change asked for it; runs only while one waits.
    QTimer* repaintTimer_ = new QTimer(this);
    QAction* undoAction_;
    QAction* redoAction_;
    QAction* zoomInAction_;
    QAction* zoomOutAction_;
    QAction* zoomResetAction_;
    // Ctrl+S writes the file the work belongs to (the Save dialog when there is none yet);
    // Ctrl+Shift+S is Save As. The Save button always asks for the name.
    QAction* saveAction_;
    QAction* saveAsAction_;
    // After the first controls: the tool row, each tool with its key, and the line that tells
    // what the live check finds.
    QToolButton* toolButtons_[5];
    QLabel* checkLabel_;
    QAction* toolActions_[5];
    QAction* copyAction_;
    QAction* cutAction_;
    QAction* pasteAction_;
    QAction* deleteAction_;
    QAction* flipLeftRightAction_;
    QAction* flipTopBottomAction_;
    QAction* turnHalfAction_;
    QAction* turnQuarterAction_;
    QAction* cancelAction_;
    QAction* placePasteAction_;  // Return while a paste waits, wherever the focus is

    MazeDocument document_;
    EditingTools tools_{document_};
    GridPicture gridPicture_;
    QString announcement_;
    std::unique_ptr<ModalDialogs> dialogs_;
    std::unique_ptr<SettingsStore> settings_;  // none when the file must not be touched
    std::unique_ptr<EditorSession> session_;
    std::unique_ptr<RecoveryKeeper> recovery_;
    std::unique_ptr<FileChangeWatch> fileWatch_;
    std::unique_ptr<PlayStarter> play_;
    std::uint64_t lastSeed_ = 0;
    bool redrawPending_ = false;
    bool countFromBox_ = false;  // the box itself reports this count: its text stays
    QString lastFilter_;
    QString lastFileName_;
    std::string lastFilePath_;    // lastFileName_ as the file system spells it
    QString openDialogFileName_;  // what the user last confirmed in the Open dialog
};
