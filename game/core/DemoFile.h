#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/core/DemoFormat.h"
#include "mapfile/PlainFileReader.h"

// Reads a demo from a plain file (no folder, pipe or device; nothing blocks, nothing huge is
// read). Throws DemoError.
Demo ReadDemoFile(const std::string& path);
// Writes beside the target, syncs and renames over it: a reader never sees half a demo.
// Throws FileError, a std::system_error.
void WriteDemoFile(const std::string& path, const Demo& demo);

// A demo file read a block at a time, so that any demo the game accepts is read in the same
// small memory: its start when it opens, then each event checked, then the outcome and the
// file's end. Throws DemoError as ReadDemoFile does, at the first fault in the file's order.
class DemoFileReader {
  public:
    explicit DemoFileReader(const std::string& path);

    // The demo without its events and outcome.
    const Demo& Start() const { return start_; }
    std::uint32_t EventCount() const { return count_; }
    // The next event; false after the last one, once the outcome is read too.
    bool Next(DemoEvent& event);
    // Once Next has said false.
    const DemoOutcome& Outcome() const { return outcome_; }

  private:
    // The next `count` bytes of the file, in place of the block before.
    void Fetch(std::size_t count);

    PlainFileReader file_;
    Demo start_;
    std::uint32_t count_ = 0, next_ = 0, before_ = 0;
    std::uint64_t offset_ = DemoHeaderBytes;  // of the block in the file
    std::vector<std::uint8_t> block_;
    std::size_t used_ = 0;  // of the block, handed out
    DemoOutcome outcome_;
    bool ended_ = false;
};
