/*
 * Loads a file into memory through one descriptor, checking type and size on the open file so that
 * both belong to what is then read. Failures come back as a fault in the result, without the bytes
 * read so far.
 */
#include "mapfile/ReadSmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "mapfile/FileCalls.h"
#include "mapfile/FileDescriptor.h"

namespace {

SmallFile Failed(SmallFile::Fault fault, int error = 0, std::uint64_t size = 0) {
    SmallFile file;
    file.fault = fault;
    file.error = error;
    file.size = size;
    return file;
}

SmallFile ReadOpen(int fd, std::uint64_t maxBytes) {
    using Fault = SmallFile::Fault;
    struct stat info {};
    if (CurrentFileCalls().FileStat(fd, &info) != 0) return Failed(Fault::CannotOpen, errno);
    if (!S_ISREG(info.st_mode)) return Failed(Fault::NotAFile);
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return Failed(Fault::TooLarge, 0, static_cast<std::uint64_t>(info.st_size));
    // Read what is there, up to one byte past the limit, whatever the size said.
    SmallFile file;
    // The check above bounds this reservation by maxBytes; it saves regrowth but does not limit
    // the reading.
    file.bytes.reserve(static_cast<std::size_t>(info.st_size));
    std::uint8_t chunk[1 << 16];
    for (;;) {
        const ssize_t n = CurrentFileCalls().Read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(Fault::CannotRead, errno);
        if (n == 0) break;
        file.bytes.insert(file.bytes.end(), chunk, chunk + n);
        // Catches a file that grew after the size check. Exactly maxBytes still passes, and the
        // size reported is what was read so far.
        if (file.bytes.size() > maxBytes) return Failed(Fault::TooLarge, 0, file.bytes.size());
    }
    // The count really read, which may differ from st_size.
    file.size = file.bytes.size();
    return file;
}

}  // namespace

SmallFile ReadSmallFile(const std::string& path, std::uint64_t maxBytes) {
    const FileDescriptor fd(
        CurrentFileCalls().Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0));
    if (!fd.IsOpen()) return Failed(SmallFile::Fault::CannotOpen, errno);
    return ReadOpen(fd.Get(), maxBytes);
}
