// What the session tells the game window: the pictures, the caption, the lives, the boxes, and
// the requests the window carries out for it.
#include <QMenuBar>
#include <QProgressBar>
#include <cstdio>

#include "app/ErrorTexts.h"
#include "dialogs/FileNames.h"
#include "game/window/CanvasWidget.h"
#include "game/window/GameTitle.h"
#include "game/window/GameWindow.h"
#include "game/window/SoundChoices.h"
#include "game/window/StagePlay.h"

namespace {

constexpr int LivesBarTop = 192;

}  // namespace

void GameWindow::ShowCaption() {
    // A replay says so after the counts, and says when it has ended; the pause mark comes last.
    QString title = caption_;
    if (session_.Demos().Replaying())
        title += session_.Demos().ReplayOver() ? tr(" [再生終了]") : tr(" [再生中]");
    if (session_.ShownHeld()) title += tr(" [一時停止中]");
    if (title == windowTitle()) return;
    setWindowTitle(title);
    notice_.Announce(title);
}

void GameWindow::ShowHeldMark() {
    canvas_->ShowHeldMark(LayOutView(session_.State().View, viewOrigin_).view, tr("一時停止中"));
}

// A pause shows as the game did, whether the player, the viewer of a replay or the demo holds
// it.
void GameWindow::ShowHeld() {
    ShowCaption();
    if (session_.ShownHeld())
        ShowHeldMark();
    else
        canvas_->HideHeldMark();
}

// START and LOAD_FILE as their menu items: whoever watches an item sees it chosen.
void GameWindow::StartWanted() {
    startAction_->trigger();
}

void GameWindow::OpenWanted() {
    loadFileAction_->trigger();
}

void GameWindow::MenuWanted() {
    OpenFirstMenu();
}

void GameWindow::FinishBoxClosed() {
    stages_->AfterFinishBox();
}

// Said on standard error, and over the window before anything else: at a death, or as the
// window closes.
void GameWindow::DemoNotSaved(const std::string& path, const FileError& error) {
    const QString name = ShownFileName(path);
    const QString reason = FileErrorReason(error);
    std::fprintf(stderr, "%s: cannot be written (%s)\n", qPrintable(name), qPrintable(reason));
    dialogs_->Message(GameTitle(), tr("%1: 書き込めません（%2）").arg(name, reason));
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

// The full screen's own size is centred there; any size chosen meanwhile sits where it does in
// a window.
void GameWindow::ShowViewSize(const ViewSize& size) {
    viewOrigin_ =
        fullScreenView_ && fullScreenView_->size == size ? fullScreenView_->origin : QPoint();
    Repaint(Painter().LayOut(size, viewOrigin_));
    livesBar_->move(LayOutView(size, viewOrigin_).map + QPoint(0, LivesBarTop - MapTop));
    if (session_.ShownHeld()) ShowHeldMark();
}

void GameWindow::ShowCounts(int visits, int floorTotal) {
    caption_ = QStringLiteral("[%1] -> [%2]").arg(visits).arg(floorTotal);
    ShowCaption();
}

void GameWindow::ShowMessage(GameMessage message) {
    const bool finished = message == GameMessage::Finished;
    const QString text =
        finished ? tr("終了！") + stages_->TakeFinishNote() : tr("あなたは死にました");
    dialogs_->Message(GameTitle(), text);
}

// The session keeps the timers: the window has nothing to show of them.
void GameWindow::ShowTimers(bool, bool) {}

void GameWindow::ShowEnemyPeriod(int) {}

// A life lost is heard as the effect and, by a screen reader, in words with the lives left.
void GameWindow::ShowLives(int lives, bool shown) {
    sound_->LivesShown(lives);
    if (lives < livesBar_->value())
        notice_.Announce(tr("命を一つ失いました。残りの命 %n", nullptr, lives));
    livesBar_->setVisible(shown);
    livesBar_->setValue(lives);
}
