#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

// Starts the game on a map. The game runs on its own: it outlives the editor.
class GameLauncher {
  public:
    virtual ~GameLauncher() = default;
    // Starts `program` with `arguments`; `ended` is called once it has ended, while this
    // launcher lives. False when it could not be started.
    virtual bool Start(const QString& program, const QStringList& arguments,
                       std::function<void()> ended) = 0;
};

// The real one: a process of its own, watched for its end.
std::unique_ptr<GameLauncher> MakeProcessGameLauncher();

// Where the game is: beside the editor's own program first, then on PATH.
struct GameProgramSearch {
    QString found;         // empty when it is nowhere
    QStringList lookedIn;  // the places tried, in order
};
GameProgramSearch FindGameProgram(const QString& editorFolder);
