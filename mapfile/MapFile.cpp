#include "mapfile/MapFile.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "mapfile/FileCalls.h"

namespace {

// As many links as the kernel follows in one path before it gives up with ELOOP.
constexpr int MaxLinkHops = 40;
// Room for the temporary file's dot and suffix within a file name's 255 bytes.
constexpr std::size_t MaxTemporaryStem = 240;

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

[[noreturn]] void Fail(int systemError, const std::string& path) {
    switch (systemError) {
        case ENOENT:
            throw MapFileError(
                FolderExists(ParentFolder(path)) ? ErrorFileNotFound : ErrorPathNotFound, path);
        case ENOTDIR:
        case ENAMETOOLONG:
            throw MapFileError(ErrorPathNotFound, path);
        case EMFILE:
        case ENFILE:
            throw MapFileError(ErrorTooManyOpenFiles, path);
        case EACCES:
        case EPERM:
        case EROFS:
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

void WriteBlock(int fd, const std::uint8_t* buffer, std::size_t count, const std::string& path) {
    const ssize_t wrote = CurrentFileCalls().Write(fd, buffer, count);
    if (wrote < 0) Fail(errno, path);
    if (static_cast<std::size_t>(wrote) < count) throw MapFileError(ErrorDiskFull, path);
}

// All 613 bytes in one write: a kill or a crash cannot leave the new maze with the old
// enemy number.
void WriteContent(int fd, const MazeGrid& grid, std::int32_t enemyNumber, const std::string& path) {
    const MapFileContent content = EncodeMapFile(grid, enemyNumber);
    WriteBlock(fd, content.data(), content.size(), path);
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

// The folder forbids a new file, but the file itself may be written: it is rewritten in place,
// as QSaveFile's direct-write fallback does. A failure part-way can leave it half written;
// there is no way to save it that could not.
void WriteInPlace(const std::string& target, const MazeGrid& grid, std::int32_t enemyNumber,
                  const std::string& path) {
    const FileCalls& calls = CurrentFileCalls();
    FileHandle file(calls.Open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (file.Get() < 0) Fail(errno, path);
    struct stat info {};
    if (calls.FileStat(file.Get(), &info) != 0) Fail(errno, path);
    RefuseUnlessPlainFile(info, path);
    WriteContent(file.Get(), grid, enemyNumber, path);
    if (calls.Truncate(file.Get(), MapFileBytes) != 0) Fail(errno, path);
    if (calls.Sync(file.Get()) != 0) Fail(errno, path);
    if (calls.Close(file.Release()) != 0) Fail(errno, path);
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
        if (calls.Access(target.c_str(), W_OK) != 0) Fail(errno, path);
    }

    std::string temporary =
        ParentFolder(target) + "/." + BaseName(target).substr(0, MaxTemporaryStem) + ".XXXXXX";
    FileHandle file(calls.MakeTemporary(temporary.data()));
    if (file.Get() < 0) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM))
            return WriteInPlace(target, grid, enemyNumber, path);
        Fail(error, path);
    }
    try {
        if (exists) {
            // Another user's file stays theirs where this process may give it away (root);
            // elsewhere the new file is the saver's, as any new file would be.
            if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
                calls.ChangeOwner(file.Get(), old.st_uid, old.st_gid);
        }
        if (calls.ChangeMode(file.Get(), exists ? old.st_mode & 07777 : NewFileMode()) != 0)
            Fail(errno, path);
        WriteContent(file.Get(), grid, enemyNumber, path);
        if (calls.Sync(file.Get()) != 0) Fail(errno, path);
        if (calls.Close(file.Release()) != 0) Fail(errno, path);
        if (calls.Rename(temporary.c_str(), target.c_str()) != 0) Fail(errno, path);
    } catch (...) {
        calls.Unlink(temporary.c_str());
        throw;
    }
    SyncFolder(ParentFolder(target));
}
