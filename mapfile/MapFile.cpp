#include "mapfile/MapFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "mapfile/FileCalls.h"

namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;
// Room for the temporary file's dot and suffix within a file name's 255 bytes.
constexpr std::size_t MaxTemporaryStem = 240;
// A temporary file this old was left by a save that never finished.
constexpr time_t StaleTemporarySeconds = 60;

std::string ParentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return CurrentFileCalls().Stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

FileType TypeOf(mode_t mode) {
    if (S_ISDIR(mode)) return FileType::Folder;
    if (S_ISFIFO(mode)) return FileType::NamedPipe;
    if (S_ISCHR(mode)) return FileType::CharacterDevice;
    if (S_ISBLK(mode)) return FileType::BlockDevice;
    if (S_ISSOCK(mode)) return FileType::Socket;
    return FileType::Other;
}

// `reached` is the path the failing call was given, when it is not `path` itself (a link's
// target): a missing folder on the way to it is a missing path.
[[noreturn]] void Fail(int systemError, const std::string& path, const std::string& reached = {}) {
    switch (systemError) {
        case ENOENT:
            throw MapFileError(FolderExists(ParentFolder(reached.empty() ? path : reached))
                                   ? ErrorFileNotFound
                                   : ErrorPathNotFound,
                               path);
        case ENOTDIR:
        case ENAMETOOLONG:
            throw MapFileError(ErrorPathNotFound, path);
        case EMFILE:
        case ENFILE:
            throw MapFileError(ErrorTooManyOpenFiles, path);
        case EACCES:
        case EPERM:
            throw MapFileError(ErrorAccessDenied, path);
        case EISDIR:
            throw MapFileError::NotAFile(FileType::Folder, path);
        case ENOSPC:
        case EDQUOT:
            throw MapFileError(ErrorDiskFull, path);
        default:
            throw MapFileError::System(systemError, path);
    }
}

// Only a plain file is a map file; a pipe or a device could block or never end.
void RefuseUnlessPlainFile(const struct stat& info, const std::string& path) {
    if (!S_ISREG(info.st_mode)) throw MapFileError::NotAFile(TypeOf(info.st_mode), path);
}

// Closes the descriptor on every way out.
class FileHandle {
  public:
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0) CurrentFileCalls().Close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int Get() const { return fd_; }
    int Release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};

// One block read: keeps reading until `count` bytes arrived or the file ended.
std::size_t ReadBlock(int fd, std::uint8_t* buffer, std::size_t count, const std::string& path) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = CurrentFileCalls().Read(fd, buffer + done, count - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail(errno, path);
        }
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

// The whole content at the file's start in one write, retried where the system wrote less; a
// write that makes no progress is a full disk.
void WriteWhole(int fd, const MapFileContent& content, const std::string& path) {
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t wrote = CurrentFileCalls().WriteAt(
            fd, content.data() + done, content.size() - done, static_cast<off_t>(done));
        if (wrote < 0) {
            if (errno == EINTR) continue;
            Fail(errno, path);
        }
        if (wrote == 0) throw MapFileError(ErrorDiskFull, path);
        done += static_cast<std::size_t>(wrote);
    }
}

// The file a save writes: a symbolic link is followed to its final target, so that the link
// stays a link. A dangling link names the file to create; a loop is an error.
std::string FinalTarget(const std::string& path) {
    const FileCalls& calls = CurrentFileCalls();
    std::string current = path;
    for (int hops = 0; hops <= MaxLinkHops; ++hops) {
        struct stat info {};
        if (calls.LinkStat(current.c_str(), &info) != 0) {
            if (errno == ENOENT) return current;
            Fail(errno, path);
        }
        if (!S_ISLNK(info.st_mode)) return current;
        std::array<char, PATH_MAX> buffer{};
        const ssize_t length = calls.ReadLink(current.c_str(), buffer.data(), buffer.size());
        if (length < 0) Fail(errno, path);
        if (static_cast<std::size_t>(length) == buffer.size()) Fail(ENAMETOOLONG, path);
        const std::string target(buffer.data(), static_cast<std::size_t>(length));
        current = target.front() == '/' ? target : ParentFolder(current) + "/" + target;
    }
    throw MapFileError::System(ELOOP, path);
}

