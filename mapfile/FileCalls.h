#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

// The system calls the map file code makes, behind one table, so that tests can make them
// fail in ways that a root user never meets (access denied, a full disk, a hardware error).
struct FileCalls {
    int (*Open)(const char* path, int flags, mode_t mode);
    // Opens `name` in the folder open as `folder` (or AT_FDCWD).
    int (*OpenAt)(int folder, const char* name, int flags, mode_t mode);
    ssize_t (*Read)(int fd, void* buffer, size_t count);
    ssize_t (*WriteAt)(int fd, const void* buffer, size_t count, off_t offset);
    int (*Sync)(int fd);
    int (*Close)(int fd);
    int (*Rename)(const char* from, const char* to);
    int (*RenameAt)(int fromFolder, const char* from, int toFolder, const char* to);
    // Gives the unnamed file open as `fd` the name `to` in `folder` (or AT_FDCWD).
    int (*LinkOpenFile)(int fd, int folder, const char* to);
    int (*Unlink)(const char* path);
    // flags: 0, or AT_REMOVEDIR for an empty folder.
    int (*UnlinkAt)(int folder, const char* name, int flags);
    int (*Stat)(const char* path, struct stat* info);
    int (*LinkStat)(const char* path, struct stat* info);
    int (*FileStat)(int fd, struct stat* info);
    int (*StatAt)(int folder, const char* name, struct stat* info, int flags);
    ssize_t (*ReadLink)(const char* path, char* buffer, size_t size);
    int (*Access)(const char* path, int mode);
    int (*MakeTemporary)(char* pathTemplate);
    int (*ChangeMode)(int fd, mode_t mode);
    int (*ChangeOwner)(int fd, uid_t owner, gid_t group);
    int (*Truncate)(int fd, off_t length);
    int (*Lock)(int fd, int operation);
    DIR* (*OpenFolder)(const char* path);
    // Lists the folder open as `folder`, which stays open.
    DIR* (*ListFolder)(int folder);
    int (*MakeFolder)(const char* path, mode_t mode);
    char* (*MakeTemporaryFolder)(char* pathTemplate);
    int (*RemoveFolder)(const char* path);
    dirent* (*ReadFolder)(DIR* folder);
    int (*CloseFolder)(DIR* folder);
    uid_t (*EffectiveUser)();
    gid_t (*EffectiveGroup)();
    // The extended attributes (ACLs among them) of the file at a path, never through a link.
    ssize_t (*ListAttributes)(const char* path, char* names, size_t size);
    ssize_t (*GetAttribute)(const char* path, const char* name, void* value, size_t size);
    int (*SetAttribute)(int fd, const char* name, const void* value, size_t size);
    // A descriptor that reports changes in watched folders (inotify), and a folder watched.
    int (*OpenChangeEvents)(int flags);
    int (*WatchFolder)(int events, const char* path, uint32_t mask);
};

const FileCalls& SystemFileCalls();

// The mode a new file of the user's gets: 0666 less the umask.
mode_t UmaskFileMode();

// The folder's entries (a file just renamed into it) reach the disk too. A folder that cannot
// be synced (some file systems refuse) still holds its files, so this reports nothing.
void SyncFolder(const std::string& folder);

// The table in use; the system's unless a test replaced it.
const FileCalls& CurrentFileCalls();

// Replaces the table for the lifetime of the object.
class ScopedFileCalls {
  public:
    explicit ScopedFileCalls(const FileCalls& calls);
    ~ScopedFileCalls();
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

  private:
    const FileCalls* previous_;
};
