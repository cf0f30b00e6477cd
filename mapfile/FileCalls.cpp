#include "mapfile/FileCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>

namespace {

const FileCalls systemCalls{
    [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    ::read,
    ::pwrite,
    ::fsync,
    ::close,
    ::rename,
    [](int fd, const char* to) {
        // The open file itself where the kernel lets anyone do so; else through its name under
        // /proc, which needs no privilege.
        if (::linkat(fd, "", AT_FDCWD, to, AT_EMPTY_PATH) == 0) return 0;
        if (errno != ENOENT && errno != EPERM) return -1;
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to, AT_SYMLINK_FOLLOW);
    },
    ::unlink,
    [](const char* path, struct stat* info) { return ::stat(path, info); },
    [](const char* path, struct stat* info) { return ::lstat(path, info); },
    [](int fd, struct stat* info) { return ::fstat(fd, info); },
    ::readlink,
    ::access,
    ::mkstemp,
    ::fchmod,
    ::fchown,
    ::ftruncate,
    ::flock,
    ::opendir,
    ::readdir,
    ::closedir,
    ::geteuid,
    ::getegid,
    ::llistxattr,
    ::lgetxattr,
    [](int fd, const char* name, const void* value, size_t size) {
        return ::fsetxattr(fd, name, value, size, 0);
    },
};

const FileCalls* current = &systemCalls;

}  // namespace

const FileCalls& SystemFileCalls() {
    return systemCalls;
}

const FileCalls& CurrentFileCalls() {
    return *current;
}

mode_t UmaskFileMode() {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
    const FileCalls& calls = CurrentFileCalls();
    const int fd = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    calls.Sync(fd);
    calls.Close(fd);
}

ScopedFileCalls::ScopedFileCalls(const FileCalls& calls) : previous_(current) {
    current = &calls;
}

ScopedFileCalls::~ScopedFileCalls() {
    current = previous_;
}
