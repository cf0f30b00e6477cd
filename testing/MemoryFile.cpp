/*
 * Copies the given bytes into an anonymous file and offers it by a path through the open
 * descriptor.
 */
#include "testing/MemoryFile.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

MemoryFile::MemoryFile(const std::uint8_t* data, std::size_t size)
    : fd_(::memfd_create("maze-input", MFD_CLOEXEC)) {
    if (fd_ < 0) throw std::runtime_error("memfd_create failed");
    std::size_t done = 0;
    while (done < size) {
        // A write may take fewer bytes than asked, so the next continues after them.
        const ssize_t wrote = ::write(fd_, data + done, size - done);
        if (wrote <= 0) throw std::runtime_error("cannot fill a memory file");
        done += static_cast<std::size_t>(wrote);
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

MemoryFile::~MemoryFile() {
    ::close(fd_);
}
