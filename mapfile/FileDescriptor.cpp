/*
 * Gives a descriptor a single owner: moves, assignment and closing all go through Release, which
 * leaves -1 behind, so a moved-from object has nothing to close.
 */
#include "mapfile/FileDescriptor.h"

#include <cerrno>
#include <utility>

#include "mapfile/FileCalls.h"

FileDescriptor::~FileDescriptor() {
    Close();
}

FileDescriptor::FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.Release()) {}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

int FileDescriptor::Release() {
    return std::exchange(fd_, -1);
}

int FileDescriptor::Close() {
    if (fd_ < 0) return 0;
    const int saved = errno;
    // Release empties fd_ before the call, so a failed close is not tried again.
    const int result = CurrentFileCalls().Close(Release()) == 0 ? 0 : errno;
    errno = saved;
    return result;
}
