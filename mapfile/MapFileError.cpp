/*
 * Builds the map file exceptions, each through the one private constructor, which makes the what()
 * text from kind, number and file name. The kind decides how the number is to be read, so check it
 * first.
 */
#include "mapfile/MapFileError.h"

namespace {

std::string Describe(MapFileError::Kind kind, int number, const std::string& fileName) {
    switch (kind) {
        case MapFileError::Kind::Listed:
            return "map file error " + std::to_string(number) + ": " + fileName;
        case MapFileError::Kind::System:
            return "system error " + std::to_string(number) + ": " + fileName;
        case MapFileError::Kind::NotAFile:
            break;
    }
    return "not a plain file: " + fileName;
}

}  // namespace

// The text a user reads is made where the box is shown; this one is for logs and tests.
MapFileError::MapFileError(Kind kind, int number, FileType type, const std::string& fileName)
    : std::runtime_error(Describe(kind, number, fileName)),
      kind_(kind),
      number_(number),
      type_(type),
      fileName_(fileName) {}

// Other is only a filler here: the type has a meaning for NotAFile alone.
MapFileError::MapFileError(int number, const std::string& fileName)
    : MapFileError(Kind::Listed, number, FileType::Other, fileName) {}

MapFileError MapFileError::System(int error, const std::string& fileName) {
    return MapFileError(Kind::System, error, FileType::Other, fileName);
}

MapFileError MapFileError::NotAFile(FileType type, const std::string& fileName) {
    // The 0 means no number, and the text for this kind shows none.
    return MapFileError(Kind::NotAFile, type == FileType::Folder ? ErrorAccessDenied : 0, type,
                        fileName);
}

MapFileError MapFileError::TooShort(std::size_t bytesFound, const std::string& fileName) {
    MapFileError error(ErrorReadBeyondEnd, fileName);
    // A file of 600 bytes gives number 100 and 600 bytes found; the other ways to build an error
    // leave this at -1.
    error.bytesFound_ = static_cast<long long>(bytesFound);
    return error;
}
