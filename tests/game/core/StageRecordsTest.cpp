// Stage records: the better result stays, the file reads back what it wrote, and lines that are
// no record are told and left out.
#include <gtest/gtest.h>

#include "game/core/StageRecords.h"

TEST(StageRecords, TheBetterResultStays) {
    const StageRecord kept{423, 3, "2026-12-01"};
    struct Case {
        const char* name;
        StageRecord offered;
        bool replaces;
    };
    const Case cases[] = {
        {"more lives, slower", {900, 4, "2026-12-02"}, true},
        {"as many lives, faster", {422, 3, "2026-12-02"}, true},
        {"as many lives, as fast", {423, 3, "2026-12-02"}, false},
        {"as many lives, slower", {424, 3, "2026-12-02"}, false},
        {"fewer lives, faster", {10, 2, "2026-12-02"}, false},
    };
    for (const Case& c : cases) {
        StageRecords records;
        EXPECT_TRUE(records.Offer("a.wad", kept)) << c.name;  // the first is always kept
        EXPECT_EQ(records.Offer("a.wad", c.offered), c.replaces) << c.name;
        EXPECT_EQ(*records.Find("a.wad"), c.replaces ? c.offered : kept) << c.name;
        EXPECT_EQ(records.Find("b.wad"), nullptr);
    }
}

TEST(StageRecords, TimesReadAsAPlayerReadsThem) {
    EXPECT_EQ(FormatStageTime(0), "0:00.0");
    EXPECT_EQ(FormatStageTime(423), "0:42.3");
    EXPECT_EQ(FormatStageTime(6005), "10:00.5");
}

TEST(StageRecords, TheFileReadsBackAndRefusesWhatIsNoRecord) {
    StageRecords records;
    records.Offer("01-first-steps.wad", {423, 4, "2026-12-16"});
    records.Offer("caf\xe9 hall.wad", {12345, 1, "2026-01-02"});
    std::vector<std::string> complaints;
    EXPECT_EQ(StageRecords::Parse(records.Format(), complaints), records);
    EXPECT_TRUE(complaints.empty());
    EXPECT_EQ(records.TotalTenths(), 423 + 12345);

    const std::string text =
        "01-first-steps.wad\t42.3\t4\t2026-12-16\n"
        "# a remark\n"
        "\n"
        "b.wad\t42\t4\t2026-12-16\n"             // no tenth
        "c.wad\t42.3\t9\t2026-12-16\n"           // more lives than a game has
        "d.wad\t42.3\t0\t2026-12-16\n"           // no finish without a life
        "e.wad\t-4.3\t4\t2026-12-16\n"           // a time before the start
        "f.wad\t42.3\t4\t16.12.2026\n"           // not a date
        "g.wad\t42.3\t4\t2026-12-16\textra\n"    // a field too many
        "\t42.3\t4\t2026-12-16\n"                // no map
        "h.wad\t99999999999.9\t4\t2026-12-16\n"  // too long to be a time
        "\x01\xff\xfe binary junk\n"
        "01-first-steps.wad\t50.0\t4\t2026-12-17";  // worse: the better one stays
    const StageRecords read = StageRecords::Parse(text, complaints);
    EXPECT_EQ(complaints.size(), 9u);
    ASSERT_NE(read.Find("01-first-steps.wad"), nullptr);
    EXPECT_EQ(*read.Find("01-first-steps.wad"), (StageRecord{423, 4, "2026-12-16"}));
    EXPECT_EQ(read.TotalTenths(), 423);
    EXPECT_EQ(complaints[0], "line 4 ignored: not a record");
}
