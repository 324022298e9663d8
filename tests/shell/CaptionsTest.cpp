#include "shell/Captions.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(Captions, UntitledAndHtmlTestsCountLetterCase) {
    EXPECT_TRUE(isUntitled("Untitled"));
    EXPECT_TRUE(isUntitled("Untitled:2"));
    EXPECT_TRUE(isUntitled("Untitled.HTML"));
    EXPECT_FALSE(isUntitled("UNTITLED.TXT"));
    EXPECT_FALSE(isUntitled("C:\\UNTITLED"));

    EXPECT_TRUE(isHtmlCaption("C:\\WEB\\INDEX.HTML"));
    EXPECT_TRUE(isHtmlCaption("C:\\WEB\\INDEX.HTM"));
    EXPECT_TRUE(isHtmlCaption("Untitled.HTML"));
    EXPECT_FALSE(isHtmlCaption("C:\\NOTES.TXT"));
    EXPECT_FALSE(isHtmlCaption("Untitled:2"));
    EXPECT_FALSE(isHtmlCaption("index.html"));
    EXPECT_FALSE(isHtmlCaption("TM"));
}

TEST(Captions, PathsBecomeCapitalsWithOtherBytesKept) {
    EXPECT_EQ(captionForPath("c:\\docs\\Note.txt"), "C:\\DOCS\\NOTE.TXT");
    EXPECT_EQ(captionForPath("/tmp/caf\xc3\xa9.txt"), "/TMP/CAF\xc3\xa9.TXT");
}

} // namespace
} // namespace quillet
