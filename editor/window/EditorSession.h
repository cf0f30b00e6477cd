#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "editor/core/RecoveryCopy.h"

// The files one running editor keeps in the state folder (~/.local/state/mazeedit): a lock
// held while it runs, the recovery copy of its unsaved work, and the maps it hands to games
// it starts. Files whose lock nobody holds were left by an editor that no longer runs.
class EditorSession {
  public:
    // `folder` empty: the state folder.
    explicit EditorSession(const QString& folder = QString());
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // $XDG_STATE_HOME/mazeedit, else ~/.local/state/mazeedit.
    static QString StateFolder();
    const QString& Folder() const { return folder_; }

    // Replaces the recovery copy in one piece; false when it could not be written.
    bool WriteRecoveryCopy(const RecoveryCopy& copy);
    void RemoveRecoveryCopy();
    bool HasRecoveryCopy() const;
    // A new file name for a map handed to a game.
    QString NewPlayMapPath();

    // The work of an editor that no longer runs; its files stay locked by this session until
    // it is forgotten or let go.
    struct LeftBehind {
        QString id;
        RecoveryCopy copy;
        qint64 writtenAt;  // milliseconds since the epoch
    };
    // Takes over every session whose editor no longer runs: its handed-out maps are removed at
    // once; those with a readable recovery copy are returned, newest first, and the rest are
    // removed.
    std::vector<LeftBehind> TakeOverLeftBehind();
    // Removes a taken-over session's files.
    void Forget(const QString& id);
    // Leaves a taken-over session's copy for a later start.
    void LetGo(const QString& id);

    // Ends this session as a crash would: the files stay, the lock goes.
    void AbandonForTest();

  private:
    QString PathOf(const QString& id, const QString& suffix) const;
    void RemoveFilesOf(const QString& id, bool withRecoveryCopy);

    QString folder_;
    QString id_;
    int lockFd_ = -1;
    int playMaps_ = 0;
    std::vector<std::pair<QString, int>> takenOver_;  // id and the lock held for it
};
