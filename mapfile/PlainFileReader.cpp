/*
 * Opens a file and checks its type and size once, then hands out its bytes in order through
 * repeated reads. The constructor throws nothing for a refused file but records a fault. That
 * fault is shared state: once set, by the constructor or by a failed read, it makes later reads
 * return 0.
 */
#include "mapfile/PlainFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>

#include "mapfile/FileCalls.h"

PlainFileReader::PlainFileReader(const std::string& path, std::uint64_t maxBytes)
    : fd_(CurrentFileCalls().Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0)) {
    using Fault = SmallFile::Fault;
    const FileCalls& calls = CurrentFileCalls();
    if (!fd_.IsOpen()) {
        fault_ = Fault::CannotOpen;
        error_ = errno;
        return;
    }
    struct stat info {};
    if (calls.FileStat(fd_.Get(), &info) != 0) {
        fault_ = Fault::CannotOpen;
        error_ = errno;
    } else if (!S_ISREG(info.st_mode)) {
        fault_ = Fault::NotAFile;
    } else {
        size_ = static_cast<std::uint64_t>(info.st_size);
        if (size_ > maxBytes) fault_ = Fault::TooLarge;
    }
}

std::size_t PlainFileReader::Read(std::uint8_t* buffer, std::size_t count) {
    if (fault_ != SmallFile::Fault::None) return 0;
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = CurrentFileCalls().Read(fd_.Get(), buffer + got, count - got);
        // A signal came before any byte was read, so the same request is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fault_ = SmallFile::Fault::CannotRead;
            error_ = errno;
            // Bytes already gathered by this call are not counted.
            return 0;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}
