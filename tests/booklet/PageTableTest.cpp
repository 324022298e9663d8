/*
 * Runs BuildArray on real files and compares the whole page table it fills. A page ends after its
 * 66th line feed or after a form feed, and the table holds the byte offset where each page starts,
 * followed by the end of the last one. The entries of kCases carry functions that make the file's
 * content and the expected offsets, so one test body covers line counts, block edges and the limit
 * of 512 pages.
 */
#include "booklet/PageTable.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

namespace quillet::testing {
namespace {

// count lines of text, each ending in CR LF.
std::string lines(int count, const std::string& text = "abc") {
    std::string result;
    for (int i = 0; i < count; ++i)
        result += text + "\r\n";
    return result;
}

struct Case {
    // Becomes part of the test's name, so it must be unique and free of spaces.
    const char* name;
    std::function<std::string()> content;
    int pgcount;
    // Entries 1 to pgcount + 1; every later one must be 0.
    std::function<std::vector<std::int64_t>()> entries;
    // True when the file has more pages than the table takes and the user is told so.
    bool notice;
};

// Page starts at multiples of pageBytes, then the end of the last page: everyNth(1, 0, 325) gives
// {0, 325}.
std::vector<std::int64_t> everyNth(int pages, std::int64_t pageBytes, std::int64_t last) {
    std::vector<std::int64_t> entries;
    for (int k = 0; k < pages; ++k)
        entries.push_back(k * pageBytes);
    entries.push_back(last);
    return entries;
}

// 66 lines that end exactly on the last byte of the first 16,384-byte block, then 10 more.
std::string blockEdge(std::size_t shift) {
    // 65 lines of 248 bytes make 16,120; the 66th has 262 + shift letters and CR LF, so its line
    // feed is at offset 16,383 + shift. With shift 1 it falls into the second block, and the line
    // count has to carry over from the first.
    std::string text = lines(65, std::string(246, 'x'));
    text += std::string(16384 - text.size() - 2 + shift, 'y') + "\r\n";
    return text + lines(10);
}

const Case kCases[] = {
    {"EmptyFile", [] { return std::string(); }, 1, [] { return everyNth(1, 0, 0); }, false},
    {"SixtyFiveLines", [] { return lines(65); }, 1, [] { return everyNth(1, 0, 325); }, false},
    {"SixtySixLinesEndInAnEmptyPage", [] { return lines(66); }, 2,
     [] {
         // The 66th line feed closes page 1 at once, so page 2 exists with 330 as both its start
         // and its end.
         return std::vector<std::int64_t>{0, 330, 330};
     },
     false},
    {"SixtySevenLines", [] { return lines(67); }, 2,
     [] {
         return std::vector<std::int64_t>{0, 330, 335};
     },
     false},
    {"FormFeedAfterLineTenRestartsTheLineCount", [] { return lines(10) + "\f" + lines(70); }, 3,
     [] {
         return std::vector<std::int64_t>{0, 51, 381, 401};
     },
     false},
    {"CarriageReturnsAndLongLinesCountOnce",
     [] { return std::string(5000, 'z') + "\r\r\n" + lines(65); }, 2,
     [] {
         // Line feeds alone count: the first line of 5,003 bytes and 65 short ones make exactly
         // one page of 66 lines.
         return std::vector<std::int64_t>{0, 5003 + 325, 5003 + 325};
     },
     false},
    {"SixtySixthLineFeedOnTheLastByteOfTheFirstBlock", [] { return blockEdge(0); }, 2,
     [] {
         return std::vector<std::int64_t>{0, 16384, 16384 + 50};
     },
     false},
    {"SixtySixthLineFeedOnTheFirstByteOfTheSecondBlock", [] { return blockEdge(1); }, 2,
     [] {
         return std::vector<std::int64_t>{0, 16385, 16385 + 50};
     },
     false},
    {"FortyThousandLinesStopAtPage512", [] { return lines(40000, std::string(68, 'q')); }, 512,
     [] { return everyNth(512, 66 * 70, 512 * 66 * 70); }, true},
    {"FormFeedsStopAtPage512Too", [] { return lines(1) + std::string(600, '\f'); }, 512,
     [] {
         // Page 1 is the 5-byte line and its form feed, so page 2 starts at 6, and each further
         // page starts one byte later.
         std::vector<std::int64_t> entries{0};
         for (int k = 2; k <= 513; ++k)
             entries.push_back(5 + k - 1);
         return entries;
     },
     true},
};

class BuildArrayCases : public ::testing::TestWithParam<Case> {};

TEST_P(BuildArrayCases, CutsThePages) {
    const Case& c = GetParam();
    TempDir folder;
    const std::string path = folder.file("doc.txt");
    writeFileBytes(path, c.content());
    ScriptedMessageBox messageBox;
    PageTable table;
    // Starting from -1 shows that BuildArray clears the unused entries itself instead of relying
    // on a fresh table.
    table.ptrarray.fill(-1);

    ASSERT_TRUE(BuildArray(path, table, messageBox).ok());

    EXPECT_EQ(table.pgcount, c.pgcount);
    std::vector<std::int64_t> expected = c.entries();
    // Entry 0 belongs to no page, so the expected list gets a 0 in front before it is filled with
    // zeros up to the array's size.
    expected.insert(expected.begin(), 0);
    expected.resize(table.ptrarray.size(), 0);
    EXPECT_EQ(std::vector<std::int64_t>(table.ptrarray.begin(), table.ptrarray.end()), expected);
    if (c.notice) {
        ASSERT_EQ(messageBox.shown.size(), 1u);
        EXPECT_EQ(messageBox.shown[0].text, "Too may pages - printing only 512.");
        EXPECT_EQ(messageBox.shown[0].title, "Notice");
        EXPECT_EQ(messageBox.shown[0].buttons, MessageButtons::Ok);
    } else {
        EXPECT_TRUE(messageBox.shown.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(PageTable, BuildArrayCases, ::testing::ValuesIn(kCases),
                         [](const auto& instance) { return std::string(instance.param.name); });

TEST(PageTable, AFileThatCannotBeReadIsReportedWithTheSystemsNumber) {
    TempDir folder;
    ScriptedMessageBox messageBox;
    PageTable table;
    EXPECT_EQ(BuildArray(folder.file("missing.txt"), table, messageBox), SystemError{ENOENT});
    // On Linux a directory can be opened for reading, and it is the read that fails with EISDIR.
    EXPECT_EQ(BuildArray(folder.path().string(), table, messageBox), SystemError{EISDIR});
}

} // namespace
} // namespace quillet::testing