// Where no new file may take the old one's place, the file itself is rewritten, as QSaveFile's
// direct-write fallback does: all 613 bytes in one write, so that a kill leaves the old content
// or the new, never the new maze with the old enemy number.
void WriteInPlace(const std::string& target, const MapFileContent& content,
                  const std::string& path) {
    const FileCalls& calls = CurrentFileCalls();
    FileHandle file(calls.Open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (file.Get() < 0) Fail(errno, path, target);
    struct stat info {};
    if (calls.FileStat(file.Get(), &info) != 0) Fail(errno, path);
    RefuseUnlessPlainFile(info, path);
    WriteWhole(file.Get(), content, path);
    if (calls.Truncate(file.Get(), MapFileBytes) != 0) Fail(errno, path);
    if (calls.Sync(file.Get()) != 0) Fail(errno, path);
    if (calls.Close(file.Release()) != 0) Fail(errno, path);
}

// How the names of this target's temporary files start: ".name.", then six characters.
std::string TemporaryStem(const std::string& target) {
    const std::string name = BaseName(target);
    std::string stem(1, '.');
    stem.append(name, 0, MaxTemporaryStem);
    stem.push_back('.');
    return stem;
}

std::string TemporaryPrefix(const std::string& target) {
    return ParentFolder(target) + "/" + TemporaryStem(target);
}

// Whether no save is writing the temporary file at `path`: every save holds a lock on its own
// until it is renamed. Where the file cannot be opened (another user's), one untouched for a
// minute is taken for left over.
bool LeftOver(const std::string& path, const struct stat& info, time_t now) {
    const FileCalls& calls = CurrentFileCalls();
    FileHandle file(calls.Open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0));
    if (file.Get() < 0) return now - info.st_mtime > StaleTemporarySeconds;
    struct stat opened {};
    return calls.FileStat(file.Get(), &opened) == 0 && opened.st_ino == info.st_ino &&
           calls.Lock(file.Get(), LOCK_EX | LOCK_NB) == 0;
}

// Temporary files that a save of this target left when it was killed, whoever's they are:
// plain files that no save holds any more.
void RemoveLeftOverTemporaries(const std::string& target) {
    const FileCalls& calls = CurrentFileCalls();
    const std::string stem = TemporaryStem(target), folderPath = ParentFolder(target);
    DIR* folder = calls.OpenFolder(folderPath.c_str());
    if (!folder) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = calls.ReadFolder(folder)) {
        const std::string name = entry->d_name;
        if (name.size() != stem.size() + 6 || name.compare(0, stem.size(), stem) != 0) continue;
        const std::string path = folderPath + "/" + name;
        struct stat info {};
        if (calls.LinkStat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            LeftOver(path, info, now))
            calls.Unlink(path.c_str());
    }
    calls.CloseFolder(folder);
}

