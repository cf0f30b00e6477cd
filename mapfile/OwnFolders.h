#pragma once

#include <sys/types.h>

#include <string>

#include "mapfile/FileDescriptor.h"

// The folders the programs keep their own files in (settings, records, the editor's state),
// made and locked through the file calls.

// Creates the folders of `path` that are missing, each with `mode` (less the umask); those
// that stand are left as they are. False, with errno set and `failed` naming the folder that
// could not be made, when one cannot be.
bool MakeFolders(const std::string& path, mode_t mode, std::string* failed = nullptr);

// The folder open and locked until the descriptor closes, so that the programs' windows read
// and rewrite a file in it one after the other. Not open when the folder cannot be opened:
// the write that follows may still succeed, or fails on its own.
FileDescriptor LockFolder(const std::string& path);
