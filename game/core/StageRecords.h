#pragma once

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

// "m:ss.t", as a player reads a time.
std::string FormatStageTime(int tenths);

// The records of every stage finished, by its map's file name. As a file, a line a stage:
// the map's file name, the seconds to a tenth, the lives left and the date, between tabs.
class StageRecords {
  public:
    // Nothing when the stage has no record.
    const StageRecord* Find(const std::string& map) const;
    // Keeps `record` when the stage has none or it is better; returns whether it was kept.
    bool Offer(const std::string& map, const StageRecord& record);
    int TotalTenths() const;
    bool operator==(const StageRecords&) const = default;

    std::string Format() const;
    // Lines that cannot be used are left out, each told in one line of `complaints`.
    static StageRecords Parse(std::string_view text, std::vector<std::string>& complaints);

  private:
    std::map<std::string, StageRecord> records_;
};
