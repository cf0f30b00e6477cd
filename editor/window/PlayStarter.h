#pragma once

#include <QObject>
#include <memory>
#include <string>

#include "mapfile/MapFile.h"

class EditorSession;
class GameLauncher;
class ModalDialogs;

// Starts the game on a maze as it stands: its map goes to a new file of the session's, which
// is removed once that game ends. A missing or failing game is told in a box.
class PlayStarter : public QObject {
    Q_OBJECT
  public:
    PlayStarter(ModalDialogs& dialogs, EditorSession& session, QObject* parent = nullptr);
    ~PlayStarter() override;

    void SetLauncher(std::unique_ptr<GameLauncher> launcher);
    // `mazeFile` is the file of the maze being edited (empty when it has none): the game's
    // boxes name it instead of the copy it reads. Returns whether a game was started.
    bool Play(const MapFileContent& content, const std::string& mazeFile);

  private:
    ModalDialogs& dialogs_;
    EditorSession& session_;
    std::unique_ptr<GameLauncher> launcher_;
};
