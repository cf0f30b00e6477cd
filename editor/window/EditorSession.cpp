/*
 * Keeps one editor's files in the state folder under a common id: its lock, its recovery copy and
 * its numbered play maps. The constructor checks the folder, then makes and locks the lock file;
 * the methods for recovery copies do nothing unless lockFd_ is open. Play maps still work without
 * it, through the temporary folder that PlayFolder makes. TakeOverLeftBehind finds the ids whose
 * lock is free and keeps their locks in takenOver_ until Forget, LetGo or the destructor.
 */
#include "editor/window/EditorSession.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <string_view>
#include <unordered_map>

#include "dialogs/FileNames.h"
#include "mapfile/FileCalls.h"
#include "mapfile/FileError.h"
#include "mapfile/FolderCalls.h"
#include "mapfile/OwnFolders.h"
#include "mapfile/ReplaceFile.h"
#include "mapfile/TemporaryFile.h"

namespace {

const std::string LockSuffix = ".lock";
const std::string RecoverySuffix = ".recovery";
// A copy being written by an editor of an earlier version, which wrote it under this name.
const std::string NewRecoverySuffix = ".recovery-new";
// The listing in TakeOverLeftBehind compares this part of a name whole, so a file set aside is
// passed over at later starts.
const std::string SetAsideSuffix = ".recovery-too-large";
const std::string PlayMapInfix = ".play-";
const std::string PlayMapSuffix = ".wad";

// Opens a file in the folder as it stands: never through a link, never waiting on a pipe.
// Not open for anything but a plain file.
FileDescriptor OpenPlainFile(int folder, const std::string& name, int flags) {
    const FileCalls& calls = CurrentFileCalls();
    FileDescriptor fd(
        calls.OpenAt(folder, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    if (!fd.IsOpen()) return fd;
    struct stat info {};
    if (calls.FileStat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        fd.Close();
        // Set after Close, which may change errno. TakeOverLeftBehind makes a new lock only on
        // ENOENT, so with this value it passes over a folder or a pipe of that name.
        errno = EINVAL;
    }
    return fd;
}

// A new file in the folder, where nothing of that name stands; not open (EEXIST) where
// something does, a link included.
FileDescriptor CreateFile(int folder, const std::string& name) {
    return FileDescriptor(CurrentFileCalls().OpenAt(
        folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
}

// An exclusive lock on the open file; false when another process holds one.
bool Lock(const FileDescriptor& fd) {
    // LOCK_NB fails at once instead of waiting for the holder. The lock belongs to the open file,
    // so it goes when the descriptor is closed, also when the process dies.
    return CurrentFileCalls().Lock(fd.Get(), LOCK_EX | LOCK_NB) == 0;
}

void Remove(const FileDescriptor& folder, const std::string& name) {
    CurrentFileCalls().UnlinkAt(folder.Get(), name.c_str(), 0);
}

// The folder open, when it is a folder of this user's that nobody else may write to; else not
// open, with the reason.
FileDescriptor OpenOwnFolder(const std::string& path, std::optional<StateFolderRefusal>& refusal) {
    using Reason = StateFolderRefusal::Reason;
    const FileCalls& calls = CurrentFileCalls();
    MakeFolders(path, 0700);  // a folder that cannot be made is told by the open below
    FileDescriptor fd(calls.Open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (!fd.IsOpen()) {
        // O_DIRECTORY makes the open fail with ENOTDIR where something other than a folder stands.
        refusal = errno == ENOTDIR ? StateFolderRefusal{Reason::NotAFolder}
                                   : StateFolderRefusal{Reason::CannotOpen, errno};
        return fd;
    }
    // The open folder is examined, not its path, so what is checked is what is used later. The
    // first reason that applies is kept. Mode 0775 is refused for its group write bit; 0755
    // passes, since others may only read.
    struct stat info {};
    if (calls.FileStat(fd.Get(), &info) != 0)
        refusal = StateFolderRefusal{Reason::CannotOpen, errno};
    else if (info.st_uid != calls.EffectiveUser())
        refusal = StateFolderRefusal{Reason::AnotherUsers};
    else if (info.st_mode & (S_IWGRP | S_IWOTH))
        refusal = StateFolderRefusal{Reason::OpenToOthers};
    if (refusal) fd.Close();
    return fd;
}

// The length is compared first, as the subtraction would wrap round for a text shorter than the
// ending.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string EditorSession::StateFolder() {
    const char* state = ::getenv("XDG_STATE_HOME");
    std::string base;
    // A relative path counts as unset, here and for HOME. With HOME=/home/u and no XDG_STATE_HOME
    // the result is /home/u/.local/state/mazeedit.
    if (state && state[0] == '/') {
        base = state;
    } else {
        const char* home = ::getenv("HOME");
        base = (home && home[0] == '/' ? std::string(home) : FileSystemPath(QDir::homePath())) +
               "/.local/state";
    }
    return base + "/mazeedit";
}

EditorSession::EditorSession(std::string folder)
    : folder_(folder.empty() ? StateFolder() : std::move(folder)) {
    folderFd_ = OpenOwnFolder(folder_, refusal_);
    if (!folderFd_.IsOpen()) return;
    for (int attempt = 0; attempt < 100 && !lockFd_.IsOpen(); ++attempt) {
        // Process 4711 and the random number 0xa1b2c give 4711-000a1b2c. The random part tells the
        // id from that of a dead editor with the same process number. It has no dot, which matters
        // because TakeOverLeftBehind cuts names at the first one.
        id_ = QStringLiteral("%1-%2")
                  .arg(QCoreApplication::applicationPid())
                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                  .toStdString();
        lockFd_ = CreateFile(folderFd_.Get(), id_ + LockSuffix);
        // Only a taken name is worth another try with a new id.
        if (!lockFd_.IsOpen() && errno != EEXIST) break;
    }
    if (lockFd_.IsOpen() && Lock(lockFd_)) return;
    // errno still tells why the lock was not made or not taken, so it is read before the files are
    // closed. With the folder closed too, PlayFolder turns to a temporary one.
    refusal_ = StateFolderRefusal{StateFolderRefusal::Reason::CannotWrite, errno};
    lockFd_.Close();
    folderFd_.Close();
}

EditorSession::~EditorSession() {
    // Closing these descriptors frees their locks, and copies not yet forgotten stay for a later
    // start.
    takenOver_.clear();
    // A recovery copy still there is not removed along with the lock; a later TakeOverLeftBehind
    // makes the missing lock file anew for it.
    if (lockFd_.IsOpen()) Remove(folderFd_, id_ + LockSuffix);
    if (playFolderFd_.IsOpen()) {
        playFolderFd_.Close();
        // Only once its games have ended and it is empty.
        CurrentFileCalls().RemoveFolder(playFolder_.c_str());
    }
}

void EditorSession::Removing(const std::string& name) {
    if (changeWatcher_) changeWatcher_(name);
}

bool EditorSession::WriteRecoveryCopy(const RecoveryCopy& copy) {
    // Another editor starting up would take over a copy that no held lock covers.
    if (!lockFd_.IsOpen()) return false;
    const std::string name = id_ + RecoverySuffix;
    const std::vector<std::uint8_t> bytes = EncodeRecoveryCopy(copy);
    try {
        Removing(name);
        ReplaceFileIn(folderFd_.Get(), folder_, name,
                      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return true;
    } catch (const FileError&) {
        return false;
    }
}

void EditorSession::RemoveRecoveryCopy() {
    if (!lockFd_.IsOpen()) return;
    const std::string name = id_ + RecoverySuffix;
    // Without this test the watcher would be told of a removal that does not happen.
    if (!HasRecoveryCopy()) return;
    Removing(name);
    Remove(folderFd_, name);
}

// A link standing under the name is not followed and counts as no copy, so RemoveRecoveryCopy
// leaves it alone.
bool EditorSession::HasRecoveryCopy() const {
    struct stat info {};
    return lockFd_.IsOpen() &&
           CurrentFileCalls().StatAt(folderFd_.Get(), (id_ + RecoverySuffix).c_str(), &info,
                                     AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode);
}

int EditorSession::PlayFolder() {
    // The game is handed the map's name as text: a folder whose name is no valid UTF-8 could
    // not be named to it.
    const QByteArray bytes = QByteArray::fromStdString(folder_);
    // A byte such as 0xFF decodes to a replacement character and comes back as other bytes, so the
    // comparison fails.
    if (folderFd_.IsOpen() && QFile::encodeName(QFile::decodeName(bytes)) == bytes)
        return folderFd_.Get();
    if (playFolderFd_.IsOpen()) return playFolderFd_.Get();
    const FileCalls& calls = CurrentFileCalls();
    // The six X are replaced in place, so the pattern holds the folder's real name after the call.
    std::string pattern = FileSystemPath(QDir::tempPath()) + "/mazeedit-XXXXXX";
    if (!calls.MakeTemporaryFolder(pattern.data())) return -1;
    playFolder_ = pattern;
    playFolderFd_ = FileDescriptor(
        calls.Open(playFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0));
    // The id is still empty when the state folder was refused before one was drawn. The process
    // number is enough in a folder made for this session alone.
    if (id_.empty()) id_ = std::to_string(QCoreApplication::applicationPid());
    return playFolderFd_.Get();
}

std::optional<std::string> EditorSession::WritePlayMap(const MapFileContent& content) {
    const int folder = PlayFolder();
    if (folder < 0) return std::nullopt;
    // A name already taken, by anything at all, is passed over for the next.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        // The counter never goes back, so after 4711-000a1b2c.play-1.wad comes play-2, even if the
        // first has been removed.
        const std::string name = id_ + PlayMapInfix + std::to_string(++playMaps_) + PlayMapSuffix;
        FileDescriptor fd = CreateFile(folder, name);
        if (!fd.IsOpen() && errno == EEXIST) continue;
        if (!fd.IsOpen()) return std::nullopt;
        // The caller gets a path, so the folder's name has to match the descriptor PlayFolder
        // chose.
        const std::string path =
            (folder == playFolderFd_.Get() ? playFolder_ : folder_) + "/" + name;
        try {
            WriteWholeFile(
                fd.Get(),
                std::string_view(reinterpret_cast<const char*>(content.data()), content.size()),
                path);
        } catch (const FileError& error) {
            fd.Close();
            CurrentFileCalls().UnlinkAt(folder, name.c_str(), 0);
            // Closing and unlinking may change errno, so the error of the write is put back last
            // for the caller.
            errno = error.Error();
            return std::nullopt;
        }
        return path;
    }
    errno = EEXIST;
    return std::nullopt;
}

void EditorSession::RemovePlayMap(const std::string& path) {
    const int folder = PlayFolder();
    const auto slash = path.find_last_of('/');
    if (folder < 0 || slash == std::string::npos) return;
    // Only the last part of the path counts, and it must begin with this session's id and infix. A
    // path to another session's map removes nothing.
    const std::string name = path.substr(slash + 1);
    if (name.compare(0, id_.size() + PlayMapInfix.size(), id_ + PlayMapInfix) != 0) return;
    CurrentFileCalls().UnlinkAt(folder, name.c_str(), 0);
}

std::vector<EditorSession::LeftBehind> EditorSession::TakeOverLeftBehind() {
    std::vector<LeftBehind> found;
    if (!lockFd_.IsOpen()) return found;
    const FileCalls& calls = CurrentFileCalls();
    // One pass over the folder: each session's files by its id.
    struct Files {
        bool copy = false;
        std::vector<std::string> playMaps;
    };
    std::unordered_map<std::string, Files> sessions;
    // Names are gathered before anything is changed, since files made or removed during a listing
    // may or may not appear in it.
    DIR* folder = calls.ListFolder(folderFd_.Get());
    if (!folder) return found;
    while (const dirent* entry = calls.ReadFolder(folder)) {
        const std::string name = entry->d_name;
        // 4711-000a1b2c.play-2.wad is cut into the id 4711-000a1b2c and the rest .play-2.wad.
        // Names that begin with a dot, the folder's own two entries among them, have no id.
        const auto dot = name.find('.');
        if (dot == 0 || dot == std::string::npos) continue;
        const std::string id = name.substr(0, dot), rest = name.substr(dot);
        if (id == id_) continue;
        // Looking the id up is enough to make an entry, so a lock without a copy is cleared away
        // below as well.
        if (rest == LockSuffix || rest == NewRecoverySuffix)
            sessions[id];
        else if (rest == RecoverySuffix)
            sessions[id].copy = true;
        else if (rest.compare(0, PlayMapInfix.size(), PlayMapInfix) == 0 &&
                 EndsWith(rest, PlayMapSuffix))
            sessions[id].playMaps.push_back(name);
    }
    calls.CloseFolder(folder);

    for (const auto& [id, files] : sessions) {
        FileDescriptor lock = OpenPlainFile(folderFd_.Get(), id + LockSuffix, O_RDWR);
        // A copy may stand without its lock file. One is made so that it can be held; if another
        // editor makes it first, this fails and the session is skipped.
        if (!lock.IsOpen() && errno == ENOENT) lock = CreateFile(folderFd_.Get(), id + LockSuffix);
        if (!lock.IsOpen()) continue;  // a link or worse stands there: left alone
        if (!Lock(lock)) continue;     // its editor still runs
        // Recorded before any file is removed: Forget acts only on ids it finds here.
        takenOver_.emplace_back(id, std::move(lock));
        RemoveFilesOf(id, files.playMaps);
        std::optional<RecoveryCopy> copy;
        struct stat info {};
        if (files.copy) {
            const std::string name = id + RecoverySuffix;
            // The size is compared with the limit before the buffer is made, so a huge file is
            // never loaded.
            const FileDescriptor fd = OpenPlainFile(folderFd_.Get(), name, O_RDONLY);
            if (fd.IsOpen() && calls.FileStat(fd.Get(), &info) == 0 &&
                static_cast<std::uint64_t>(info.st_size) <= MaxRecoveryCopyBytes()) {
                std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
                const ssize_t got = calls.Read(fd.Get(), bytes.data(), bytes.size());
                if (got == static_cast<ssize_t>(bytes.size())) copy = DecodeRecoveryCopy(bytes);
            } else if (fd.IsOpen()) {
                // Too large to be a copy: set aside unread rather than removed.
                calls.RenameAt(folderFd_.Get(), name.c_str(), folderFd_.Get(),
                               (id + SetAsideSuffix).c_str());
            }
        }
        // Reached with a lone lock, an unreadable copy or one too large. A file renamed above no
        // longer has the name that Forget removes.
        if (!copy) {
            Forget(id);
            continue;
        }
        // A copy exists only if FileStat filled info, so this is the copy's own time: 1700000000 s
        // and 250000000 ns give 1700000000250.
        const std::int64_t writtenAt =
            std::int64_t{info.st_mtim.tv_sec} * 1000 + info.st_mtim.tv_nsec / 1'000'000;
        found.push_back({id, *copy, writtenAt});
    }
    std::sort(found.begin(), found.end(),
              [](const LeftBehind& a, const LeftBehind& b) { return a.writtenAt > b.writtenAt; });
    return found;
}

// Leaves the recovery copy and the lock, because the copy is read only after this call.
void EditorSession::RemoveFilesOf(const std::string& id, const std::vector<std::string>& playMaps) {
    for (const std::string& name : playMaps)
        Remove(folderFd_, name);
    Remove(folderFd_, id + NewRecoverySuffix);
    RemoveLeftOverTemporaries(FolderCalls(folderFd_.Get(), folder_), id + RecoverySuffix);
}

void EditorSession::Forget(const std::string& id) {
    const auto held = std::find_if(takenOver_.begin(), takenOver_.end(),
                                   [&](const auto& entry) { return entry.first == id; });
    // Without its lock the files may belong to an editor that still runs.
    if (held == takenOver_.end()) return;
    const std::string copy = id + RecoverySuffix;
    Removing(copy);
    Remove(folderFd_, copy);
    // Removed while still locked, so that no other editor takes it over meanwhile.
    Remove(folderFd_, id + LockSuffix);
    LetGo(id);
}

void EditorSession::LetGo(const std::string& id) {
    const auto held = std::find_if(takenOver_.begin(), takenOver_.end(),
                                   [&](const auto& entry) { return entry.first == id; });
    if (held == takenOver_.end()) return;
    // Erasing the entry closes the descriptor and so frees the lock. The lock file is not removed
    // here.
    takenOver_.erase(held);
}

void EditorSession::AbandonForTest() {
    // With the lock closed, the destructor leaves the lock file too, and the recovery methods do
    // nothing from here on.
    lockFd_.Close();
}