// The new content's file beside the target, locked while it is written so that no other save
// takes it for left over. Where the file system can, it has no name until it is complete, so a
// kill leaves nothing; elsewhere it is ".name.XXXXXX". Dropped unless committed.
class TemporaryFile {
  public:
    // Check Opened(); errno says why not.
    explicit TemporaryFile(const std::string& target) : target_(target) {
        const FileCalls& calls = CurrentFileCalls();
        fd_ = calls.Open(ParentFolder(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
        if (fd_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            name_ = TemporaryPrefix(target) + "XXXXXX";
            fd_ = calls.MakeTemporary(name_.data());
            if (fd_ < 0) name_.clear();
        }
        if (fd_ >= 0) calls.Lock(fd_, LOCK_EX);
    }
    ~TemporaryFile() {
        const FileCalls& calls = CurrentFileCalls();
        if (!name_.empty()) calls.Unlink(name_.c_str());
        if (fd_ >= 0) calls.Close(fd_);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool Opened() const { return fd_ >= 0; }
    int Get() const { return fd_; }

    // Replaces the target with the complete file; false (errno set) when the rename failed.
    // Throws MapFileError for any other failure.
    bool CommitOver(const std::string& path) {
        const FileCalls& calls = CurrentFileCalls();
        if (calls.Sync(fd_) != 0) Fail(errno, path);
        if (name_.empty()) Name(path);
        if (calls.Rename(name_.c_str(), target_.c_str()) != 0) return false;
        name_.clear();  // it is the target now
        if (calls.Close(std::exchange(fd_, -1)) != 0) Fail(errno, path);
        return true;
    }

  private:
    // Gives the unnamed file a ".name.XXXXXX" name, ready to be renamed.
    void Name(const std::string& path) {
        static const char letters[] =
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        std::random_device random;
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = TemporaryPrefix(target_);
            for (int i = 0; i < 6; ++i)
                name += letters[random() % (sizeof letters - 1)];
            if (CurrentFileCalls().LinkOpenFile(fd_, name.c_str()) == 0) {
                name_ = std::move(name);
                return;
            }
            if (errno != EEXIST) Fail(errno, path, target_);
        }
        Fail(EEXIST, path, target_);
    }

    std::string target_;
    int fd_ = -1;
    std::string name_;  // empty while it has none
};

// Copies every extended attribute of the file at `from` (its ACL among them) onto `fd`; false
// when one cannot be read or set.
bool CopyAttributes(const std::string& from, int fd) {
    const FileCalls& calls = CurrentFileCalls();
    const ssize_t listed = calls.ListAttributes(from.c_str(), nullptr, 0);
    if (listed < 0) return errno == ENOTSUP;  // a file system without them has none to keep
    std::vector<char> names(static_cast<std::size_t>(listed));
    const ssize_t got = calls.ListAttributes(from.c_str(), names.data(), names.size());
    if (got < 0) return false;
    std::vector<char> value;
    for (std::size_t at = 0; at < static_cast<std::size_t>(got);) {
        const char* name = names.data() + at;
        at += std::strlen(name) + 1;
        const ssize_t size = calls.GetAttribute(from.c_str(), name, nullptr, 0);
        if (size < 0) return false;
        value.resize(static_cast<std::size_t>(size));
        const ssize_t read = calls.GetAttribute(from.c_str(), name, value.data(), value.size());
        if (read < 0 || calls.SetAttribute(fd, name, value.data(), static_cast<size_t>(read)) != 0)
            return false;
    }
    return true;
}

// Gives the new file everything the old one had that decides who may use it: owner, group,
// mode, ACL and other extended attributes. False where any cannot be kept: only root gives a
// file to another user, and only a member gives it to a group.
bool TakeOverOwnership(int fd, const struct stat& old, const std::string& target) {
    const FileCalls& calls = CurrentFileCalls();
    if (old.st_uid != calls.EffectiveUser() || old.st_gid != calls.EffectiveGroup()) {
        const uid_t owner =
            old.st_uid == calls.EffectiveUser() ? static_cast<uid_t>(-1) : old.st_uid;
        if (calls.ChangeOwner(fd, owner, old.st_gid) != 0) return false;
    }
    // After the owner: a change of owner clears the set-id bits. Before the ACL, which holds
    // the group bits of the mode.
    if (calls.ChangeMode(fd, old.st_mode & 07777) != 0 || !CopyAttributes(target, fd)) return false;
    struct stat now {};
    return calls.FileStat(fd, &now) == 0 && now.st_uid == old.st_uid && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
}

// The plain file at the target, when there is one; refuses anything else, and a file the user
// may not write, as opening it would.
std::optional<struct stat> ExistingFile(const std::string& target, const std::string& path) {
    const FileCalls& calls = CurrentFileCalls();
    struct stat old {};
    if (calls.Stat(target.c_str(), &old) != 0) return std::nullopt;
    RefuseUnlessPlainFile(old, path);
    if (calls.Access(target.c_str(), W_OK) != 0) Fail(errno, path, target);
    return old;
}

}  // namespace

void ReadMapFile(const std::string& path, MazeGrid& grid, std::int32_t& enemyNumber) {
    const FileCalls& calls = CurrentFileCalls();
    // Refused before it is opened: opening a device can have effects of its own.
    struct stat info {};
    if (calls.Stat(path.c_str(), &info) == 0) RefuseUnlessPlainFile(info, path);
    // Without blocking: a pipe put there since would otherwise wait for a writer.
    FileHandle file(calls.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (file.Get() < 0) {
        const int error = errno;
        if (calls.Stat(path.c_str(), &info) == 0) RefuseUnlessPlainFile(info, path);
        Fail(error, path);
    }
    if (calls.FileStat(file.Get(), &info) != 0) Fail(errno, path);
    RefuseUnlessPlainFile(info, path);

    MapFileContent content{};
    const std::size_t found = ReadBlock(file.Get(), content.data(), content.size(), path);
    if (found < content.size()) throw MapFileError::TooShort(found, path);
    DecodeMapFile(content, grid, enemyNumber);
}

std::optional<MapFileState> ReadMapFileState(const std::string& path) {
    const FileCalls& calls = CurrentFileCalls();
    struct stat info {};
    if (calls.Stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    FileHandle file(calls.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (file.Get() < 0 || calls.FileStat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    MapFileState state;
    state.device = info.st_dev;
    state.inode = info.st_ino;
    state.size = info.st_size;
    state.modifiedNanoseconds =
        std::int64_t{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec;
    // A byte more than a map: a file that grew past one differs too.
    state.bytes.resize(MapFileBytes + 1);
    try {
        state.bytes.resize(ReadBlock(file.Get(), state.bytes.data(), state.bytes.size(), path));
    } catch (const MapFileError&) {
        return std::nullopt;
    }
    return state;
}

MapFileContent EncodeMapFile(const MazeGrid& grid, std::int32_t enemyNumber) {
    MapFileContent content{};
    std::copy(grid.bytes.begin(), grid.bytes.end(), content.begin());
    const auto value = static_cast<std::uint32_t>(enemyNumber);
    for (int i = 0; i < 4; ++i)
        content[GridBytes + i] = static_cast<std::uint8_t>(value >> (8 * i));
    return content;
}

void DecodeMapFile(const MapFileContent& content, MazeGrid& grid, std::int32_t& enemyNumber) {
    std::copy(content.begin(), content.begin() + GridBytes, grid.bytes.begin());
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t{content[GridBytes + i]} << (8 * i);
    enemyNumber = static_cast<std::int32_t>(value);
}

// Replaces the file by renaming a new one over it where the new file can be all the old one
// was to its users; otherwise, and where no new file may be made beside it, writes it in place.
void WriteMapFile(const std::string& path, const MazeGrid& grid, std::int32_t enemyNumber) {
    const std::string target = FinalTarget(path);
    const std::optional<struct stat> old = ExistingFile(target, path);
    const MapFileContent content = EncodeMapFile(grid, enemyNumber);
    // A second name would keep the old content: only writing the file itself changes both.
    if (old && old->st_nlink > 1) return WriteInPlace(target, content, path);
    RemoveLeftOverTemporaries(target);
    TemporaryFile temporary(target);
    if (!temporary.Opened()) {
        if (old && (errno == EACCES || errno == EPERM)) return WriteInPlace(target, content, path);
        Fail(errno, path, target);
    }
    if (!old) {
        if (CurrentFileCalls().ChangeMode(temporary.Get(), UmaskFileMode()) != 0) Fail(errno, path);
    } else if (!TakeOverOwnership(temporary.Get(), *old, target)) {
        return WriteInPlace(target, content, path);
    }
    WriteWhole(temporary.Get(), content, path);
    if (!temporary.CommitOver(path)) {
        const int error = errno;
        // A sticky folder lets only the owner replace a file that others may write.
        if (!old || (error != EPERM && error != EACCES)) Fail(error, path, target);
        return WriteInPlace(target, content, path);
    }
    SyncFolder(ParentFolder(target));
}
