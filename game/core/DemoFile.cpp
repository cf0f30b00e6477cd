/*
 * Loads a demo whole with ReadDemoFile or event by event with DemoFileReader, which keeps one
 * block in memory, and saves one with WriteDemoFile. The reader's constructor decodes the header;
 * Next then hands out events from the block and calls Fetch when it is used up. Faults met while
 * reading become DemoErrors through ThrowIfFault.
 */
#include "game/core/DemoFile.h"

#include <algorithm>
#include <string_view>

#include "mapfile/ReadSmallFile.h"
#include "mapfile/ReplaceFile.h"

namespace {

using Kind = DemoError::Kind;

// What kept a file from being read, as a demo's fault.
void ThrowIfFault(SmallFile::Fault fault, int error, std::uint64_t size) {
    using Fault = SmallFile::Fault;
    switch (fault) {
        case Fault::None:
            return;
        case Fault::CannotOpen:
        case Fault::CannotRead:
            throw DemoError(Kind::CannotOpen, 0, error);
        case Fault::NotAFile:
            throw DemoError(Kind::NotAFile, 0);
        case Fault::TooLarge:
            throw DemoError(Kind::TooLarge, 0, static_cast<std::int64_t>(size), DemoMaxBytes);
    }
}

// A block of events at a time: 64 KiB.
constexpr std::uint32_t EventsABlock = 4096;

}  // namespace

Demo ReadDemoFile(const std::string& path) {
    const SmallFile file = ReadSmallFile(path, DemoMaxBytes);
    ThrowIfFault(file.fault, file.error, file.size);
    return DecodeDemo(file.bytes);
}

DemoFileReader::DemoFileReader(const std::string& path) : file_(path, DemoMaxBytes) {
    ThrowIfFault(file_.Fault(), file_.Error(), file_.Size());
    std::vector<std::uint8_t> start(std::min<std::uint64_t>(file_.Size(), DemoHeaderBytes));
    const std::size_t got = file_.Read(start.data(), start.size());
    ThrowIfFault(file_.Fault(), file_.Error(), file_.Size());
    // A file cut since it was opened is told by the bytes it still has.
    start_ = DecodeDemoStart(start.data(), got < start.size() ? got : file_.Size(), count_);
}

void DemoFileReader::Fetch(std::size_t count) {
    // offset_ is the file position of the block's first byte, so it moves on by the old block's
    // size before the resize.
    offset_ += block_.size();
    block_.resize(count);
    used_ = 0;
    const std::size_t got = file_.Read(block_.data(), count);
    ThrowIfFault(file_.Fault(), file_.Error(), file_.Size());
    const std::uint64_t expected =
        DemoHeaderBytes + std::uint64_t{count_} * DemoEventBytes + DemoOutcomeBytes;
    if (got < count) throw DemoError(Kind::Truncated, offset_ + got, offset_ + got, expected);
}

// After the last event, the next call reads the outcome and checks that the file ends there, so
// outcome_ is filled only once Next has returned false.
bool DemoFileReader::Next(DemoEvent& event) {
    if (next_ == count_) {
        if (ended_) return false;
        Fetch(DemoOutcomeBytes);
        outcome_ = DecodeDemoOutcome(block_.data(), offset_, count_);
        const std::uint64_t end = offset_ + DemoOutcomeBytes;
        std::uint8_t more = 0;
        // The file may have grown since it was opened, so the size reported is at least one past
        // the end.
        if (file_.Read(&more, 1) != 0)
            throw DemoError(Kind::TrailingBytes, end, std::max(file_.Size(), end + 1), end);
        ThrowIfFault(file_.Fault(), file_.Error(), file_.Size());
        ended_ = true;
        return false;
    }
    // With 5000 events the fetches take 4096 and then 904; blocks hold whole events, so none
    // straddles two.
    if (used_ == block_.size())
        Fetch(std::size_t{std::min(count_ - next_, EventsABlock)} * DemoEventBytes);
    event = DecodeDemoEvent(block_.data() + used_, offset_ + used_, next_, before_);
    used_ += DemoEventBytes;
    before_ = event.milliseconds;
    ++next_;
    return true;
}

void WriteDemoFile(const std::string& path, const Demo& demo) {
    // Encoding comes first, so if it throws, the file at path has not been touched.
    const std::vector<std::uint8_t> bytes = EncodeDemo(demo);
    const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ReplaceFile(path, content, FileOwner::User);
}
