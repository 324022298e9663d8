/*
 * Checks that StyleWordMarks, told of edits one by one, reports the same positions of the word
 * "style" as a new object that scans the finished text. The marks keep no text here: positions is
 * given a function that reads a piece of it by start and length. An edit is announced with
 * deleting or inserting first, then made in the string.
 */
#include "code/StyleWordMarks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

std::vector<long> marksOf(const std::string& text) {
    StyleWordMarks marks;
    marks.reset(text);
    return marks.positions([&text](long s, long n) { return text.substr(s, n); });
}

// Edits as a window makes them: the marks hear of each before it is made, and are read after.
struct Edit {
    const char* name;
    long position;
    long removed;
    std::string inserted;
};

TEST(StyleWordMarks, FollowTheTextThroughItsEditsAsAFreshScanFindsIt) {
    const std::string start = "<style>a{}</style><p STYLE=x>styles</p>";
    // The edits build on each other, so a position counts in the text the earlier ones left.
    // Removing 7 bytes at 0, for instance, takes "<b XXst" and cuts through a "style".
    const Edit edits[] = {
        {"insert before all", 0, 0, "<b style=''>"},
        {"split a word", 3, 0, "XX"},
        {"join a word", 20, 0, "st"},
        {"remove a word", 0, 7, ""},
        {"make a word from parts", 5, 0, "sty"},
        {"at the end", 999, 0, " Style"},
        {"replace around a word", 2, 6, "style"},
    };
    // The second round reads only once, after all the edits have piled up.
    for (const bool readEach : {true, false}) {
        std::string text = start;
        StyleWordMarks marks;
        marks.reset(text);
        const auto read = [&text](long s, long n) {
            return text.substr(static_cast<size_t>(s), n);
        };
        for (const Edit& edit : edits) {
            SCOPED_TRACE(edit.name);
            // Position 999 becomes the text's length, an insertion at its end.
            const long at = std::min<long>(edit.position, static_cast<long>(text.size()));
            if (edit.removed > 0) {
                marks.deleting(at, edit.removed);
                text.erase(static_cast<size_t>(at), static_cast<size_t>(edit.removed));
            }
            if (!edit.inserted.empty()) {
                marks.inserting(at, static_cast<long>(edit.inserted.size()));
                text.insert(static_cast<size_t>(at), edit.inserted);
            }
            if (readEach) {
                EXPECT_EQ(marks.positions(read), marksOf(text)) << text;
            }
        }
        EXPECT_EQ(marks.positions(read), marksOf(text)) << text;
    }
}

TEST(StyleWordMarks, FindTheWordInAnyLetterCase) {
    EXPECT_EQ(marksOf("style STYLE sTyLe styl"), (std::vector<long>{0, 6, 12}));
}

} // namespace
} // namespace quillet
