#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Bytes in an anonymous in-memory file, reachable by a path for as long as the object lives;
// no name on disk that another process could guess or plant.
class MemoryFile {
  public:
    MemoryFile(const std::uint8_t* data, std::size_t size);
    ~MemoryFile();
    MemoryFile(const MemoryFile&) = delete;
    MemoryFile& operator=(const MemoryFile&) = delete;

    const std::string& Path() const { return path_; }

  private:
    int fd_;
    std::string path_;
};
