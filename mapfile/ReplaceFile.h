#pragma once

#include <string>
#include <string_view>

// Replaces the file at `path` with `bytes`: written to a new file ".STEM.XXXXXX" beside it,
// synced, then renamed over the name, so that a reader sees the old content or the new, and
// whatever stood at the name (a link included) is replaced, never written through. The name
// is used byte for byte, and the folder is synced so that the new name survives a power cut.
// Returns 0, or the errno of the failure (nothing is then left behind).
enum class NewFileMode {
    Private,   // 0600: the program's own files
    AsBefore,  // the old file's mode, or what the umask gives a new file: the user's files
};
int ReplaceFile(const std::string& path, std::string_view bytes, const std::string& stem,
                NewFileMode mode = NewFileMode::Private);
