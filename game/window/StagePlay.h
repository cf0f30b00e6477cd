#pragma once

#include <QObject>
#include <QTextStream>
#include <optional>
#include <string>
#include <vector>

#include "game/core/StageRecords.h"
#include "game/session/StageProgress.h"
#include "game/window/StageList.h"
#include "game/window/StageRecordsFile.h"

class ModalDialogs;
class QMenu;

// The stages: the maps of the maps folder in order, each played from the stages menu as Open
// map would play it, its best result kept when it is finished, and the next one offered. Only
// a stage game counts time and keeps a record; any other game leaves stage play. Which stage
// is played, its time and its result are the session's stage progress; this keeps the menu,
// the records and the boxes.
class StagePlay : public QObject {
    Q_OBJECT
  public:
    StagePlay(QMenu& menu, ModalDialogs& dialogs, const StageProgress& progress,
              StageRecordsFile file = StageRecordsFile(), QObject* parent = nullptr);

    // Lists the stages of `folder` in the menu, with the records kept.
    void UseFolder(const std::string& folder);
    const std::vector<Stage>& Stages() const { return stages_; }
    // The stage being played, if any.
    std::optional<int> Current() const { return progress_.Current(); }

    // Asks for the stage's game (StageChosen).
    void Play(int index);
    // The stage was finished: its result, taken before the box.
    void Finished(int stage, int tenths, int lives);
    // What the finish box adds when the stage's record could not be kept in the file: said once
    // a session, else empty. Taken once.
    QString TakeFinishNote() { return std::exchange(finishNote_, QString()); }
    // After the finish box: the next stage is offered, or the end of them all told.
    void AfterFinishBox();

  signals:
    // The player chose the stage at `index`: its map is to be played as Open map would.
    void StageChosen(int index, const std::string& path);

  private:
    void FillMenu();

    QMenu& menu_;
    ModalDialogs& dialogs_;
    const StageProgress& progress_;
    StageRecordsFile file_;
    QTextStream complaints_;
    std::vector<Stage> stages_;
    StageRecords records_;
    std::optional<int> finished_;  // the stage whose finish box is open
    // Why the records file was refused when it was read: nothing is written over it then, and
    // the records of this session are kept in memory only.
    QString refused_;
    bool toldUnkept_ = false;
    QString finishNote_;
};
