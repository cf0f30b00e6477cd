#pragma once

#include <QMainWindow>
#include <memory>

#include "Game.h"
#include "ModalDialogs.h"
#include "QtGameTimer.h"

class CanvasWidget;
class QAction;
class QKeyEvent;
class QMenu;
class QProgressBar;

inline const QString ApplicationTitle = QStringLiteral("Quorvel ！");
inline const QString GameVersion = QStringLiteral("1.0.0");

// The game's window: menus, timers, lives bar and its one picture. The rules live elsewhere;
// the handlers hand over to them.
class TForm1 : public QMainWindow, public GameHost {
    Q_OBJECT
  public:
    explicit TForm1(std::unique_ptr<ModalDialogs> dialogs = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    GameState& State() { return state_; }
    QProgressBar* ProgressBar1() const { return progressBar1_; }

    // Menu items under their names on the form.
    QAction *LOADFILE1, *Start1, *close1, *K2, *K4, *K5, *K6, *K7, *K8, *K9;
    QAction *K11, *K12, *K13, *K14, *K15, *K16, *K17, *K18;
    QMenu *j1, *K1, *K3, *K10;

    QtGameTimer jibun1{200, false};
    QtGameTimer teki1{1000, false};
    QtGameTimer Timer1{500, true};

    // GameHost
    QImage& Canvas() override;
    void CanvasChanged(const QRect& area) override;
    QSize ClientSize() const override;
    bool MapHidden() const override;
    void SetMapHidden(bool hidden) override;
    void SetCaption(const QString& caption) override;
    GameTimer& PlayerTimer() override { return jibun1; }
    GameTimer& EnemyTimer() override { return teki1; }
    LivesBar& Lives() override;
    void ShowMessage(const QString& text) override;
    void ShowError(const QString& text) override;
    std::optional<QString> ChooseMapFile() override;

    void Start1Click();
    void LOADFILE1Click();
    void close1Click();
    void K18Click();

    // The virtual-key code of a key event: number-pad digits only, 0 for anything else.
    static int VirtualKey(const QKeyEvent& event);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void FormCreate();
    void BuildMenus();

    GameState state_;
    Game game_;
    std::unique_ptr<ModalDialogs> dialogs_;
    std::unique_ptr<LivesBar> lives_;
    CanvasWidget* clientArea_;
    QProgressBar* progressBar1_;
};
