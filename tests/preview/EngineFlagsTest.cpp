/*
 * Checks how engineFlags combines the user's flags with --no-sandbox for root.
 */
#include "preview/EngineFlags.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(EngineFlags, RootAddsNoSandboxOnceAndKeepsTheUsersFlags) {
    struct Case {
        const char* user;
        bool root;
        const char* expected;
    };
    // The flag is appended after one space, or stands alone when the user gave none; one already
    // present keeps its place and is not repeated.
    const Case cases[] = {
        {"", false, ""},
        {"--disable-gpu", false, "--disable-gpu"},
        {"", true, "--no-sandbox"},
        {"--disable-gpu", true, "--disable-gpu --no-sandbox"},
        {"--no-sandbox --disable-gpu", true, "--no-sandbox --disable-gpu"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(engineFlags(test.user, test.root), test.expected)
            << "'" << test.user << "' root " << test.root;
}

} // namespace
} // namespace quillet
