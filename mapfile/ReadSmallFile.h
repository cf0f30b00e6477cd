#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The whole of a small file that must be a plain one: opened without waiting (a pipe or a
// device at the name would otherwise hold the program), refused when it is no plain file or
// holds more than `maxBytes`, whatever its size said when it was opened.
struct SmallFile {
    enum class Fault {
        None,
        CannotOpen,  // error: the errno; ENOENT when there is nothing at the name
        NotAFile,    // a folder, a pipe, a device
        TooLarge,    // size: the bytes found
        CannotRead,  // error: the errno
    };
    Fault fault = Fault::None;
    int error = 0;
    std::uint64_t size = 0;
    std::vector<std::uint8_t> bytes;
};

SmallFile ReadSmallFile(const std::string& path, std::uint64_t maxBytes);
