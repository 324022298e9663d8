/*
 * Checks the table that hands out document numbers: they start at 1, a released number is used
 * again before the table grows, and the table counts as closed once no number is in use.
 */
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
    // The freed 1 and 3 meet the next two requests, lowest first, so the size stays 3 until a
    // further request adds slot 4.
    EXPECT_EQ(table.allocate(), 1);
    EXPECT_EQ(table.allocate(), 3);
    EXPECT_EQ(table.size(), 3);
    EXPECT_EQ(table.allocate(), 4);
    EXPECT_EQ(table.size(), 4);
}

TEST(DocumentTable, AllClosedOnlyWhenEverySlotIsFree) {
    DocumentTable table;
    EXPECT_TRUE(table.allClosed());
    table.allocate();
    table.allocate();
    EXPECT_FALSE(table.allClosed());
    table.release(2);
    EXPECT_FALSE(table.allClosed());
    EXPECT_FALSE(table.isFree(1));
    EXPECT_TRUE(table.isFree(2));
    table.release(1);
    EXPECT_TRUE(table.allClosed());
}

TEST(DocumentTable, SlotNumbersAreNotLimitedToSixteenBits) {
    DocumentTable table;
    // 40000 lies above 32767, the largest signed 16-bit value.
    for (int i = 0; i < 40000; ++i)
        table.allocate();
    EXPECT_EQ(table.size(), 40000);
    EXPECT_EQ(table.allocate(), 40001);
}

TEST(DocumentTable, SlotsOutsideTheTableAreIgnored) {
    DocumentTable table;
    table.release(0);
    table.release(5);
    // Slot 5 was never handed out, yet asking about it answers "free" instead of failing.
    EXPECT_TRUE(table.isFree(5));
    EXPECT_TRUE(table.allClosed());
}

} // namespace
} // namespace quillet
