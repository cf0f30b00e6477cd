#pragma once

#include <string>
#include <string_view>

#include "game/core/StageRecords.h"

// The stages' records in a page: the text the desktop keeps in its records file, kept in the
// browser's storage instead, under the same rules (more lives, then less time; every line that
// holds no changed record written back as it was).
class PageRecords {
  public:
    // Takes the records as the storage holds them. Text that holds no record and no comment is
    // refused: it is never written over, and the records live until the page closes.
    void Read(std::string_view stored);
    bool Refused() const { return refused_; }

    // Keeps `record` for `map` when it beats the one kept; returns whether it did.
    bool Offer(const std::string& map, const StageRecord& record);
    // The text to store now, with what another page wrote to the storage since (`stored`) kept.
    std::string TextOver(std::string_view stored) const;

    // "0:42.3 ♥4", or nothing when the stage has no record.
    std::string RecordText(const std::string& map) const;
    std::string TotalTime() const { return FormatStageTime(records_.TotalTenths()); }

  private:
    StageRecords records_;
    bool refused_ = false;
};
