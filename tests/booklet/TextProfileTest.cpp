/*
 * Checks what is learned from a document's bytes and what is sent to the printer because of it.
 * TextProfileScan takes the file block by block and reports whether a line feed lacks its carriage
 * return and which byte set the text uses. setupAdditions turns that profile into printer
 * commands, and printerText and printerHeader convert text and header to match. withHeader widens
 * the profile for the header's sake, which has to happen before the other steps use it.
 */
#include "booklet/TextProfile.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <vector>

namespace quillet::testing {
namespace {

// The bytes in the blocks given, as the file is read.
TextProfile profileOf(const std::vector<std::string>& blocks) {
    TextProfileScan scan;
    for (const std::string& block : blocks)
        scan.add(block);
    return scan.profile();
}

TEST(TextProfile, FindsALineFeedWithoutACarriageReturn) {
    // The scan has to remember a carriage return at the end of a block, and an empty block must
    // not make it forget. A line feed as the very first byte has nothing before it and counts as
    // bare.
    const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
        {{}, false},
        {{"no line end at all"}, false},
        {{"one\r\ntwo\r\n"}, false},
        {{"one\ntwo\n"}, true},
        {{"\nfirst byte"}, true},
        {{"one\r\ntwo\nthree\r\n"}, true},
        {{"one\r", "\ntwo\r\n"}, false}, // CR and LF in different blocks
        {{"one", "\ntwo\r\n"}, true},
        {{"one\r", "", "\n"}, false},
        {{"cr only\rpage\f"}, false},
    };
    for (const auto& [blocks, bare] : cases)
        EXPECT_EQ(profileOf(blocks).bareLineFeeds, bare) << ::testing::PrintToString(blocks);
}

TEST(TextProfile, TellsUtf8FromWindows1252) {
    // Bytes above ASCII count as UTF-8 only if all of them form whole sequences; a stray \xe9 or
    // \x80 makes the result Windows1252. So does a sequence cut off by the end of the file, which
    // is known only when profile() is called, since another block could have completed it.
    const std::vector<std::pair<std::vector<std::string>, ByteSet>> cases = {
        {{"plain\r\n"}, ByteSet::Ascii},
        {{"caf\xc3\xa9\r\n"}, ByteSet::Utf8},
        {{"caf\xe9\r\n"}, ByteSet::Windows1252},
        {{"caf\xc3", "\xa9"}, ByteSet::Utf8}, // a sequence across two blocks
        {{"\xf0\x9f", "", "\x98\x80"}, ByteSet::Utf8},
        {{"ends in the middle \xc3"}, ByteSet::Windows1252},
        {{"caf\xc3\xa9 and caf\xe9 and more text"}, ByteSet::Windows1252},
        {{"\xc3\xa9", "then \x80 alone"}, ByteSet::Windows1252},
    };
    for (const auto& [blocks, bytes] : cases) {
        EXPECT_EQ(profileOf(blocks).bytes, bytes) << ::testing::PrintToString(blocks);
        // The same rule as the documents' own, read in blocks.
        std::string whole;
        for (const std::string& block : blocks)
            whole += block;
        // Division into blocks must not change the answer, so detectEncoding gets the same bytes
        // in one piece.
        EXPECT_EQ(pageEncoding(profileOf(blocks)), detectEncoding(whole)) << whole;
    }
}

TEST(TextProfile, TheSetupSelectsWhatTheDocumentNeeds) {
    EXPECT_EQ(setupAdditions(TextProfile{}), "");
    EXPECT_EQ(setupAdditions(TextProfile{true, ByteSet::Ascii}), "\x1b&k2G");
    EXPECT_EQ(setupAdditions(TextProfile{false, ByteSet::Windows1252}), "\x1b(19U");
    // UTF-8 selects the same symbol set as Windows-1252 because printerText converts UTF-8 text to
    // it.
    EXPECT_EQ(setupAdditions(TextProfile{false, ByteSet::Utf8}), "\x1b(19U");
    EXPECT_EQ(setupAdditions(TextProfile{true, ByteSet::Utf8}), "\x1b&k2G\x1b(19U");
}

TEST(TextProfile, OnlyUtf8TextIsTurnedIntoWindows1252) {
    const std::string text = "na\xc3\xafve caf\xc3\xa9\r\n";
    EXPECT_EQ(printerText(text, TextProfile{false, ByteSet::Utf8}), "na\xefve caf\xe9\r\n");
    // The profile decides, not the bytes: the same text passes unchanged under a Windows1252
    // profile.
    EXPECT_EQ(printerText(text, TextProfile{false, ByteSet::Windows1252}), text);
    EXPECT_EQ(printerText("ascii\n", TextProfile{true, ByteSet::Ascii}), "ascii\n");
    // A UTF-8 header goes as Windows-1252 whenever the printer has that set.
    const TextProfile windows1252{false, ByteSet::Windows1252};
    const HeaderSettings utf8Header{"caf\xc3\xa9", true, false, TextEncoding::Utf8};
    const HeaderSettings printed = printerHeader(utf8Header, windows1252);
    EXPECT_EQ(printed.text, "caf\xe9");
    EXPECT_EQ(printed.encoding, TextEncoding::Windows1252);
    EXPECT_TRUE(printed.printDate);
    const HeaderSettings windows1252Header{"caf\xe9", true, true, TextEncoding::Windows1252};
    EXPECT_EQ(printerHeader(windows1252Header, windows1252).text, "caf\xe9");
    // For a plain ASCII profile the setup selects no symbol set, so the header keeps its bytes.
    // withHeader is what raises the profile for such a header.
    EXPECT_EQ(printerHeader(utf8Header, TextProfile{}).text, "caf\xc3\xa9");
}

TEST(TextProfile, AHeaderAboveAsciiNeedsTheSymbolSetToo) {
    const std::string cafe = "caf\xc3\xa9";
    EXPECT_EQ(withHeader(TextProfile{}, "notes"), TextProfile{});
    EXPECT_EQ(withHeader(TextProfile{}, cafe), (TextProfile{false, ByteSet::Utf8}));
    // The profile must stay Windows1252 although the header is UTF-8; as Utf8 it would make
    // printerText convert a text that is not UTF-8.
    EXPECT_EQ(withHeader(TextProfile{true, ByteSet::Windows1252}, cafe),
              (TextProfile{true, ByteSet::Windows1252}));
    EXPECT_EQ(withHeader(TextProfile{false, ByteSet::Utf8}, "notes"),
              (TextProfile{false, ByteSet::Utf8}));
}

TEST(TextProfile, ReadsTheFileAcrossItsBlocks) {
    TempDir folder;
    const std::string path = folder.file("doc.txt");
    // The only CR LF split by the first 16,384-byte block boundary.
    std::string bytes(16383, 'x');
    bytes += "\r\nmore\r\n";
    writeFileBytes(path, bytes);
    EXPECT_EQ(profileFile(path), TextProfile{});
    // Offset 16383 is the carriage return, the last byte of the first block. Without it the line
    // feed that opens the second block is bare.
    bytes[16383] = 'y';
    writeFileBytes(path, bytes);
    EXPECT_EQ(profileFile(path), (TextProfile{true, ByteSet::Ascii}));
    EXPECT_EQ(profileFile(folder.file("missing.txt")), SystemError{ENOENT});
}

} // namespace
} // namespace quillet::testing
