/*
 * Carries out file operations on bare names inside one folder, in one of two ways fixed at
 * construction. With held_ set, calls go relative to fd_, and path_ only serves to show paths;
 * otherwise each name is joined to path_ and fd_ is not used. The object does not close fd_, so
 * whoever opened the folder must keep it open for as long as this is in use.
 */
#include "mapfile/FolderCalls.h"

#include <fcntl.h>

#include <cerrno>
#include <random>

#include "mapfile/FileCalls.h"

std::string ParentFolder(const std::string& path) {
    // "maps/a.map" gives "maps", "a.map" gives "." and "/a.map" gives "/", where cutting at the
    // slash would leave an empty path.
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string& path) {
    // A path that ends in a slash has an empty last name.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

FolderCalls FolderCalls::OfPath(const std::string& path) {
    return FolderCalls(AT_FDCWD, ParentFolder(path), false);
}

FolderCalls::FolderCalls(int fd, std::string shown) : FolderCalls(fd, std::move(shown), true) {}

std::string FolderCalls::PathOf(const std::string& name) const {
    // The root already ends in a slash; joining as usual would give "//name".
    return path_ == "/" ? "/" + name : path_ + "/" + name;
}

// A folder held open is reached through its descriptor; otherwise through the path calls, the
// ones the map file's tests replace.
int FolderCalls::Open(const std::string& name, int flags, mode_t mode) const {
    const FileCalls& calls = CurrentFileCalls();
    if (held_) return calls.OpenAt(fd_, name.c_str(), flags, mode);
    return calls.Open(PathOf(name).c_str(), flags, mode);
}

int FolderCalls::OpenUnnamed(int flags, mode_t mode) const {
    const FileCalls& calls = CurrentFileCalls();
    // O_TMPFILE takes the folder itself as its path, so "." names the held one. The file has no
    // name until LinkOpenFile gives it one.
    if (held_) return calls.OpenAt(fd_, ".", O_TMPFILE | flags, mode);
    return calls.Open(path_.c_str(), O_TMPFILE | flags, mode);
}

int FolderCalls::MakeTemporary(const std::string& prefix, std::string& name) const {
    if (!held_) {
        // The call fills in the six X's within this buffer, so the chosen name is read back from
        // it, without its folder, as the other methods expect.
        std::string pattern = PathOf(prefix) + "XXXXXX";
        const int fd = CurrentFileCalls().MakeTemporary(pattern.data());
        if (fd >= 0) name = BaseName(pattern);
        return fd;
    }
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = prefix;
        for (int i = 0; i < 6; ++i)
            candidate += letters[random() % (sizeof letters - 1)];
        // O_EXCL makes creation fail when the name exists, so a file already there is never
        // opened; only the owner gets access to the new one.
        const int fd =
            Open(candidate, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0) name = std::move(candidate);
        // Only a taken name is worth another try. Any other error returns at once with its errno,
        // and the caller's name stays untouched.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

int FolderCalls::LinkOpenFile(int fd, const std::string& name) const {
    const FileCalls& calls = CurrentFileCalls();
    if (held_) return calls.LinkOpenFile(fd, fd_, name.c_str());
    return calls.LinkOpenFile(fd, AT_FDCWD, PathOf(name).c_str());
}

int FolderCalls::Rename(const std::string& from, const std::string& to) const {
    const FileCalls& calls = CurrentFileCalls();
    if (held_) return calls.RenameAt(fd_, from.c_str(), fd_, to.c_str());
    return calls.Rename(PathOf(from).c_str(), PathOf(to).c_str());
}

int FolderCalls::Unlink(const std::string& name) const {
    const FileCalls& calls = CurrentFileCalls();
    if (held_) return calls.UnlinkAt(fd_, name.c_str(), 0);
    return calls.Unlink(PathOf(name).c_str());
}

int FolderCalls::LinkStat(const std::string& name, struct stat& info) const {
    const FileCalls& calls = CurrentFileCalls();
    if (held_) return calls.StatAt(fd_, name.c_str(), &info, AT_SYMLINK_NOFOLLOW);
    return calls.LinkStat(PathOf(name).c_str(), &info);
}

DIR* FolderCalls::List() const {
    const FileCalls& calls = CurrentFileCalls();
    return held_ ? calls.ListFolder(fd_) : calls.OpenFolder(path_.c_str());
}

void FolderCalls::Sync() const {
    if (held_)
        CurrentFileCalls().Sync(fd_);
    else
        SyncFolder(path_);
}
