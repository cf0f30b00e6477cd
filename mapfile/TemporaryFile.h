#pragma once

#include <string>
#include <string_view>

#include "mapfile/FileDescriptor.h"
#include "mapfile/FolderCalls.h"

// The new content's file beside a target, locked while it is written so that no other write
// takes it for left over. Where the file system can, it has no name until it is complete, so a
// kill leaves nothing; elsewhere it is ".NAME.XXXXXX". Removed unless committed.
class TemporaryFile {
  public:
    // Throws FileError (FileStep::Open) when no file can be made beside `targetName`.
    TemporaryFile(const FolderCalls& folder, const std::string& targetName);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Get() const { return file_.Get(); }
    // The whole of `bytes` from the file's start. Throws FileError.
    void Write(std::string_view bytes) const;
    // Syncs it and renames it over the target; false (errno set) when the rename failed.
    // Throws FileError for any other failure.
    bool CommitOver();

  private:
    void Name();

    const FolderCalls& folder_;
    std::string target_;
    FileDescriptor file_;
    std::string name_;  // empty while it has none
};

// Writes the whole of `bytes` at `fd`'s start, retried where the system wrote less; a write
// that makes no progress is a full disk. Throws FileError naming `path`.
void WriteWholeFile(int fd, std::string_view bytes, const std::string& path);

// Temporary files that writes of `targetName` left when they were killed: plain files of the
// temporaries' names that no write holds any more. Never follows a link.
void RemoveLeftOverTemporaries(const FolderCalls& folder, const std::string& targetName);
