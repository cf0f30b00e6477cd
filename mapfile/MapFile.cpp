#include "mapfile/MapFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <utility>

#include "mapfile/FileCalls.h"

namespace {

std::string ParentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool FolderExists(const std::string& path) {
    struct stat info {};
    return CurrentFileCalls().Stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int ErrorNumberFor(int systemError, const std::string& path) {
    switch (systemError) {
        case ENOENT:
            return FolderExists(ParentFolder(path)) ? ErrorFileNotFound : ErrorPathNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
            return ErrorPathNotFound;
        case EMFILE:
        case ENFILE:
            return ErrorTooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EISDIR:
        case EROFS:
            return ErrorAccessDenied;
        case ENOSPC:
        case EDQUOT:
            return ErrorDiskFull;
        default:
            return systemError;
    }
}

[[noreturn]] void Fail(int systemError, const std::string& path) {
    throw MapFileError(ErrorNumberFor(systemError, path), path);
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

mode_t NewFileMode(const std::string& path) {
    struct stat info {};
    if (CurrentFileCalls().Stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

void ReadMapFile(const std::string& path, MazeGrid& grid, std::int32_t& enemyNumber) {
    FileHandle file(CurrentFileCalls().Open(path.c_str(), O_RDONLY | O_CLOEXEC, 0));
    if (file.Get() < 0) Fail(errno, path);
    if (FolderExists(path)) throw MapFileError(ErrorAccessDenied, path);

    MazeGrid cells;
    if (ReadBlock(file.Get(), cells.bytes.data(), GridBytes, path) < GridBytes)
        throw MapFileError(ErrorReadBeyondEnd, path);
    std::array<std::uint8_t, 4> number{};
    if (ReadBlock(file.Get(), number.data(), number.size(), path) < number.size())
        throw MapFileError(ErrorReadBeyondEnd, path);

    const std::uint32_t value = std::uint32_t{number[0]} | std::uint32_t{number[1]} << 8 |
                                std::uint32_t{number[2]} << 16 | std::uint32_t{number[3]} << 24;
    grid = cells;
    enemyNumber = static_cast<std::int32_t>(value);
}

void WriteMapFile(const std::string& path, const MazeGrid& grid, std::int32_t enemyNumber) {
    const FileCalls& calls = CurrentFileCalls();
    if (FolderExists(path)) throw MapFileError(ErrorAccessDenied, path);
    // Renaming would replace a file the user may not write to; refuse it as opening would.
    if (calls.Access(path.c_str(), F_OK) == 0 && calls.Access(path.c_str(), W_OK) != 0)
        Fail(errno, path);

    std::array<std::uint8_t, 4> number{};
    const auto value = static_cast<std::uint32_t>(enemyNumber);
    for (int i = 0; i < 4; ++i)
        number[i] = static_cast<std::uint8_t>(value >> (8 * i));

    std::string temporary = ParentFolder(path) + "/.mapfile-XXXXXX";
    FileHandle file(calls.MakeTemporary(temporary.data()));
    if (file.Get() < 0) Fail(errno, path);
    try {
        if (::fchmod(file.Get(), NewFileMode(path)) != 0) Fail(errno, path);
        WriteBlock(file.Get(), grid.bytes.data(), GridBytes, path);
        WriteBlock(file.Get(), number.data(), number.size(), path);
        if (calls.Sync(file.Get()) != 0) Fail(errno, path);
        if (calls.Close(file.Release()) != 0) Fail(errno, path);
        if (calls.Rename(temporary.c_str(), path.c_str()) != 0) Fail(errno, path);
    } catch (...) {
        calls.Unlink(temporary.c_str());
        throw;
    }
}
