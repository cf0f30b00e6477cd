#pragma once

#include <stdexcept>
#include <string>

// Error numbers a map file operation reports; any other number is the system's errno.
inline constexpr int ErrorFileNotFound = 2;
inline constexpr int ErrorPathNotFound = 3;
inline constexpr int ErrorTooManyOpenFiles = 4;
inline constexpr int ErrorAccessDenied = 5;
inline constexpr int ErrorReadBeyondEnd = 100;
inline constexpr int ErrorDiskFull = 101;

class MapFileError : public std::runtime_error {
  public:
    MapFileError(int number, const std::string& fileName);

    int Number() const { return number_; }
    const std::string& FileName() const { return fileName_; }

  private:
    int number_;
    std::string fileName_;
};
