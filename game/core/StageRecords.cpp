/*
 * Keeps the best result for each map and turns the collection to and from text. Parse keeps every
 * line in lines_ and offers the valid records to records_; Format walks lines_ again and rewrites
 * a stage's first line only if records_ now holds something else. Parse and Merge both go through
 * Offer, so its limits hold for everything in records_. Every line with a map name must have an
 * entry in records_, because Format looks it up without a check.
 */
#include "game/core/StageRecords.h"

#include <algorithm>
#include <charconv>

#include "game/core/GameState.h"

namespace {

// A number of plain digits, nothing else.
bool ReadNumber(std::string_view text, int& value) {
    // Nine digits at most (999999999) fit an int. The test of the first character refuses a minus
    // sign, which from_chars would accept.
    if (text.empty() || text.size() > 9 || text[0] < '0' || text[0] > '9') return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "42.3": seconds and one tenth, no more than a day.
bool ReadSeconds(std::string_view text, int& tenths) {
    const auto dot = text.find('.');
    int seconds = 0, tenth = 0;
    // Exactly one character may follow the dot: in "42.3" the dot is at 2 and the size is 4. The
    // limit on seconds also keeps the product below from overflowing.
    if (dot == std::string_view::npos || dot + 2 != text.size() ||
        !ReadNumber(text.substr(0, dot), seconds) || !ReadNumber(text.substr(dot + 1), tenth) ||
        seconds > MaxRecordTenths / 10)
        return false;
    tenths = seconds * 10 + tenth;
    // Needed for the last tenth: 86400.1 passes the limit on seconds but makes 864001, one over a
    // day.
    return tenths <= MaxRecordTenths;
}

bool IsDate(std::string_view text) {
    // The size is tested first, so the fixed positions that follow exist.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

constexpr std::string_view Header = "# mazegame stage records: map, seconds, lives left, date";

std::string RecordLine(const std::string& map, const StageRecord& record) {
    return map + '\t' + std::to_string(record.tenths / 10) + '.' +
           std::to_string(record.tenths % 10) + '\t' + std::to_string(record.lives) + '\t' +
           record.date;
}

bool IsMapName(std::string_view name) {
    // A tab or line break inside a name would split its line when it is read back.
    return !name.empty() && name.find_first_of("\t\n\r/") == std::string_view::npos;
}

std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const auto tab = line.find('\t', start);
        // At the last field tab is npos, and substr cuts the oversized length at the line's end.
        // Two tabs in a row give an empty field, so the count of fields shows a missing value.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

}  // namespace

bool IsBetter(const StageRecord& candidate, const StageRecord& kept) {
    if (candidate.lives != kept.lives) return candidate.lives > kept.lives;
    // Strictly less, so an equal result leaves the kept record and its date alone.
    return candidate.tenths < kept.tenths;
}

std::string FormatStageTime(std::int64_t tenths) {
    if (tenths < 0) tenths = 0;
    const std::int64_t seconds = tenths / 10;
    std::string text = std::to_string(seconds / 60) + ":";
    // Pads the seconds: 654 tenths are 65 seconds, shown as "1:05.4".
    if (seconds % 60 < 10) text += '0';
    return text + std::to_string(seconds % 60) + "." + std::to_string(tenths % 10);
}

const StageRecord* StageRecords::Find(const std::string& map) const {
    const auto found = records_.find(map);
    // Points into records_, so a better record offered later changes what the caller sees through
    // it.
    return found == records_.end() ? nullptr : &found->second;
}

bool StageRecords::Offer(const std::string& map, const StageRecord& record) {
    if (!IsMapName(map) || record.tenths < 0 || record.tenths > MaxRecordTenths) return false;
    // Inserts only when the map has no record; otherwise place is the kept one, still unchanged.
    const auto [place, isNew] = records_.try_emplace(map, record);
    if (isNew) return true;
    if (!IsBetter(record, place->second)) return false;
    place->second = record;
    return true;
}

void StageRecords::Merge(const StageRecords& other) {
    for (const auto& [map, record] : other.records_)
        Offer(map, record);
    for (const Line& line : other.lines_) {
        if (!line.map.empty()) continue;  // its record is offered above
        const auto same = [&line](const Line& mine) { return mine.text == line.text; };
        // Compared with the growing list, so merging the same records twice adds no line again.
        if (std::none_of(lines_.begin(), lines_.end(), same)) lines_.push_back(line);
    }
}

std::int64_t StageRecords::TotalTenths() const {
    std::int64_t total = 0;
    for (const auto& [map, record] : records_)
        total += record.tenths;
    return total;
}

std::string StageRecords::Format() const {
    std::string text;
    const auto header = [](const Line& line) { return line.text == Header; };
    if (std::none_of(lines_.begin(), lines_.end(), header)) text += std::string(Header) + '\n';
    std::map<std::string, bool> written;
    for (const Line& line : lines_) {
        // The first line of a stage holds its record; it changes only when the record did.
        if (!line.map.empty() && !written[line.map]) {
            written[line.map] = true;
            const StageRecord& record = records_.at(line.map);
            // A line whose record still stands keeps its own spelling, such as "042.3". If a stage
            // has two lines, 50.0 then 42.3 with equal lives, the first is rewritten to 42.3 and
            // the second stays as read.
            text += (record == line.record ? line.text : RecordLine(line.map, record)) + '\n';
            continue;
        }
        text += line.text + '\n';
    }
    // What is left was offered without a line of its own.
    for (const auto& [map, record] : records_)
        if (!written.contains(map)) text += RecordLine(map, record) + '\n';
    return text;
}

bool StageRecords::LooksLikeRecords() const {
    const auto used = [](const Line& line) {
        return !line.map.empty() || line.text.starts_with('#');
    };
    // True for no lines at all, so an empty text counts as a records file. A line that Parse
    // refused has no map name and does not count as used.
    return std::all_of(lines_.begin(), lines_.end(),
                       [](const Line& line) { return line.text.empty(); }) ||
           std::any_of(lines_.begin(), lines_.end(), used);
}

StageRecords StageRecords::Parse(std::string_view text, std::vector<std::string>& complaints) {
    StageRecords records;
    int number = 0;
    for (std::size_t start = 0; start < text.size();) {
        // The minimum turns npos into the text's size, so a last line without a line break is read
        // too.
        const auto end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        // Stored before it is judged, so that Format can write back refused lines as well.
        records.lines_.push_back({std::string(line), {}, {}});
        if (line.empty() || line[0] == '#') continue;
        const auto fields = Fields(line);
        StageRecord record;
        if (fields.size() != 4 || !IsMapName(fields[0]) || !ReadSeconds(fields[1], record.tenths) ||
            !ReadNumber(fields[2], record.lives) || record.lives < 1 || record.lives > MaxLives ||
            !IsDate(fields[3])) {
            complaints.push_back("line " + std::to_string(number) + " ignored: not a record");
            continue;
        }
        record.date = fields[3];
        const std::string map(fields[0]);
        records.Offer(map, record);
        records.lines_.back().map = map;
        // The line keeps its own record even when Offer preferred another; Format compares the
        // two.
        records.lines_.back().record = record;
    }
    return records;
}
