#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A stage's best result: the time from its start to its finish in tenths of a second, counted
// in the game's own ticks (a pause counts nothing), the lives left, and the day it was made.
struct StageRecord {
    int tenths = 0;
    int lives = 0;
    std::string date;  // YYYY-MM-DD
    bool operator==(const StageRecord&) const = default;
};

// More lives left is better; with as many, less time.
bool IsBetter(const StageRecord& candidate, const StageRecord& kept);

// The longest time a record may hold: a day.
inline constexpr int MaxRecordTenths = 24 * 60 * 60 * 10;

// "m:ss.t", as a player reads a time.
std::string FormatStageTime(std::int64_t tenths);

// The records of every stage finished, by its map's file name. As a file, a line a stage:
// the map's file name, the seconds to a tenth (at most a day), the lives left (1 to 5) and the
// date, between tabs. A line that is no record is kept as it is and written back unchanged.
class StageRecords {
  public:
    // Nothing when the stage has no record.
    const StageRecord* Find(const std::string& map) const;
    // Keeps `record` when the stage has none or it is better; returns whether it was kept. A
    // time beyond a day is no record.
    bool Offer(const std::string& map, const StageRecord& record);
    // Offers every record of `other`, and keeps its lines that are no record.
    void Merge(const StageRecords& other);
    std::int64_t TotalTenths() const;
    // The same records; lines that are no record do not count.
    bool operator==(const StageRecords& other) const { return records_ == other.records_; }

    std::string Format() const;
    // Lines that cannot be used are left out, each told in one line of `complaints`.
    static StageRecords Parse(std::string_view text, std::vector<std::string>& complaints);

  private:
    std::map<std::string, StageRecord> records_;
    std::vector<std::string> otherLines_;  // lines that are no record, as they were
};
