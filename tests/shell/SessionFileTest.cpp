/*
 * Checks the text form of a session, the list of open windows that is written out and read back
 * later. sessionText writes a header with the version, a tabbed line and one line for each window,
 * and readSession takes that apart. A bad header or an overlong text gives no session at all,
 * while a bad window line costs only that window. Windows past the limit are counted, and
 * sessionLeftOutMessage puts that count and the refusals into words.
 */
#include "shell/SessionFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace quillet {
namespace {

SessionWindow windowOf(std::string path) {
    SessionWindow window;
    window.path = std::move(path);
    return window;
}

// The values strain the format: a negative left edge, folds, and a path holding spaces, a comma, a
// backslash and both line-end characters, some of which the format uses as separators. The third
// window sets nothing but its path.
Session sampleSession() {
    Session session;
    session.tabbed = true;
    SessionWindow first = windowOf("/home/ann/web/index.html");
    first.caret = 120;
    first.anchor = 100;
    first.firstVisibleLine = 7;
    first.foldedLines = {3, 40};
    first.place = {-4, 10, 640, 480};
    first.show = WindowShow::Maximised;
    SessionWindow second = windowOf("/tmp/a name with spaces,commas and \\ back\nslash\r.txt");
    second.active = true;
    second.show = WindowShow::Minimised;
    second.place = {0, 0, 160, 30};
    session.windows = {first, second, windowOf("/srv/plain.txt")};
    return session;
}

TEST(SessionFile, WhatIsWrittenReadsBackAsTheSameSession) {
    const Session session = sampleSession();
    const auto read = readSession(sessionText(session));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->session, session);
    EXPECT_EQ(read->leftOut, 0U);
}

// The five line ends counted below are those of the header, the tabbed line and three windows.
TEST(SessionFile, TheTextNamesItsVersionFirstAndEndsEveryWindowWithALineEnd) {
    const std::string text = sessionText(sampleSession());
    EXPECT_TRUE(text.starts_with("Quillet session 1\ntabbed 1\n"));
    EXPECT_EQ(text.back(), '\n');
    // The path's own line ends are written escaped, so each window stays one line.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 5);
}

TEST(SessionFile, TextThatIsNoSessionOfThisVersionOrAnOlderOneIsNotRead) {
    // This window line is sound, so where it follows a header, the header alone causes the
    // refusal. The far later version is too large for 64 bits, and the last case passes the size
    // limit by the 18 characters of its header.
    const std::string window = "window a 0 0 0 0,0,10,10 - /a\n";
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"header cut short", "Quillet sess"},
        {"header without its line end", "Quillet session 1"},
        {"a later version", "Quillet session 2\n" + window},
        {"a far later version", "Quillet session 99999999999999999999\n" + window},
        {"version 0", "Quillet session 0\n" + window},
        {"no number", "Quillet session one\n" + window},
        {"another program's file", "[Recent Files]\nRecentFile1=/a\n"},
        {"too long to be ours", "Quillet session 1\n" + std::string(kLargestSessionFile, '\n')},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(readSession(text).has_value());
    }
}

TEST(SessionFile, ADamagedWindowLineIsPassedOverAndTheOthersKept) {
    const std::string good = "window - 1 2 3 0,0,10,10 - /good\n";
    // After the flag come the caret and two more numbers, the place as four numbers, the folds or
    // a dash, and last the path, which must be absolute. The NUL case gives its length, 32,
    // because a plain literal would end at the NUL.
    const std::pair<const char*, std::string> cases[] = {
        {"cut in its path", "window - 1 2 3 0,0,10,10 - /cu"},
        {"cut in its numbers", "window - 1 2"},
        {"unknown flag", "window x 1 2 3 0,0,10,10 - /x\n"},
        {"negative caret", "window - -1 2 3 0,0,10,10 - /x\n"},
        {"caret past a long", "window - 99999999999999999999999 2 3 0,0,10,10 - /x\n"},
        {"three numbers of place", "window - 1 2 3 0,0,10 - /x\n"},
        {"negative width", "window - 1 2 3 0,0,-10,10 - /x\n"},
        {"negative fold", "window - 1 2 3 0,0,10,10 4,-2 /x\n"},
        {"empty fold list item", "window - 1 2 3 0,0,10,10 4,,5 /x\n"},
        {"relative path", "window - 1 2 3 0,0,10,10 - x/y\n"},
        {"no path", "window - 1 2 3 0,0,10,10 -\n"},
        {"bad escape", "window - 1 2 3 0,0,10,10 - /x\\q\n"},
        {"escape at the end", "window - 1 2 3 0,0,10,10 - /x\\\n"},
        {"NUL in the path", std::string("window - 1 2 3 0,0,10,10 - /x\0y\n", 32)},
    };
    for (const auto& [name, line] : cases) {
        SCOPED_TRACE(name);
        // A line without a line end can only stand last, so the good line goes before it. The
        // other bad lines go first, which shows that reading carries on past them.
        const bool last = line.back() != '\n';
        const std::string text = "Quillet session 1\n" + (last ? good + line : line + good);
        const auto read = readSession(text);
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->session.windows.size(), 1U);
        EXPECT_EQ(read->session.windows[0].path, "/good");
        EXPECT_EQ(read->session.windows[0].caret, 1);
    }
}

