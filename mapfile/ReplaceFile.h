#pragma once

#include <string>
#include <string_view>

// The one way the programs replace a file: the new content is written to a temporary file
// beside the target (mapfile/TemporaryFile.h), synced and renamed over the target's name, and
// the folder is synced, so that a reader or a kill sees the old content or the new, never a
// part. Temporaries that killed writes of the same target left are removed first. Names are
// used byte for byte. Every failure throws FileError and leaves the old file as it was.

// Whose file it is, which decides what becomes of what stands at the name.
enum class FileOwner {
    // The program's own (records, thumbnails, the editor's state copies): 0600, and whatever
    // stands at the name, a link included, is replaced, never written through.
    Program,
    // The user's (maps, demos): a link is followed and its final target written, so the link
    // stays; anything but a plain file is refused, as is a file the user may not write. The
    // new file gets the old one's owner, group, mode and extended attributes (ACLs); where it
    // cannot, or no new file may be made beside it, or the file has other names, the file
    // itself is rewritten in one write. A new file's mode comes from the umask.
    User,
};

void ReplaceFile(const std::string& path, std::string_view bytes, FileOwner owner);

// The program's own file `name` in the folder open as `folder` (shown as `folderPath` in
// errors): nothing outside that folder is ever reached, whatever is renamed meanwhile.
void ReplaceFileIn(int folder, const std::string& folderPath, const std::string& name,
                   std::string_view bytes);

// Whether a write of the user's file at `path` can succeed, checked before the work that
// makes its content (a whole game played into a demo): what stands there is refused as
// ReplaceFile would refuse it, and a new file is made beside it and removed (never through a
// link), unless the file itself may be rewritten. Throws FileError.
void CheckUserFileWritable(const std::string& path);

// The file a write of the user's file at `path` writes: a symbolic link followed to its final
// target. A dangling link names the file to create. Throws FileError (ELOOP for a loop).
std::string FinalTarget(const std::string& path);
