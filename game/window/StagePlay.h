#pragma once

#include <QObject>
#include <QTextStream>
#include <optional>
#include <string>
#include <vector>

#include "game/core/StageRecords.h"
#include "game/window/StageList.h"
#include "game/window/StageRecordsFile.h"

class ModalDialogs;
class QMenu;

// The stages: the maps of the maps folder in order, each played from the stages menu as Open
// map would play it, its best result kept when it is finished, and the next one offered. Only
// a stage game counts time and keeps a record; any other game leaves stage play.
class StagePlay : public QObject {
    Q_OBJECT
  public:
    StagePlay(QMenu& menu, ModalDialogs& dialogs, StageRecordsFile file = StageRecordsFile(),
              QObject* parent = nullptr);

    // Lists the stages of `folder` in the menu, with the records kept.
    void UseFolder(const std::string& folder);
    const std::vector<Stage>& Stages() const { return stages_; }
    // The stage being played, if any.
    std::optional<int> Current() const { return current_; }

    // Asks for the stage's game (StageChosen); the window says Started when it did start.
    void Play(int index);
    void Started(int index);
    // Another game starts: stage play ends.
    void Leave() { current_.reset(); }
    // A player tick of the game: the stage's time, in the game's own ticks.
    void PlayerTicked() { ++ticks_; }
    // The game was finished with `lives` left: the result, taken before the box. Returns what
    // the finish box adds when the record could not be kept in the file: said once a session,
    // else empty.
    QString Finished(int lives);
    // After the finish box: the next stage is offered, or the end of them all told.
    void AfterFinishBox();

  signals:
    // The player chose the stage at `index`: its map is to be played as Open map would.
    void StageChosen(int index, const std::string& path);

  private:
    void FillMenu();

    QMenu& menu_;
    ModalDialogs& dialogs_;
    StageRecordsFile file_;
    QTextStream complaints_;
    std::vector<Stage> stages_;
    StageRecords records_;
    std::optional<int> current_;
    std::optional<int> finished_;  // the stage whose finish box is open
    // Why the records file was refused when it was read: nothing is written over it then, and
    // the records of this session are kept in memory only.
    QString refused_;
    bool toldUnkept_ = false;
    int ticks_ = 0;
};