// The carets number the lines and so tell which was kept: /a comes back with caret 1, not 3. The
// window of /c stays but loses its active flag, because /b already has it.
TEST(SessionFile, AFileNamedTwiceOpensOnceAndOnlyTheFirstActiveWindowStaysActive) {
    const std::string text = "Quillet session 1\n"
                             "window - 1 0 0 0,0,10,10 - /a\n"
                             "window a 2 0 0 0,0,10,10 - /b\n"
                             "window a 3 0 0 0,0,10,10 - /a\n"
                             "window a 4 0 0 0,0,10,10 - /c\n";
    const auto read = readSession(text);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->session.windows.size(), 3U);
    EXPECT_EQ(read->session.windows[0].caret, 1);
    EXPECT_FALSE(read->session.windows[0].active);
    EXPECT_TRUE(read->session.windows[1].active);
    EXPECT_EQ(read->session.windows[2].path, "/c");
    EXPECT_FALSE(read->session.windows[2].active);
}

// Empty lines and lines with an unknown first word do not end the reading: the tabbed line after
// them still counts.
TEST(SessionFile, LinesOfOtherKindsAreLeftAlone) {
    const auto read = readSession("Quillet session 1\nsomething new 1 2\n\ntabbed 1\n"
                                  "window - 0 0 0 0,0,1,1 - /a\n");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->session.tabbed);
    EXPECT_EQ(read->session.windows.size(), 1U);
}

TEST(SessionFile, ASessionNamingTenThousandFilesKeepsTheFirstOnesAndSaysHowManyAreLeftOut) {
    Session many;
    for (int i = 0; i < 10000; ++i)
        many.windows.push_back(windowOf("/f/" + std::to_string(i)));
    // The text is built by hand because sessionText stops at the limit itself, as the second
    // reading below shows with nothing left out.
    std::string text = "Quillet session 1\n";
    for (const SessionWindow& window : many.windows)
        text += "window - 0 0 0 0,0,1,1 - " + window.path + "\n";
    const auto read = readSession(text);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->session.windows.size(), kMostSessionWindows);
    EXPECT_EQ(read->session.windows.back().path, "/f/" + std::to_string(kMostSessionWindows - 1));
    EXPECT_EQ(read->leftOut, 10000 - kMostSessionWindows);
    // What a frame writes of so many windows reads back whole.
    const auto again = readSession(sessionText(many));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->session.windows.size(), kMostSessionWindows);
    EXPECT_EQ(again->leftOut, 0U);
}

TEST(SessionFile, RandomBytesAfterAGoodHeaderGiveOnlyWellFormedWindows) {
    // The fixed seed lets a failing round be repeated.
    std::mt19937 random(37);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string text = "Quillet session 1\nwindow - ";
        for (int i = 0; i < 300; ++i)
            text += static_cast<char>(byte(random));
        const auto read = readSession(text);
        // A sound header gives a session even if no window line survives, so this holds in each
        // round.
        ASSERT_TRUE(read.has_value());
        for (const SessionWindow& window : read->session.windows) {
            EXPECT_EQ(window.path.front(), '/');
            EXPECT_EQ(window.path.find('\0'), std::string::npos);
            EXPECT_GE(window.caret, 0);
            EXPECT_GE(window.place.width, 0);
        }
    }
}

// Refusals are set apart by an empty line and keep their own line ends, and a count of 0 adds no
// sentence. With 10000 files and a limit of 500, 9500 would be left out.
TEST(SessionFile, TheLeftOutMessageNamesEveryRefusalOnceAndTheWindowsPastTheLimit) {
    EXPECT_EQ(sessionLeftOutMessage({"Can't open file: /gone.html", "/dir\r\nIt is a folder."}, 0),
              "These files of the last session were not opened again:\r\n\r\n"
              "Can't open file: /gone.html\r\n\r\n/dir\r\nIt is a folder.");
    EXPECT_EQ(sessionLeftOutMessage({}, 9500),
              "These files of the last session were not opened again:\r\n\r\n"
              "9500 more files of the last session were left out: a session reopens at most 500 "
              "files.");
}

} // namespace
} // namespace quillet
