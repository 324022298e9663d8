/*
 * Covers the file rules of the shell: what the save dialog offers, which bytes are saved, and
 * which files are refused for their size or line length. The line limit is tested on whole texts,
 * on texts fed to LongLineWatch in pieces, and on real files.
 */
#include "shell/FileModule.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace quillet::testing {
namespace {

TEST(FileModule, SaveAsDialogOffersTheNameWithTextFilesChosen) {
    ScriptedDialog dialog;
    // The answers are used in turn: the cancelled dialog gives an empty name, the second one its
    // path.
    dialog.saveAnswers = {std::nullopt, "/tmp/b.txt"};
    EXPECT_EQ(SaveAsDialog(dialog, "Untitled.txt"), "");
    EXPECT_EQ(SaveAsDialog(dialog, ""), "/tmp/b.txt");
    ASSERT_EQ(dialog.saveRequests.size(), 2u);
    const FileDialogRequest& request = dialog.saveRequests[0];
    EXPECT_EQ(request.fileName, "Untitled.txt");
    // The index counts from 1, so 2 selects the Text Files entry of the filter below.
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.defaultExtension, "TXT");
    EXPECT_EQ(request.filter,
              "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Documents (*.html)|*.html");
}

TEST(FileModule, SavedBytesEndTheLastLineOnlyWhenTheTextLeavesItOpen) {
    // Only the end of the text is looked at: a final CR, LF or pair is kept, mixed breaks inside
    // stay as they are, and empty text still gets a break.
    const std::pair<std::string, std::string> cases[] = {
        {"", "\r\n"},
        {"abc", "abc\r\n"},
        {"abc\r\n", "abc\r\n"},
        {"abc\n", "abc\n"},
        {"abc\r", "abc\r"},
        {"\r", "\r"},
        {"\n", "\n"},
        {"a\nb\r\nc", "a\nb\r\nc\r\n"},
        {"a\r\n\r\n", "a\r\n\r\n"},
    };
    for (const auto& [text, saved] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(savedFileBytes(text), saved);
    }
}

// A line ends at CR, at LF or at both; what comes after the last break is a line too.
TEST(FileModule, FindsALineLongerThanTheLongest) {
    const struct {
        std::string text;
        bool tooLong;
    } cases[] = {
        {"", false},
        {"abc", false},
        {"abcd", true},
        {"abc\nabc", false},
        {"abc\nabcd", true},
        {"abc\r\nabc\r\n", false},
        {"abc\rabc\r", false},
        {"ab\rabcd\nab", true},
        {"\n\n\n\nabcd", true},
        {"abcd\nab", true},
        {"a\nb\rc\r\nd\n", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hasLineLongerThan(c.text, 3), c.tooLong) << c.text;
        // The same text read in three blocks, cut anywhere.
        for (size_t first = 0; first <= c.text.size(); ++first) {
            // Blocks may be empty and a cut may split a CR LF pair or a line, so the watch must
            // carry its count between calls: "ab", "c", "d" is still a line of four.
            for (size_t second = first; second <= c.text.size(); ++second) {
                LongLineWatch watch(3);
                watch.add(std::string_view(c.text).substr(0, first));
                watch.add(std::string_view(c.text).substr(first, second - first));
                watch.add(std::string_view(c.text).substr(second));
                EXPECT_EQ(watch.found(), c.tooLong)
                    << c.text << " cut at " << first << ", " << second;
            }
        }
    }
    std::string lines;
    // Lengths run from 0 to 6, so the longest line just meets the limit. The last round ends in a
    // break, which makes the seven added bytes a line of their own.
    for (int i = 0; i < 1000; ++i)
        lines += std::string(static_cast<size_t>(i % 7), 'x') + (i % 2 ? "\r\n" : "\r");
    EXPECT_FALSE(hasLineLongerThan(lines, 6));
    EXPECT_TRUE(hasLineLongerThan(lines + std::string(7, 'y'), 6));
}

TEST(FileModule, ReadingRefusesAFileTooLargeOrWithALineTooLong) {
    TempDir dir;
    const std::string path = dir.file("page.html");
    // Two lines of exactly the greatest length pass, so the limit applies to each line and not to
    // their sum; one byte more is refused below.
    writeFileBytes(path, std::string(kLongestLine, 'a') + "\r\n" + std::string(kLongestLine, 'b'));
    DocumentRead read = readDocumentFile(path);
    ASSERT_TRUE(read.text);
    EXPECT_EQ(read.text->size(), 2 * kLongestLine + 2);
    EXPECT_EQ(read.refusal, "");
    writeFileBytes(path, "x\n" + std::string(kLongestLine + 1, 'a'));
    read = readDocumentFile(path);
    EXPECT_FALSE(read.text);
    EXPECT_EQ(read.refusal,
              path + "\r\nThe file has a line too long to show; the longest is 3 MB.");
    read = readDocumentFile(dir.file("missing.html"));
    EXPECT_FALSE(read.text);
    EXPECT_EQ(read.refusal, "Can't open file: " + dir.file("missing.html"));
}

TEST(FileModule, TheOpenRefusalSaysTheSizeAndBothLimits) {
    // A megabyte is 1,000,000 bytes. Exactly 7,000,000 is shown without decimals, but 3,000,001 as
    // 3.0 MB, and 1,500,000,000 moves to GB.
    const std::pair<std::uintmax_t, std::string> cases[] = {
        {3'000'001, "3.0 MB"}, {5'200'000, "5.2 MB"},   {5'249'999, "5.2 MB"},
        {7'000'000, "7 MB"},   {250'000'000, "250 MB"}, {1'500'000'000, "1.5 GB"},
    };
    for (const auto& [size, shown] : cases)
        EXPECT_EQ(openSizeRefusal(size), "The file is too large to open: " + shown +
                                             ". Open takes files up to 3 MB; the command line "
                                             "and Recent Files take up to 500 MB.");
}

} // namespace
} // namespace quillet::testing
