// The stages' records as a page keeps them in the browser's storage: the desktop's rules and
// text, another tab's records kept, and storage that holds something else never written over.
#include <gtest/gtest.h>

#include "web/game/PageRecords.h"

TEST(PageRecords, KeepsTheBetterResultAndAnotherTabsRecords) {
    PageRecords records;
    records.Read("# mine\n01-first-steps.wad\t42.3\t4\t2026-01-02\n");
    ASSERT_FALSE(records.Refused());
    EXPECT_EQ(records.RecordText("01-first-steps.wad"), "0:42.3 \u26654");
    EXPECT_EQ(records.RecordText("hall.wad"), "");
    const struct {
        const char* name;
        StageRecord offered;
        bool kept;
    } cases[] = {
        {"fewer lives", {100, 3, "2026-02-01"}, false},
        {"as many lives, slower", {500, 4, "2026-02-01"}, false},
        {"as many lives, faster", {400, 4, "2026-02-02"}, true},
        {"more lives, slower", {900, 5, "2026-02-03"}, true},
        {"beyond a day", {MaxRecordTenths + 1, 5, "2026-02-04"}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(records.Offer("01-first-steps.wad", c.offered), c.kept) << c.name;
    EXPECT_EQ(records.RecordText("01-first-steps.wad"), "1:30.0 \u26655");

    // Another tab finished the hall meanwhile: its line stays beside ours, the comment too.
    const std::string stored =
        "# mine\n01-first-steps.wad\t42.3\t4\t2026-01-02\nhall.wad\t61.0\t2\t2026-02-01\n";
    const std::string text = records.TextOver(stored);
    EXPECT_NE(text.find("# mine\n"), std::string::npos);
    EXPECT_NE(text.find("01-first-steps.wad\t90.0\t5\t2026-02-03"), std::string::npos);
    EXPECT_NE(text.find("hall.wad\t61.0\t2\t2026-02-01"), std::string::npos);
    EXPECT_EQ(text.find("42.3"), std::string::npos);
}

TEST(PageRecords, StorageThatHoldsNoRecordsIsRefused) {
    for (const char* stored : {"some other page's data", "{\"json\": true}\n"}) {
        PageRecords records;
        records.Read(stored);
        EXPECT_TRUE(records.Refused()) << stored;
        // Still kept for the page's life.
        EXPECT_TRUE(records.Offer("hall.wad", {10, 5, "2026-01-01"}));
        EXPECT_EQ(records.RecordText("hall.wad"), "0:01.0 \u26655");
    }
    PageRecords empty;
    empty.Read("");
    EXPECT_FALSE(empty.Refused());
    EXPECT_EQ(empty.TotalTime(), "0:00.0");
}
