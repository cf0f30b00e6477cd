#include "editor/window/EditorSession.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unordered_map>

#include "dialogs/FileNames.h"

namespace {

const std::string LockSuffix = ".lock";
const std::string RecoverySuffix = ".recovery";
const std::string NewRecoverySuffix = ".recovery-new";  // a copy being written
const std::string SetAsideSuffix = ".recovery-too-large";
const std::string PlayMapInfix = ".play-";
const std::string PlayMapSuffix = ".wad";

QString SystemErrorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens a file in the folder as it stands: never through a link, never waiting on a pipe.
// -1 for anything but a plain file.
int OpenPlainFile(int folder, const std::string& name, int flags) {
    const int fd = ::openat(folder, name.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;
}

// A new file in the folder, where nothing of that name stands; -1 (EEXIST) where something
// does, a link included.
int CreateFile(int folder, const std::string& name) {
    return ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool WriteAll(int fd, const std::uint8_t* bytes, std::size_t count) {
    while (count > 0) {
        const ssize_t wrote = ::write(fd, bytes, count);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        bytes += wrote;
        count -= static_cast<std::size_t>(wrote);
    }
    return true;
}

// An exclusive lock on the open file; false when another process holds one.
bool Lock(int fd) {
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

// Creates the folders of `path` that are missing, each 0700; an existing one is left as it is.
void MakeFolders(const std::string& path) {
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return;
        if (slash == std::string::npos) return;
    }
}

// The folder open, when it is a folder of this user's that nobody else may write to; else -1
// with the reason.
int OpenOwnFolder(const std::string& path, QString& refusal) {
    MakeFolders(path);
    const QString shown = QDir::toNativeSeparators(ShownFileName(path));
    const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        refusal =
            errno == ENOTDIR
                ? QCoreApplication::translate("EditorSession", "%1 はフォルダーではありません。")
                      .arg(shown)
                : QCoreApplication::translate("EditorSession", "%1 を開けません: %2")
                      .arg(shown, SystemErrorText(errno));
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        refusal = QCoreApplication::translate("EditorSession", "%1 を開けません: %2")
                      .arg(shown, SystemErrorText(errno));
    else if (info.st_uid != ::geteuid())
        refusal =
            QCoreApplication::translate("EditorSession", "%1 は、ほかのユーザーのフォルダーです。")
                .arg(shown);
    else if (info.st_mode & (S_IWGRP | S_IWOTH))
        refusal = QCoreApplication::translate("EditorSession",
                                              "%1 は、ほかのユーザーも書き込めるフォルダーです。")
                      .arg(shown);
    if (refusal.isEmpty()) return fd;
    ::close(fd);
    return -1;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

std::string EditorSession::StateFolder() {
    const char* state = ::getenv("XDG_STATE_HOME");
    std::string base;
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
    if (folderFd_ < 0) return;
    for (int attempt = 0; attempt < 100 && lockFd_ < 0; ++attempt) {
        id_ = QStringLiteral("%1-%2")
                  .arg(QCoreApplication::applicationPid())
                  .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
                  .toStdString();
        lockFd_ = CreateFile(folderFd_, id_ + LockSuffix);
        if (lockFd_ < 0 && errno != EEXIST) break;
    }
    if (lockFd_ >= 0 && Lock(lockFd_)) return;
    refusal_ = QCoreApplication::translate("EditorSession", "%1 に書き込めません: %2")
                   .arg(QDir::toNativeSeparators(ShownFileName(folder_)), SystemErrorText(errno));
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    ::close(folderFd_);
    folderFd_ = -1;
}

EditorSession::~EditorSession() {
    for (const auto& [id, fd] : takenOver_)
        ::close(fd);
    if (lockFd_ >= 0) {
        ::unlinkat(folderFd_, (id_ + LockSuffix).c_str(), 0);
        ::close(lockFd_);
    }
    if (folderFd_ >= 0) ::close(folderFd_);
    if (playFolderFd_ >= 0) {
        ::close(playFolderFd_);
        ::rmdir(playFolder_.c_str());  // only once its games have ended and it is empty
    }
}

void EditorSession::Removing(const std::string& name) {
    if (changeWatcher_) changeWatcher_(name);
}

bool EditorSession::WriteRecoveryCopy(const RecoveryCopy& copy) {
    if (lockFd_ < 0) return false;
    const std::string name = id_ + RecoverySuffix, newName = id_ + NewRecoverySuffix;
    ::unlinkat(folderFd_, newName.c_str(), 0);  // left by a write of ours that failed
    const int fd = CreateFile(folderFd_, newName);
    if (fd < 0) return false;
    const std::vector<std::uint8_t> bytes = EncodeRecoveryCopy(copy);
    const bool written = WriteAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ::close(fd);
    if (written) Removing(name);
    if (written && ::renameat(folderFd_, newName.c_str(), folderFd_, name.c_str()) == 0) {
        ::fsync(folderFd_);
        return true;
    }
    ::unlinkat(folderFd_, newName.c_str(), 0);
    return false;
}

void EditorSession::RemoveRecoveryCopy() {
    if (lockFd_ < 0) return;
    const std::string name = id_ + RecoverySuffix;
    if (!HasRecoveryCopy()) return;
    Removing(name);
    ::unlinkat(folderFd_, name.c_str(), 0);
}

bool EditorSession::HasRecoveryCopy() const {
    struct stat info {};
    return lockFd_ >= 0 &&
           ::fstatat(folderFd_, (id_ + RecoverySuffix).c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(info.st_mode);
}

int EditorSession::PlayFolder() {
    // The game is handed the map's name as text: a folder whose name is no valid UTF-8 could
    // not be named to it.
    const QByteArray bytes = QByteArray::fromStdString(folder_);
    if (folderFd_ >= 0 && QFile::encodeName(QFile::decodeName(bytes)) == bytes) return folderFd_;
    if (playFolderFd_ >= 0) return playFolderFd_;
    std::string pattern = FileSystemPath(QDir::tempPath()) + "/mazeedit-XXXXXX";
    if (!::mkdtemp(pattern.data())) return -1;
    playFolder_ = pattern;
    playFolderFd_ = ::open(playFolder_.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (id_.empty()) id_ = std::to_string(QCoreApplication::applicationPid());
    return playFolderFd_;
}

std::optional<std::string> EditorSession::WritePlayMap(const MapFileContent& content) {
    const int folder = PlayFolder();
    if (folder < 0) return std::nullopt;
    // A name already taken, by anything at all, is passed over for the next.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const std::string name = id_ + PlayMapInfix + std::to_string(++playMaps_) + PlayMapSuffix;
        const int fd = CreateFile(folder, name);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) return std::nullopt;
        const bool written = WriteAll(fd, content.data(), content.size());
        const int error = errno;
        ::close(fd);
        if (!written) {
            ::unlinkat(folder, name.c_str(), 0);
            errno = error;
            return std::nullopt;
        }
        return (folder == playFolderFd_ ? playFolder_ : folder_) + "/" + name;
    }
    errno = EEXIST;
    return std::nullopt;
}

void EditorSession::RemovePlayMap(const std::string& path) {
    const int folder = PlayFolder();
    const auto slash = path.find_last_of('/');
    if (folder < 0 || slash == std::string::npos) return;
    const std::string name = path.substr(slash + 1);
    if (name.compare(0, id_.size() + PlayMapInfix.size(), id_ + PlayMapInfix) != 0) return;
    ::unlinkat(folder, name.c_str(), 0);
}

std::vector<EditorSession::LeftBehind> EditorSession::TakeOverLeftBehind() {
    std::vector<LeftBehind> found;
    if (lockFd_ < 0) return found;
    // One pass over the folder: each session's files by its id.
    struct Files {
        bool copy = false;
        std::vector<std::string> playMaps;
    };
    std::unordered_map<std::string, Files> sessions;
    const int listFd = ::openat(folderFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* folder = listFd >= 0 ? ::fdopendir(listFd) : nullptr;
    if (!folder) {
        if (listFd >= 0) ::close(listFd);
        return found;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        const auto dot = name.find('.');
        if (dot == 0 || dot == std::string::npos) continue;
        const std::string id = name.substr(0, dot), rest = name.substr(dot);
        if (id == id_) continue;
        if (rest == LockSuffix || rest == NewRecoverySuffix)
            sessions[id];
        else if (rest == RecoverySuffix)
            sessions[id].copy = true;
        else if (rest.compare(0, PlayMapInfix.size(), PlayMapInfix) == 0 &&
                 EndsWith(rest, PlayMapSuffix))
            sessions[id].playMaps.push_back(name);
    }
    ::closedir(folder);

    for (const auto& [id, files] : sessions) {
        int lock = OpenPlainFile(folderFd_, id + LockSuffix, O_RDWR);
        if (lock < 0 && errno == ENOENT) lock = CreateFile(folderFd_, id + LockSuffix);
        if (lock < 0) continue;  // a link or worse stands there: left alone
        if (!Lock(lock)) {       // its editor still runs
            ::close(lock);
            continue;
        }
        takenOver_.emplace_back(id, lock);
        RemoveFilesOf(id, files.playMaps);
        std::optional<RecoveryCopy> copy;
        struct stat info {};
        if (files.copy) {
            const std::string name = id + RecoverySuffix;
            const int fd = OpenPlainFile(folderFd_, name, O_RDONLY);
            if (fd >= 0 && ::fstat(fd, &info) == 0 &&
                static_cast<std::uint64_t>(info.st_size) <= MaxRecoveryCopyBytes()) {
                std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
                const ssize_t got = ::read(fd, bytes.data(), bytes.size());
                if (got == static_cast<ssize_t>(bytes.size())) copy = DecodeRecoveryCopy(bytes);
            } else if (fd >= 0) {
                // Too large to be a copy: set aside unread rather than removed.
                ::renameat(folderFd_, name.c_str(), folderFd_, (id + SetAsideSuffix).c_str());
            }
            if (fd >= 0) ::close(fd);
        }
        if (!copy) {
            Forget(id);
            continue;
        }
        const std::int64_t writtenAt =
            std::int64_t{info.st_mtim.tv_sec} * 1000 + info.st_mtim.tv_nsec / 1'000'000;
        found.push_back({id, *copy, writtenAt});
    }
    std::sort(found.begin(), found.end(),
              [](const LeftBehind& a, const LeftBehind& b) { return a.writtenAt > b.writtenAt; });
    return found;
}

void EditorSession::RemoveFilesOf(const std::string& id, const std::vector<std::string>& playMaps) {
    for (const std::string& name : playMaps)
        ::unlinkat(folderFd_, name.c_str(), 0);
    ::unlinkat(folderFd_, (id + NewRecoverySuffix).c_str(), 0);
}

void EditorSession::Forget(const std::string& id) {
    const auto held = std::find_if(takenOver_.begin(), takenOver_.end(),
                                   [&](const auto& entry) { return entry.first == id; });
    if (held == takenOver_.end()) return;
    const std::string copy = id + RecoverySuffix;
    Removing(copy);
    ::unlinkat(folderFd_, copy.c_str(), 0);
    // Removed while still locked, so that no other editor takes it over meanwhile.
    ::unlinkat(folderFd_, (id + LockSuffix).c_str(), 0);
    LetGo(id);
}

void EditorSession::LetGo(const std::string& id) {
    const auto held = std::find_if(takenOver_.begin(), takenOver_.end(),
                                   [&](const auto& entry) { return entry.first == id; });
    if (held == takenOver_.end()) return;
    ::close(held->second);
    takenOver_.erase(held);
}

void EditorSession::AbandonForTest() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
}
