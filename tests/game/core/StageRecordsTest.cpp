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

// Times beyond a day and numbers that would overflow are no record: the line is told, kept in
// the file as it was, and never read back in another form; a day itself is a record.
TEST(StageRecords, OutOfBoundsLinesAreToldAndKeptAsTheyAre) {
    struct Case {
        const char* line;
        bool record;
    };
    const Case cases[] = {
        {"a.wad\t86400.0\t5\t2026-12-17", true},       // a day
        {"a.wad\t86400.1\t5\t2026-12-17", false},      // more than a day
        {"a.wad\t214748364.8\t5\t2026-12-17", false},  // tenths past the int's range
        {"a.wad\t999999999.9\t5\t2026-12-17", false},
        {"a.wad\t0.0\t5\t2026-12-17", true},
        {"a.wad\t1.0\t6\t2026-12-17", false},  // more lives than a game has
        {"a.wad\t1.0\t-1\t2026-12-17", false},
        {"a.wad\t1.0\t4\t2026-12-17\r", false},  // kept with its carriage return
        {"\x01\xff binary\tjunk", false},
    };
    for (const Case& c : cases) {
        std::vector<std::string> complaints;
        StageRecords read = StageRecords::Parse(std::string(c.line) + "\n", complaints);
        EXPECT_EQ(read.Find("a.wad") != nullptr, c.record) << c.line;
        EXPECT_EQ(complaints.size(), c.record ? 0u : 1u) << c.line;
        // Written back with a new record: the line that is no record stays byte for byte.
        read.Offer("b.wad", {12, 3, "2026-12-18"});
        const std::string written = read.Format();
        if (!c.record) {
            EXPECT_NE(written.find(std::string("\n") + c.line + "\n"), std::string::npos) << c.line;
        }
        std::vector<std::string> again;
        EXPECT_EQ(StageRecords::Parse(written, again), read) << c.line;
        EXPECT_EQ(again.size(), complaints.size()) << c.line;
    }
    EXPECT_EQ(FormatStageTime(MaxRecordTenths), "1440:00.0");
}

// Many stages of a day each: the total does not overflow; a game longer than a day keeps no
// record; two copies merge to the better of each stage and keep every other line once.
TEST(StageRecords, TotalsDoNotOverflowAndMergesKeepTheBetter) {
    StageRecords many;
    for (int i = 0; i < 3000; ++i)
        many.Offer("s" + std::to_string(i) + ".wad", {MaxRecordTenths, 1, "2026-12-17"});
    EXPECT_EQ(many.TotalTenths(), std::int64_t{3000} * MaxRecordTenths);
    EXPECT_EQ(FormatStageTime(many.TotalTenths()), "4320000:00.0");
    EXPECT_FALSE(many.Offer("long.wad", {MaxRecordTenths + 1, 5, "2026-12-17"}));

    std::vector<std::string> complaints;
    StageRecords mine = StageRecords::Parse(
        "a.wad\t10.0\t3\t2026-12-17\nb.wad\t20.0\t3\t2026-12-17\nbad line\n", complaints);
    const StageRecords theirs = StageRecords::Parse(
        "a.wad\t9.0\t3\t2026-12-18\nc.wad\t5.0\t1\t2026-12-18\nbad line\n", complaints);
    mine.Merge(theirs);
    EXPECT_EQ(*mine.Find("a.wad"), (StageRecord{90, 3, "2026-12-18"}));
    EXPECT_EQ(mine.Find("b.wad")->tenths, 200);
    EXPECT_EQ(mine.Find("c.wad")->tenths, 50);
    const std::string written = mine.Format();
    EXPECT_EQ(written.find("bad line"), written.rfind("bad line"));
}

// Written back, every line stays where it was and as it was, comments and blank lines too,
// unless it holds a record that changed; a stage's first record goes at the end, and the
// header is added once where the file has none.
TEST(StageRecords, ARewriteKeepsEveryLineItDoesNotOwn) {
    const std::string text =
        "# mine: keep this\n"
        "\n"
        "a.wad\t042.0\t3\t2026-12-01\n"
        "; a remark\n"
        "b.wad\t10.0\t2\t2026-12-01\n"
        "a.wad\t50.0\t1\t2026-12-02\n"  // a worse duplicate: kept as it is
        "   \n";
    std::vector<std::string> complaints;
    StageRecords records = StageRecords::Parse(text, complaints);
    EXPECT_TRUE(records.LooksLikeRecords());
    const std::string header = "# mazegame stage records: map, seconds, lives left, date\n";
    EXPECT_EQ(records.Format(), header + text);  // nothing changed: the same bytes
    records.Offer("b.wad", {55, 4, "2026-12-18"});
    records.Offer("c.wad", {7, 5, "2026-12-18"});
    EXPECT_EQ(records.Format(), header +
                                    "# mine: keep this\n"
                                    "\n"
                                    "a.wad\t042.0\t3\t2026-12-01\n"
                                    "; a remark\n"
                                    "b.wad\t5.5\t4\t2026-12-18\n"
                                    "a.wad\t50.0\t1\t2026-12-02\n"
                                    "   \n"
                                    "c.wad\t0.7\t5\t2026-12-18\n");
    std::vector<std::string> again;
    EXPECT_EQ(StageRecords::Parse(records.Format(), again).Format(), records.Format());

    // Text with lines, none a record or a comment, is no records file; an empty one may be.
    EXPECT_FALSE(StageRecords::Parse("my diary\nsecond line\n", complaints).LooksLikeRecords());
    EXPECT_TRUE(StageRecords::Parse("", complaints).LooksLikeRecords());
    EXPECT_TRUE(StageRecords::Parse("\n\n", complaints).LooksLikeRecords());
}
