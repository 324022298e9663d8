/*
 * Checks how captions are judged and made: which ones count as untitled or as HTML, and how a path
 * turns into a caption in capitals.
 */
#include "shell/Captions.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(Captions, UntitledAndHtmlTestsCountLetterCase) {
    EXPECT_TRUE(isUntitled("Untitled"));
    EXPECT_TRUE(isUntitled("Untitled:2"));
    EXPECT_TRUE(isUntitled("Untitled.HTML"));
    // A path's caption is in capitals, so a file really named untitled.txt is not mistaken for an
    // untitled document.
    EXPECT_FALSE(isUntitled("UNTITLED.TXT"));
    EXPECT_FALSE(isUntitled("C:\\UNTITLED"));

    EXPECT_TRUE(isHtmlCaption("C:\\WEB\\INDEX.HTML"));
    EXPECT_TRUE(isHtmlCaption("C:\\WEB\\INDEX.HTM"));
    EXPECT_TRUE(isHtmlCaption("Untitled.HTML"));
    EXPECT_FALSE(isHtmlCaption("C:\\NOTES.TXT"));
    EXPECT_FALSE(isHtmlCaption("Untitled:2"));
    EXPECT_FALSE(isHtmlCaption("index.html"));
    // Shorter than either extension, so a comparison of the last letters has too few to work with.
    EXPECT_FALSE(isHtmlCaption("TM"));
}

TEST(Captions, PathsBecomeCapitalsByTheirOwnEncoding) {
    // C3 A9 is one UTF-8 letter and becomes C3 89, while a lone E9 is not valid UTF-8 and becomes
    // C9 as a Windows-1252 letter.
    const struct {
        const char* path;
        const char* caption;
    } cases[] = {
        {"c:\\docs\\Note.txt", "C:\\DOCS\\NOTE.TXT"},
        {"/tmp/caf\xc3\xa9.txt", "/TMP/CAF\xc3\x89.TXT"}, // UTF-8 café.txt
        {"/tmp/caf\xe9.txt", "/TMP/CAF\xc9.TXT"},         // Windows-1252 café.txt
        {"/tmp/\xc3\x9f\xe2\x82\xac.txt", "/TMP/\xc3\x9f\xe2\x82\xac.TXT"}, // ß€ have none
    };
    for (const auto& c : cases)
        EXPECT_EQ(captionForPath(c.path), c.caption) << c.path;
}

} // namespace
} // namespace quillet
