#include "mapfile/MapFileError.h"

// The text a user reads is made where the box is shown; this one is for logs and tests.
MapFileError::MapFileError(int number, const std::string& fileName)
    : std::runtime_error("map file error " + std::to_string(number) + ": " + fileName),
      number_(number),
      fileName_(fileName) {}
