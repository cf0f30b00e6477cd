#include "editor/window/PlayStarter.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>

#include "dialogs/FileNames.h"
#include "dialogs/MapFileMessages.h"
#include "dialogs/ModalDialogs.h"
#include "editor/window/EditorSession.h"
#include "editor/window/EditorTitle.h"
#include "editor/window/GameLauncher.h"
#include "mapfile/MapFileError.h"

PlayStarter::PlayStarter(ModalDialogs& dialogs, EditorSession& session, QObject* parent)
    : QObject(parent), dialogs_(dialogs), session_(session), launcher_(MakeProcessGameLauncher()) {}

PlayStarter::~PlayStarter() = default;

void PlayStarter::SetLauncher(std::unique_ptr<GameLauncher> launcher) {
    launcher_ = std::move(launcher);
}

bool PlayStarter::Play(const MapFileContent& content, const std::string& mazeFile) {
    const GameProgramSearch search = FindGameProgram(QCoreApplication::applicationDirPath());
    if (search.found.isEmpty()) {
        dialogs_.Error(EditorTitle(), tr("ゲーム mazegame が見つかりません。探した場所:\n%1")
                                          .arg(search.lookedIn.join(u'\n')));
        return false;
    }
    const auto map = session_.WritePlayMap(content);
    if (!map) {
        const std::string folder = session_.Folder();
        dialogs_.Error(EditorTitle(),
                       MapFileErrorMessage(MapFileAction::Save, ShownFileName(folder),
                                           MapFileError::System(errno, folder)));
        return false;
    }
    // The game reads the map as it starts; the file goes when the game ends. The name to show
    // is one word with its option, and the path comes after "--": neither can be read as an
    // option, whatever its first character.
    const QString shownName =
        mazeFile.empty() ? QString() : ShownMapPath(ShownFileName(mazeFile)).text;
    const QStringList arguments{QStringLiteral("--shown-name=") + shownName, QStringLiteral("--"),
                                QFile::decodeName(QByteArray::fromStdString(*map))};
    EditorSession& session = session_;
    if (launcher_->Start(search.found, arguments,
                         [&session, path = *map] { session.RemovePlayMap(path); }))
        return true;
    session_.RemovePlayMap(*map);
    dialogs_.Error(EditorTitle(), tr("ゲーム %1 を起動できません。").arg(search.found));
    return false;
}
