#include "game/core/DemoFile.h"

#include <string_view>
#include <system_error>

#include "mapfile/ReadSmallFile.h"
#include "mapfile/ReplaceFile.h"

Demo ReadDemoFile(const std::string& path) {
    using Kind = DemoError::Kind;
    using Fault = SmallFile::Fault;
    const SmallFile file = ReadSmallFile(path, DemoMaxBytes);
    switch (file.fault) {
        case Fault::None:
            break;
        case Fault::CannotOpen:
        case Fault::CannotRead:
            throw DemoError(Kind::CannotOpen, 0, file.error);
        case Fault::NotAFile:
            throw DemoError(Kind::NotAFile, 0);
        case Fault::TooLarge:
            throw DemoError(Kind::TooLarge, 0, file.size, DemoMaxBytes);
    }
    return DecodeDemo(file.bytes);
}

void WriteDemoFile(const std::string& path, const Demo& demo) {
    const std::vector<std::uint8_t> bytes = EncodeDemo(demo);
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (const int error = ReplaceFile(path, content, "demo", NewFileMode::AsBefore))
        throw std::system_error(error, std::generic_category(), path);
}
