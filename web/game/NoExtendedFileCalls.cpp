// The calls the file library makes for extended attributes and change watching, which a
// browser's C library declares but does not have: each fails as on a file system without
// them, so a caller takes its own path for that case instead of the page stopping.
#include <sys/inotify.h>
#include <sys/xattr.h>

#include <cerrno>

extern "C" {

int fsetxattr(int, const char*, const void*, size_t, int) {
    errno = ENOTSUP;
    return -1;
}

ssize_t lgetxattr(const char*, const char*, void*, size_t) {
    errno = ENOTSUP;
    return -1;
}

ssize_t llistxattr(const char*, char*, size_t) {
    errno = ENOTSUP;
    return -1;
}

int inotify_init1(int) {
    errno = ENOSYS;
    return -1;
}

int inotify_add_watch(int, const char*, uint32_t) {
    errno = ENOSYS;
    return -1;
}
}
