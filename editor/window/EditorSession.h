#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/core/RecoveryCopy.h"
#include "mapfile/FileDescriptor.h"
#include "mapfile/MapFile.h"

// Why a state folder keeps no work; the window words it.
struct StateFolderRefusal {
    enum class Reason {
        NotAFolder,
        CannotOpen,    // error: the errno
        AnotherUsers,  // owned by another user
        OpenToOthers,  // others may write into it
        CannotWrite,   // its lock cannot be made; error: the errno
    };
    Reason reason;
    int error = 0;
};

// The files one running editor keeps in the state folder ($XDG_STATE_HOME/mazeedit): a lock
// held while it runs, the recovery copy of its unsaved work, and the maps it hands to games
// it starts. Files whose lock nobody holds were left by an editor that no longer runs.
//
// The folder must be this user's own and closed to others; otherwise the session keeps no
// work and hands out maps from a private temporary folder. Every file in it is reached
// relative to the folder, never through a symbolic link and never waiting on a pipe, and new
// files are only ever created, never opened where something already stands.
class EditorSession {
  public:
    // `folder` empty: the state folder.
    explicit EditorSession(std::string folder = {});
    ~EditorSession();
    EditorSession(const EditorSession&) = delete;
    EditorSession& operator=(const EditorSession&) = delete;

    // $XDG_STATE_HOME/mazeedit, else ~/.local/state/mazeedit, byte for byte.
    static std::string StateFolder();
    const std::string& Folder() const { return folder_; }
    // Why the state folder keeps no work; nothing when it does.
    const std::optional<StateFolderRefusal>& Refusal() const { return refusal_; }

    // Replaces the recovery copy in one piece; false when it could not be written.
    bool WriteRecoveryCopy(const RecoveryCopy& copy);
    void RemoveRecoveryCopy();
    bool HasRecoveryCopy() const;

    // A new map file for a game, holding `content`: its path, or nothing (errno says why).
    std::optional<std::string> WritePlayMap(const MapFileContent& content);
    // Removes a map that WritePlayMap made, once its game has ended.
    void RemovePlayMap(const std::string& path);

    // The work of an editor that no longer runs; its files stay locked by this session until
    // it is forgotten or let go.
    struct LeftBehind {
        std::string id;
        RecoveryCopy copy;
        std::int64_t writtenAt;  // milliseconds since the epoch
    };
    // Takes over every session whose editor no longer runs, in one pass over the folder: its
    // handed-out maps are removed at once; those with a readable recovery copy are returned,
    // newest first, and the rest are removed.
    std::vector<LeftBehind> TakeOverLeftBehind();
    // Removes a taken-over session's files.
    void Forget(const std::string& id);
    // Leaves a taken-over session's copy for a later start.
    void LetGo(const std::string& id);

    // Ends this session as a crash would: the files stay, the lock goes.
    void AbandonForTest();
    // Called with the name of each file just before this session replaces or removes it.
    void WatchChangesForTest(std::function<void(const std::string& name)> watcher) {
        changeWatcher_ = std::move(watcher);
    }

  private:
    void Removing(const std::string& name);
    void RemoveFilesOf(const std::string& id, const std::vector<std::string>& playMaps);
    int PlayFolder();

    std::string folder_;
    FileDescriptor folderFd_;
    std::optional<StateFolderRefusal> refusal_;
    std::string id_;
    FileDescriptor lockFd_;
    int playMaps_ = 0;
    std::string playFolder_;  // where play maps go when the state folder is refused
    FileDescriptor playFolderFd_;
    std::vector<std::pair<std::string, FileDescriptor>> takenOver_;  // id and the lock held for it
    std::function<void(const std::string&)> changeWatcher_;
};
