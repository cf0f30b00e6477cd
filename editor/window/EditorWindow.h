#pragma once

#include <QTimer>
#include <QUndoStack>
#include <QWidget>
#include <memory>

#include "dialogs/ModalDialogs.h"
#include "editor/core/EditorRules.h"

class GridView;
class QLabel;
class QPushButton;
class EnemyCountBox;

// The editor's boxes carry this title; the window's own caption is "Maze File".
inline const QString EditorBoxTitle = QStringLiteral("zer  idiva  zorivez");
inline const QString EditorVersion = QStringLiteral("1.0.0");

// The map editor's window: the grid picture, Clear, Save and Load, and the enemy count. Every
// change to the maze or the count can be undone; unsaved work is never dropped silently.
class EditorWindow : public QWidget {
    Q_OBJECT
  public:
    explicit EditorWindow(std::unique_ptr<ModalDialogs> dialogs = nullptr,
                          QWidget* parent = nullptr);
    ~EditorWindow() override;

    const EditorState& State() const { return state_; }
    EditorState& State() { return state_; }
    // The file name the Save and Open dialogs offer next, and the filter they show.
    const QString& LastFileName() const { return lastFileName_; }
    const QString& LastFilter() const { return lastFilter_; }
    // Clean while the maze and the count are what was last saved or loaded.
    QUndoStack& History() { return history_; }

    GridView* gridView;
    QPushButton* clearButton;
    QPushButton* saveButton;
    QPushButton* loadButton;
    QLabel* enemyCountLabel;
    EnemyCountBox* enemyCountBox;
    // Redraws the whole picture when a change asked for it; runs only while one waits.
    QTimer repaintTimer;

    void RepaintIfPending();
    void ClearMaze();
    // Returns whether the maze was written.
    bool SaveMaze();
    void LoadMaze();
    void ToggleCellAt(int x, int y);
    // The file named on the command line, read as Load reads; a failure shows its box.
    void OpenAtStart(const QString& fileName);

    // The maze and the count as one state of the history.
    struct Snapshot {
        MazeGrid maze;
        int count;
        bool operator==(const Snapshot&) const = default;
    };
    void Apply(const Snapshot& snapshot);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Snapshot Current() const;
    // Makes the change from the current state to `after` one step of the history.
    void Record(const Snapshot& after, const QString& text);
    void CountChanged(int count);
    void ShowCountQuietly(int count);
    void RequestRedraw();
    bool ReadFile(const QString& fileName);
    bool WarnBeforeSaving(int enemyNumber);

    EditorState state_;
    std::unique_ptr<ModalDialogs> dialogs_;
    QUndoStack history_;
    int recordedCount_ = 0;  // the count as the history knows it
    bool applying_ = false;  // the window itself is setting the count box
    QString lastFilter_;
    QString lastFileName_;
    QString openDialogFileName_;  // what the user last confirmed in the Open dialog
};
