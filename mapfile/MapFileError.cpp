#include "MapFileError.h"

#include <cstring>

std::string MapFileErrorText(int number) {
    switch (number) {
        case ErrorFileNotFound:
            return "File not found";
        case ErrorPathNotFound:
            return "Path not found";
        case ErrorTooManyOpenFiles:
            return "Too many open files";
        case ErrorAccessDenied:
            return "File access denied";
        case ErrorReadBeyondEnd:
            return "Read beyond end of file";
        case ErrorDiskFull:
            return "Disk full";
        default:
            return std::string("I/O error: ") + std::strerror(number);
    }
}

MapFileError::MapFileError(int number, const std::string& fileName)
    : std::runtime_error("I/O error " + std::to_string(number) + ": " + MapFileErrorText(number) +
                         "\n" + fileName),
      number_(number),
      fileName_(fileName) {}
