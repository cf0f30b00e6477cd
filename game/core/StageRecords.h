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
// date, between tabs. Every line is written back where it was and as it was (comments, blank
// lines and lines that are no record alike) unless it holds a record that has changed; a
// stage's first record is added at the end.
class StageRecords {
  public:
    // Nothing when the stage has no record.
    const StageRecord* Find(const std::string& map) const;
    // Keeps `record` when the stage has none or it is better; returns whether it was kept. A
    // time beyond a day is no record.
    bool Offer(const std::string& map, const StageRecord& record);
    // Offers every record of `other`, and adds its other lines that this does not hold.
    void Merge(const StageRecords& other);
    std::int64_t TotalTenths() const;
    // The same records; lines that are no record do not count.
    bool operator==(const StageRecords& other) const { return records_ == other.records_; }

    std::string Format() const;
    // Lines that cannot be used are left out, each told in one line of `complaints`.
    static StageRecords Parse(std::string_view text, std::vector<std::string>& complaints);

    // Whether any line read is a record or a comment: text that has lines and neither is no
    // records file.
    bool LooksLikeRecords() const;

  private:
    // A line as it was read; `map` is set on the line that holds a stage's record.
    struct Line {
        std::string text;
        std::string map;
        StageRecord record;
        bool operator==(const Line&) const = default;
    };

    std::map<std::string, StageRecord> records_;
    std::vector<Line> lines_;
};
