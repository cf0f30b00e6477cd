#include "mapfile/MapFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <vector>

#include "mapfile/FileCalls.h"
#include "mapfile/FileDescriptor.h"
#include "mapfile/FolderCalls.h"
#include "mapfile/ReplaceFile.h"

namespace {

bool FolderExists(const std::string& path) {
    struct stat info {};
    return CurrentFileCalls().Stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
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
    if (!S_ISREG(info.st_mode)) throw MapFileError::NotAFile(TypeOfMode(info.st_mode), path);
}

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

}  // namespace

void ReadMapFile(const std::string& path, MazeGrid& grid, std::int32_t& enemyNumber) {
    const FileCalls& calls = CurrentFileCalls();
    // Refused before it is opened: opening a device can have effects of its own.
    struct stat info {};
    if (calls.Stat(path.c_str(), &info) == 0) RefuseUnlessPlainFile(info, path);
    // Without blocking: a pipe put there since would otherwise wait for a writer.
    FileDescriptor file(calls.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (!file.IsOpen()) {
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
    FileDescriptor file(calls.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (!file.IsOpen() || calls.FileStat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode))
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

// The map file's numbered errors for what the one file writer met.
void WriteMapFile(const std::string& path, const MazeGrid& grid, std::int32_t enemyNumber) {
    const MapFileContent content = EncodeMapFile(grid, enemyNumber);
    try {
        ReplaceFile(path,
                    std::string_view(reinterpret_cast<const char*>(content.data()), content.size()),
                    FileOwner::User);
    } catch (const FileError& error) {
        if (error.IsNotAFile()) throw MapFileError::NotAFile(error.Type(), path);
        Fail(error.Error(), path, error.Path());
    }
}
