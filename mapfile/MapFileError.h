#pragma once

#include <stdexcept>
#include <string>

#include "mapfile/FileError.h"

// The map file code's own error codes, with their numbers.
inline constexpr int ErrorFileNotFound = 2;
inline constexpr int ErrorPathNotFound = 3;
inline constexpr int ErrorTooManyOpenFiles = 4;
inline constexpr int ErrorAccessDenied = 5;
inline constexpr int ErrorReadBeyondEnd = 100;
inline constexpr int ErrorDiskFull = 101;

// A map file that could not be read or written. Three kinds, so that a message never confuses
// them: a failure with an error code of ours (its number), any other system error (its errno,
// which may equal one of our codes: EIO is 5), and a path that is not a plain file.
class MapFileError : public std::runtime_error {
  public:
    enum class Kind { Listed, System, NotAFile };

    // A failure with an error code of ours.
    MapFileError(int number, const std::string& fileName);
    static MapFileError System(int error, const std::string& fileName);
    // A folder is our access denied (5); any other type has no number.
    static MapFileError NotAFile(FileType type, const std::string& fileName);
    // A file shorter than a map: our 100, with the bytes it held.
    static MapFileError TooShort(std::size_t bytesFound, const std::string& fileName);

    Kind GetKind() const { return kind_; }
    // The table's number, or the errno of a system error.
    int Number() const { return number_; }
    FileType Type() const { return type_; }
    const std::string& FileName() const { return fileName_; }
    // How many bytes a file that was too short held; -1 when unknown.
    long long BytesFound() const { return bytesFound_; }

  private:
    MapFileError(Kind kind, int number, FileType type, const std::string& fileName);

    Kind kind_;
    int number_;
    FileType type_;
    std::string fileName_;
    long long bytesFound_ = -1;
};
