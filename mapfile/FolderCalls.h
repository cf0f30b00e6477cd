#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <string>

// The file calls made on names in one folder: the folder a path names, or one held open (so
// that nothing swapped in for it since it was checked is ever written into).
class FolderCalls {
  public:
    // The folder of `path` ("." when it has none).
    static FolderCalls OfPath(const std::string& path);
    // The folder open as `fd`, shown as `shown` in errors.
    FolderCalls(int fd, std::string shown);

    // The folder as a path, and the path of a name in it: for errors and path calls.
    const std::string& Path() const { return path_; }
    std::string PathOf(const std::string& name) const;

    int Open(const std::string& name, int flags, mode_t mode) const;
    // An unnamed file in the folder (O_TMPFILE).
    int OpenUnnamed(int flags, mode_t mode) const;
    // A new file of a unique name that starts with `prefix`; the name is stored in `name`.
    int MakeTemporary(const std::string& prefix, std::string& name) const;
    int LinkOpenFile(int fd, const std::string& name) const;
    int Rename(const std::string& from, const std::string& to) const;
    int Unlink(const std::string& name) const;
    int LinkStat(const std::string& name, struct stat& info) const;
    DIR* List() const;
    void Sync() const;

  private:
    FolderCalls(int fd, std::string path, bool held)
        : fd_(fd), path_(std::move(path)), held_(held) {}

    int fd_;
    std::string path_;
    bool held_;
};

// The folder and the last name of a path.
std::string ParentFolder(const std::string& path);
std::string BaseName(const std::string& path);
