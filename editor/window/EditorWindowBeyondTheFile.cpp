// What the editor's window does beyond its file: the recovery copy of unsaved work, the maze
// handed to the game, random mazes, and the file changed by someone else.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>
#include <utility>

#include "dialogs/FileNames.h"
#include "dialogs/MapFileMessages.h"
#include "editor/window/EditorSession.h"
#include "editor/window/EditorWindow.h"
#include "editor/window/EnemyCountBox.h"
#include "editor/window/GameLauncher.h"
#include "mapfile/MapFileError.h"
#include "mapfile/RandomMaze.h"

namespace {

// The share of the doors a random maze opens beyond its perfect maze: enough loops to dodge an
// enemy in most corridors, few enough that the maze still reads as one.
constexpr int RandomLoopPercent = 15;

}  // namespace

void EditorWindow::KeepRecoveryCopy() {
    if (document_.IsClean()) return session_->RemoveRecoveryCopy();
    if (session_->WriteRecoveryCopy(document_.CopyForRecovery()) || recoveryWarned_) return;
    recoveryWarned_ = true;
    dialogs_->Error(EditorTitle(),
                    tr("保存されていない作業の控えを %1 に書けません。このままでは、異常終了した"
                       "ときに作業が失われます。")
                        .arg(QDir::toNativeSeparators(session_->Folder())));
}

void EditorWindow::ForgetRecoveryCopy() {
    recoveryTimer.stop();
    session_->RemoveRecoveryCopy();
}

void EditorWindow::OfferRecovery() {
    bool restored = false;
    for (const EditorSession::LeftBehind& left : session_->TakeOverLeftBehind()) {
        if (restored) {
            session_->LetGo(left.id);  // offered again at the next start
            continue;
        }
        const QString fileName = ShownFileName(left.copy.fileName);
        const QString question =
            tr("保存されずに終わった迷路があります (%1、%2)。復元しますか？\n"
               "「いいえ」を選ぶと、その迷路は捨てられます。")
                .arg(fileName.isEmpty() ? tr("名前なし") : QDir::toNativeSeparators(fileName),
                     QLocale().toString(QDateTime::fromMSecsSinceEpoch(left.writtenAt),
                                        QLocale::ShortFormat));
        // Return keeps the work: losing it takes a deliberate No.
        if (dialogs_->AskYesNo(EditorTitle(), question, ModalDialogs::DefaultAnswer::Yes)) {
            document_.Restore(left.copy);
            ShowReadWork();
            if (!left.copy.fileName.empty()) RememberFileName(left.copy.fileName);
            restored = true;
        }
        session_->Forget(left.id);
    }
}

void EditorWindow::SetGameLauncher(std::unique_ptr<GameLauncher> launcher) {
    launcher_ = std::move(launcher);
}

void EditorWindow::PlayMaze() {
    const int enemyNumber = enemyCountBox->TypedCount();
    if (const auto warning = MazeDocument::WarningFor(document_.WalledMaze(), enemyNumber))
        if (!AskAboutWarning(*warning, tr("このまま遊びますか？"))) return;
    const GameProgramSearch search = FindGameProgram(QCoreApplication::applicationDirPath());
    if (search.found.isEmpty()) {
        dialogs_->Error(EditorTitle(), tr("ゲーム mazegame が見つかりません。探した場所:\n%1")
                                           .arg(search.lookedIn.join(u'\n')));
        return;
    }
    const QString map = session_->NewPlayMapPath();
    try {
        document_.WriteCopy(FileSystemPath(map), enemyNumber);
    } catch (const MapFileError& error) {
        dialogs_->Error(EditorTitle(), MapFileErrorMessage(MapFileAction::Save, map, error));
        return;
    }
    // The game reads the map as it starts; the file goes when the game ends.
    if (!launcher_->Start(search.found, {map}, [map] { QFile::remove(map); })) {
        QFile::remove(map);
        dialogs_->Error(EditorTitle(), tr("ゲーム %1 を起動できません。").arg(search.found));
    }
}

void EditorWindow::MakeRandomMaze(std::uint64_t seed) {
    lastSeed_ = seed;
    document_.ReplaceMaze(
        RandomMaze(seed, {MaxMazeRoomColumns, MaxMazeRoomRows, RandomLoopPercent}));
    RequestRedraw();
    randomButton->setToolTip(tr("ランダムな迷路を作ります (Ctrl+G)") + u'\n' +
                             tr("いまの迷路のシード: %1").arg(seed));
}

void EditorWindow::WatchFile() {
    if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
    toldAbout_.reset();
    unsavedWorkTold_ = false;
    const QString file = QFile::decodeName(QByteArray::fromStdString(document_.FileName()));
    if (!file.isEmpty() && QFileInfo::exists(file)) watcher_.addPath(file);
}

// Another program or another editor changed the file: with nothing unsaved, the editor offers
// to read it again; with unsaved work it says so once, and Save asks before replacing it.
void EditorWindow::FileChangedElsewhere() {
    const QString file = QFile::decodeName(QByteArray::fromStdString(document_.FileName()));
    // A save that renames a new file into place ends the watch of the old one.
    if (!file.isEmpty() && !watcher_.files().contains(file) && QFileInfo::exists(file))
        watcher_.addPath(file);
    if (telling_) return;
    const auto now = document_.ChangedStateOnDisk();
    if (!now || now == toldAbout_) return;
    toldAbout_ = now;
    const QString name = QDir::toNativeSeparators(file);
    telling_ = true;
    if (document_.IsClean()) {
        if (dialogs_->AskYesNo(EditorTitle(),
                               tr("%1\nが、ほかで変更されました。読み込み直しますか？").arg(name),
                               ModalDialogs::DefaultAnswer::Yes))
            ReadFile(document_.FileName(), file, false);
    } else if (!std::exchange(unsavedWorkTold_, true)) {
        dialogs_->Message(EditorTitle(),
                          tr("%1\nが、ほかで変更されました。保存するときは、上書きするかどうかを"
                             "たずねます。")
                              .arg(name));
    }
    telling_ = false;
}
