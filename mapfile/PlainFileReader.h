#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "mapfile/FileDescriptor.h"
#include "mapfile/ReadSmallFile.h"

// A plain file read a block at a time, for files too large to hold whole: opened without
// waiting and refused when it is no plain file or holds more than `maxBytes`, as
// ReadSmallFile refuses it. Every call goes through the file calls.
class PlainFileReader {
  public:
    PlainFileReader(const std::string& path, std::uint64_t maxBytes);

    // What kept the file from being read, with the errno; None while it reads.
    SmallFile::Fault Fault() const { return fault_; }
    int Error() const { return error_; }
    // The size the file said it had when it was opened.
    std::uint64_t Size() const { return size_; }

    // Up to `count` bytes into `buffer`, fewer only at the end of the file: the number read.
    // Zero, with Fault() CannotRead, when the system could not read.
    std::size_t Read(std::uint8_t* buffer, std::size_t count);

  private:
    FileDescriptor fd_;
    SmallFile::Fault fault_ = SmallFile::Fault::None;
    int error_ = 0;
    std::uint64_t size_ = 0;
};
