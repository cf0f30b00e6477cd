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
// a stage game counts time and keeps a record; any other game leaves stage play. The time and
// the result are the progress's, which hears the rules in the state's listeners.
class StagePlay : public QObject {
    Q_OBJECT
  public:
    StagePlay(QMenu& menu, ModalDialogs& dialogs, StageRecordsFile file = StageRecordsFile(),
              QObject* parent = nullptr);
    StageProgress& Progress() { return progress_; }

    // Lists the stages of `folder` in the menu, with the records kept.
    void UseFolder(const std::string& folder);
    const std::vector<Stage>& Stages() const { return stages_; }
    // The stage being played, if any.
    std::optional<int> Current() const { return progress_.Current(); }

    // Asks for the stage's game (StageChosen); the window says Started when it did start.
    void Play(int index);
    void Started(int index) { progress_.Started(index); }
    // Another game starts: stage play ends.
    void Leave() { progress_.Leave(); }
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
    // The stage was finished: its result, taken before the box.
    void Finished(int stage, int tenths, int lives);

    QMenu& menu_;
    ModalDialogs& dialogs_;
    StageRecordsFile file_;
    QTextStream complaints_;
    std::vector<Stage> stages_;
    StageRecords records_;
    StageProgress progress_{
        [this](int stage, int tenths, int lives) { Finished(stage, tenths, lives); }};
    std::optional<int> finished_;  // the stage whose finish box is open
    // Why the records file was refused when it was read: nothing is written over it then, and
    // the records of this session are kept in memory only.
    QString refused_;
    bool toldUnkept_ = false;
    QString finishNote_;
};
