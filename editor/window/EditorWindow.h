#pragma once

#include <QTimer>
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

// The map editor's window: the grid picture, Clear, Save and Load, and the enemy count.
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

    GridView* gridView;
    QPushButton* clearButton;
    QPushButton* saveButton;
    QPushButton* loadButton;
    QLabel* enemyCountLabel;
    EnemyCountBox* enemyCountBox;
    // Redraws the whole picture when a change asked for it.
    QTimer repaintTimer;

    void RepaintIfPending();
    void ClearMaze();
    void SaveMaze();
    void LoadMaze();
    void ToggleCellAt(int x, int y);

  private:
    EditorState state_;
    std::unique_ptr<ModalDialogs> dialogs_;
    QString lastFilter_;
    QString lastFileName_;
    QString openDialogFileName_;  // what the user last confirmed in the Open dialog
};
