/*
 * Turns a failed file step into an exception; ThrowFileError reads errno, so it must run before
 * another call changes it.
 */
#include "mapfile/FileError.h"

#include <sys/stat.h>

#include <cerrno>

FileType TypeOfMode(unsigned mode) {
    // A plain file or a symbolic link matches none of these tests and comes out as Other.
    if (S_ISDIR(mode)) return FileType::Folder;
    if (S_ISFIFO(mode)) return FileType::NamedPipe;
    if (S_ISCHR(mode)) return FileType::CharacterDevice;
    if (S_ISBLK(mode)) return FileType::BlockDevice;
    if (S_ISSOCK(mode)) return FileType::Socket;
    return FileType::Other;
}

FileError::FileError(FileStep step, int error, const std::string& path)
    : std::system_error(error, std::generic_category(), path), step_(step), path_(path) {}

FileError FileError::NotAFile(FileType type, const std::string& path) {
    // No call failed here, so EINVAL fills the error number.
    FileError error(FileStep::Check, EINVAL, path);
    error.notAFile_ = true;
    error.type_ = type;
    return error;
}

void ThrowFileError(FileStep step, const std::string& path) {
    throw FileError(step, errno, path);
}
