#include "shell/DocumentTable.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(DocumentTable, HandsOutTheLowestFreeSlotAndGrowsOnlyWhenFull) {
    DocumentTable table;
    EXPECT_EQ(table.allocate(), 1);
    EXPECT_EQ(table.allocate(), 2);
    EXPECT_EQ(table.allocate(), 3);
    table.release(1);
    table.release(3);
    EXPECT_EQ(table.allocate(), 1);
    EXPECT_EQ(table.allocate(), 3);
    EXPECT_EQ(table.size(), 3);
    EXPECT_EQ(table.allocate(), 4);
    EXPECT_EQ(table.size(), 4);
}

TEST(DocumentTable, AReusedSlotStartsUnchanged) {
    DocumentTable table;
    const int slot = table.allocate();
    table.setChanged(slot, true);
    EXPECT_TRUE(table.changed(slot));
    table.release(slot);
    EXPECT_FALSE(table.changed(slot));
    EXPECT_EQ(table.allocate(), slot);
    EXPECT_FALSE(table.changed(slot));
}

TEST(DocumentTable, AllClosedOnlyWhenEverySlotIsFree) {
    DocumentTable table;
    EXPECT_TRUE(table.allClosed());
    table.allocate();
    table.allocate();
    EXPECT_FALSE(table.allClosed());
    table.release(2);
    EXPECT_FALSE(table.allClosed());
    EXPECT_EQ(table.slotsInUse(), std::vector<int>{1});
    table.release(1);
    EXPECT_TRUE(table.allClosed());
}

TEST(DocumentTable, SlotNumbersAreNotLimitedToSixteenBits) {
    DocumentTable table;
    for (int i = 0; i < 40000; ++i)
        table.allocate();
    EXPECT_EQ(table.size(), 40000);
    EXPECT_EQ(table.allocate(), 40001);
}

TEST(DocumentTable, SlotsOutsideTheTableAreIgnored) {
    DocumentTable table;
    table.setChanged(5, true);
    table.release(0);
    EXPECT_FALSE(table.changed(5));
    EXPECT_TRUE(table.isFree(5));
}

} // namespace
} // namespace quillet
