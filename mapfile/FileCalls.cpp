/*
 * Holds the table of real system calls and the pointer to the table in use. Callers go through
 * CurrentFileCalls, so a ScopedFileCalls can redirect them for its lifetime. The pointer is one
 * plain global for the whole process, and not synchronised between threads.
 */
#include "mapfile/FileCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>

#include "mapfile/FileDescriptor.h"

namespace {

// Filled by position, so the entries must keep the order of the fields in FileCalls; two
// neighbours of the same type, such as unlink and rmdir style calls, could be swapped without the
// compiler noticing.
const FileCalls systemCalls{
    [](const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); },
    [](int folder, const char* name, int flags, mode_t mode) {
        return ::openat(folder, name, flags, mode);
    },
    ::read,
    ::pwrite,
    ::fsync,
    ::close,
    ::rename,
    ::renameat,
    [](int fd, int folder, const char* to) {
        // The open file itself where the kernel lets anyone do so; else through its name under
        // /proc, which needs no privilege.
        if (::linkat(fd, "", folder, to, AT_EMPTY_PATH) == 0) return 0;
        // Only these two errors lead to the second way; any other, such as EEXIST for a name
        // already taken, is returned with errno as it is.
        if (errno != ENOENT && errno != EPERM) return -1;
        const std::string self = "/proc/self/fd/" + std::to_string(fd);
        // For descriptor 7 the path is /proc/self/fd/7, a symbolic link; AT_SYMLINK_FOLLOW makes
        // the new name point to the open file, not to that link.
        return ::linkat(AT_FDCWD, self.c_str(), folder, to, AT_SYMLINK_FOLLOW);
    },
    ::unlink,
    ::unlinkat,
    [](const char* path, struct stat* info) { return ::stat(path, info); },
    [](const char* path, struct stat* info) { return ::lstat(path, info); },
    [](int fd, struct stat* info) { return ::fstat(fd, info); },
    [](int folder, const char* name, struct stat* info, int flags) {
        return ::fstatat(folder, name, info, flags);
    },
    ::readlink,
    ::access,
    ::mkstemp,
    ::fchmod,
    ::fchown,
    ::ftruncate,
    ::flock,
    ::opendir,
    [](int folder) -> DIR* {
        // Opened anew because closedir closes the stream's descriptor, while the caller's `folder`
        // must stay open.
        const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (listed < 0) return nullptr;
        DIR* entries = ::fdopendir(listed);
        // fdopendir takes over the descriptor only when it succeeds.
        if (!entries) ::close(listed);
        return entries;
    },
    ::mkdir,
    ::mkdtemp,
    ::rmdir,
    ::readdir,
    ::closedir,
    ::geteuid,
    ::getegid,
    ::llistxattr,
    ::lgetxattr,
    [](int fd, const char* name, const void* value, size_t size) {
        // Flags of 0 create the attribute or replace one already there.
        return ::fsetxattr(fd, name, value, size, 0);
    },
    ::inotify_init1,
    ::inotify_add_watch,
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
    // umask tells the old mask only while setting a new one, so it is put back at once. A mask of
    // 027 gives 0640.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::string& folder) {
    const FileCalls& calls = CurrentFileCalls();
    const FileDescriptor fd(calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    if (fd.IsOpen()) calls.Sync(fd.Get());
}

ScopedFileCalls::ScopedFileCalls(const FileCalls& calls) : previous_(current) {
    // Only the address is kept, so `calls` must outlive this object. Nested objects must end in
    // reverse order, as each restores the table it found.
    current = &calls;
}

ScopedFileCalls::~ScopedFileCalls() {
    current = previous_;
}
