#pragma once

#include <string>
#include <system_error>

// What a path names when it is not a plain file.
enum class FileType { Folder, NamedPipe, CharacterDevice, BlockDevice, Socket, Other };

FileType TypeOfMode(unsigned mode);

// The step of reading or writing a file that failed.
enum class FileStep {
    Open,
    Check,  // the path names no plain file (Type() says what), or one the user may not write
    Read,
    Write,
    Sync,
    Close,
    Rename,
    Remove,
    Lock,
    Keep,  // the owner, the mode or the attributes could not be given to the new file
};

// A file that could not be read or written: the step, the errno and the path the failing call
// was given. The text a user reads is made where it is shown; what() is for logs and tests.
class FileError : public std::system_error {
  public:
    FileError(FileStep step, int error, const std::string& path);
    // The path names something that is no plain file.
    static FileError NotAFile(FileType type, const std::string& path);

    FileStep Step() const { return step_; }
    int Error() const { return code().value(); }
    const std::string& Path() const { return path_; }
    bool IsNotAFile() const { return notAFile_; }
    FileType Type() const { return type_; }

  private:
    FileStep step_;
    std::string path_;
    bool notAFile_ = false;
    FileType type_ = FileType::Other;
};

// Throws FileError(step, errno, path).
[[noreturn]] void ThrowFileError(FileStep step, const std::string& path);
