#pragma once

#include <QAction>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "dialogs/ModalDialogs.h"
#include "editor/core/MazeDocument.h"
#include "editor/window/EditorTitle.h"
#include "editor/window/GridPicture.h"
#include "editor/window/MazeFiles.h"
#include "editor/window/ToolRow.h"
#include "widgets/ScreenReaderNotice.h"

class EditorSession;
class FileChangeWatch;
class GameLauncher;
class GridView;
class PlayStarter;
class RecoveryKeeper;
class QLabel;
class CheckLine;
class QPushButton;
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
    const QString& LastFileName() const { return files_->LastFileName(); }
    const QString& LastFilter() const { return files_->LastFilter(); }
    // Whether the whole picture waits for the next repaint tick.
    bool RedrawPending() const { return redrawPending_; }

    void RepaintIfPending();
    void ClearMaze();
    // The maze's files, through their part: Save As, Save, Load, a dropped map.
    bool SaveMaze() { return files_->SaveAs(); }
    bool SaveToItsFile() { return files_->SaveToItsFile(); }
    void LoadMaze() { files_->Load(); }
    bool OpenDropped(const std::string& path) { return files_->OpenDropped(path); }
    // A press at (x, y) of the grid view, at the zoom it shows.
    void ToggleCellAt(int x, int y);
    // The file named on the command line, read as Load reads; a failure shows its box.
    void OpenAtStart(const std::string& path) { files_->OpenAtStart(path); }
    void OpenAtStart(const QString& fileName);
    // The grid at a zoom of 1..4, or the largest below it whose window, with the window
    // manager's frame, fits the screen's available area; the controls keep their places beside
    // it and the window is kept on the screen. Remembered for the next start.
    void SetZoom(int zoom);
    // Starts the game on the maze as Save would write it; the file and the history stay.
    void PlayMaze();
    // Puts the link that opens the maze, as Save would write it, on the page of the settings'
    // link/pageAddress, on the clipboard. The button and its key are there only with an address.
    void CopyLink();
    const QUrl& PageAddress() const { return pageAddress_; }
    // Replaces the maze with a random one in one step; the seed is shown on the button.
    void MakeRandomMaze(std::uint64_t seed);
    std::uint64_t LastRandomSeed() const { return lastSeed_; }
    // Offers the work of editors that ended without saving it.
    void OfferRecovery();
    // Writes or removes the recovery copy, as the work stands.
    void KeepRecoveryCopy();

    // The tools and what they do, through the tool row.
    const EditingTools& Tools() const { return toolRow_->Tools(); }
    void ChooseTool(std::string_view name) { toolRow_->Choose(name); }
    void CopySelection(bool cut) { toolRow_->CopySelection(cut); }
    void PasteFromClipboard() { toolRow_->PasteFromClipboard(); }
    const QString& LastAnnouncement() const { return toolRow_->LastAnnouncement(); }

    EditorSession& Session() { return *session_; }
    void SetGameLauncher(std::unique_ptr<GameLauncher> launcher);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Show(const DocumentChange& change);
    void CountTyped(int count);
    void ShowCountQuietly(int count);
    void RequestRedraw();
    void PlaceControls();
    // The client area at `zoom`: the picture, the controls beside it and the rows under it.
    QSize ClientSizeAt(int zoom) const;
    int FittingZoom(int zoom) const;
    // The zoom asked for, as large as fits the screen the window is on now, with its frame as
    // the window manager now draws it.
    void FitScreen();
    void ShowReadWork();
    // The cells a change made look otherwise are repainted at once; the check line follows.
    void ShowChangedCells();
    // The maze as a question about it names it: its file, or the name of a maze without one.
    QString ShownMazeName() const;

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
    // Under the check line, only with a page address in the settings.
    QPushButton* copyLinkButton_;
    // Redraws the whole picture when a change asked for it; runs only while one waits.
    QTimer* repaintTimer_ = new QTimer(this);
    QAction* zoomInAction_;
    QAction* zoomOutAction_;
    QAction* zoomResetAction_;
    // The zoom the keys or the settings asked for; the grid shows it when it fits the screen.
    int askedZoom_ = MinGridZoom;
    bool fitsEachScreen_ = false;
    // Ctrl+S writes the file the work belongs to (the Save dialog when there is none yet);
    // Ctrl+Shift+S is Save As. The Save button always asks for the name.
    QAction* saveAction_;
    QAction* saveAsAction_;
    // What a screen reader is told of what happened: a tool chosen, an undo, a random maze.
    ScreenReaderNotice notice_{this};
    // After the first controls: the tool row and the line that tells what the live check finds.
    CheckLine* checkLine_;

    MazeDocument document_;
    ToolRow* toolRow_;
    GridPicture gridPicture_;
    std::unique_ptr<ModalDialogs> dialogs_;
    std::unique_ptr<SettingsStore> settings_;  // none when the file must not be touched
    std::unique_ptr<EditorSession> session_;
    std::unique_ptr<RecoveryKeeper> recovery_;
    std::unique_ptr<FileChangeWatch> fileWatch_;
    std::unique_ptr<PlayStarter> play_;
    MazeFiles* files_;
    QUrl pageAddress_;  // empty: no link is offered
    std::uint64_t lastSeed_ = 0;
    bool redrawPending_ = false;
    bool countFromBox_ = false;  // the box itself reports this count: its text stays
};
