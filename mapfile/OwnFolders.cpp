/*
 * Makes a path's missing folders from the outermost inward, and locks a folder through a
 * descriptor of its own.
 */
#include "mapfile/OwnFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>

#include "mapfile/FileCalls.h"

bool MakeFolders(const std::string& path, mode_t mode, std::string* failed) {
    const FileCalls& calls = CurrentFileCalls();
    struct stat info {};
    if (calls.Stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return true;
    // Searching from index 1 skips a leading slash: "/a/b" tries "/a", then "/a/b", where npos
    // makes substr take the whole path.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (calls.MakeFolder(part.c_str(), mode) != 0 && errno != EEXIST) {
            if (failed) *failed = part;
            return false;
        }
        if (slash == std::string::npos) return true;
    }
}

FileDescriptor LockFolder(const std::string& path) {
    const FileCalls& calls = CurrentFileCalls();
    FileDescriptor folder(calls.Open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    // Without LOCK_NB this waits for another holder.
    if (folder.IsOpen()) calls.Lock(folder.Get(), LOCK_EX);
    return folder;
}
