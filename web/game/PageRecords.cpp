/*
 * Keeps the page's records in memory and turns them from and to stored text; the parser's
 * complaints are dropped.
 */
#include "web/game/PageRecords.h"

#include <vector>

void PageRecords::Read(std::string_view stored) {
    std::vector<std::string> complaints;
    records_ = StageRecords::Parse(stored, complaints);
    refused_ = !records_.LooksLikeRecords() || stored.find('\0') != std::string_view::npos;
    // Later offers then start from no records, not from what was parsed.
    if (refused_) records_ = StageRecords();
}

bool PageRecords::Offer(const std::string& map, const StageRecord& record) {
    return records_.Offer(map, record);
}

std::string PageRecords::TextOver(std::string_view stored) const {
    std::vector<std::string> complaints;
    StageRecords merged = StageRecords::Parse(stored, complaints);
    // The stored text is the base; records_ goes into it and stays unchanged itself.
    merged.Merge(records_);
    return merged.Format();
}

std::string PageRecords::RecordText(const std::string& map) const {
    const StageRecord* record = records_.Find(map);
    if (!record) return {};
    return FormatStageTime(record->tenths) + " \u2665" + std::to_string(record->lives);
}
