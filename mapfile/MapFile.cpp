#include "mapfile/MapFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <ctime>
#include <random>
#include <utility>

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

mode_t NewFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

// The folder's entry for the renamed file reaches the disk too. A folder that cannot be
// synced (some file systems refuse) still holds the saved file, so this reports nothing.
void SyncFolder(const std::string& folder) {
    const FileCalls& calls = CurrentFileCalls();
    const int fd = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    calls.Sync(fd);
    calls.Close(fd);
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
    return "." + BaseName(target).substr(0, MaxTemporaryStem) + ".";
}

std::string TemporaryPrefix(const std::string& target) {
    return ParentFolder(target) + "/" + TemporaryStem(target);
}

// Temporary files that a save of this target left when it was killed: plain files of this
// user's, untouched for a minute (a save in progress elsewhere is younger).
void RemoveStaleTemporaries(const std::string& target) {
    const std::string stem = TemporaryStem(target), folderPath = ParentFolder(target);
    DIR* folder = ::opendir(folderPath.c_str());
    if (!folder) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name.size() != stem.size() + 6 || name.compare(0, stem.size(), stem) != 0) continue;
        const std::string path = folderPath + "/" + name;
        struct stat info {};
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid() && now - info.st_mtime > StaleTemporarySeconds)
            CurrentFileCalls().Unlink(path.c_str());
    }
    ::closedir(folder);
}

// A new file beside the target. Where the file system can, it has no name until it is complete
// (nothing is left behind by a kill); elsewhere it is ".name.XXXXXX".
struct Temporary {
    int fd = -1;
    std::string name;  // empty while it has none
};

Temporary MakeTemporary(const std::string& target) {
    const FileCalls& calls = CurrentFileCalls();
    Temporary temporary;
    temporary.fd = calls.Open(ParentFolder(target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (temporary.fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL))
        return temporary;
    temporary.name = TemporaryPrefix(target) + "XXXXXX";
    temporary.fd = calls.MakeTemporary(temporary.name.data());
    return temporary;
}

// Names a complete unnamed temporary file ".name.XXXXXX", ready to be renamed.
void NameTemporary(Temporary& temporary, const std::string& target, const std::string& path) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = TemporaryPrefix(target);
        for (int i = 0; i < 6; ++i)
            name += letters[random() % (sizeof letters - 1)];
        if (CurrentFileCalls().LinkOpenFile(temporary.fd, name.c_str()) == 0) {
            temporary.name = std::move(name);
            return;
        }
        if (errno != EEXIST) Fail(errno, path, target);
    }
    Fail(EEXIST, path, target);
}

// The new file takes the old one's owner, group and mode, so that everyone who could use the
// file still can. The owner can be given only by root; the group by any member of it. False
// when the group or the mode cannot be kept: then the file must be written in place.
bool TakeOverOwnership(int fd, const struct stat& old) {
    const FileCalls& calls = CurrentFileCalls();
    if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) &&
        calls.ChangeOwner(fd, old.st_uid, old.st_gid) != 0)
        calls.ChangeOwner(fd, static_cast<uid_t>(-1), old.st_gid);
    // After the owner: a change of owner clears the set-id bits.
    if (calls.ChangeMode(fd, old.st_mode & 07777) != 0) return false;
    struct stat now {};
    return calls.FileStat(fd, &now) == 0 && now.st_gid == old.st_gid &&
           (now.st_mode & 07777) == (old.st_mode & 07777);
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

void WriteMapFile(const std::string& path, const MazeGrid& grid, std::int32_t enemyNumber) {
    const FileCalls& calls = CurrentFileCalls();
    const std::string target = FinalTarget(path);
    struct stat old {};
    const bool exists = calls.Stat(target.c_str(), &old) == 0;
    if (exists) {
        RefuseUnlessPlainFile(old, path);
        // Renaming would replace a file the user may not write to; refuse it as opening would.
        if (calls.Access(target.c_str(), W_OK) != 0) Fail(errno, path, target);
    }
    const MapFileContent content = EncodeMapFile(grid, enemyNumber);
    RemoveStaleTemporaries(target);

    Temporary temporary = MakeTemporary(target);
    FileHandle file(temporary.fd);
    if (file.Get() < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM))
            return WriteInPlace(target, content, path);
        Fail(error, path, target);
    }
    const auto removeTemporary = [&] {
        if (!temporary.name.empty()) calls.Unlink(temporary.name.c_str());
    };
    try {
        if (!exists) {
            if (calls.ChangeMode(file.Get(), NewFileMode()) != 0) Fail(errno, path);
        } else if (!TakeOverOwnership(file.Get(), old)) {
            removeTemporary();
            return WriteInPlace(target, content, path);
        }
        WriteWhole(file.Get(), content, path);
        if (calls.Sync(file.Get()) != 0) Fail(errno, path);
        if (temporary.name.empty()) NameTemporary(temporary, target, path);
        if (calls.Close(file.Release()) != 0) Fail(errno, path);
        if (calls.Rename(temporary.name.c_str(), target.c_str()) != 0) {
            const int error = errno;
            // A sticky folder lets only the owner replace a file that others may write.
            if (!exists || (error != EPERM && error != EACCES)) Fail(error, path, target);
            removeTemporary();
            return WriteInPlace(target, content, path);
        }
    } catch (...) {
        removeTemporary();
        throw;
    }
    SyncFolder(ParentFolder(target));
}
