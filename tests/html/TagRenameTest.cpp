/*
 * The tests play one key press on a piece of markup and compare the whole text after the partner
 * tag has followed. The order is fixed: tagNamesAt reads the names from the old text, the edit is
 * made, and partnerRename then looks at the new text with the names, the change in length and the
 * new caret. The two helpers edit() and typeOver() differ in the range they replace and in the
 * selection they read the names with.
 */
#include "html/TagRename.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Replaces bytes [start, end) of the text as a key does, then renames the partner as the names
// read before the key ask; returns the text after both.
std::string replaced(const std::string& text, const std::optional<TagNames>& names, long start,
                     long end, const std::string& inserted) {
    std::string after = text;
    after.replace(static_cast<size_t>(start), static_cast<size_t>(end - start), inserted);
    if (!names)
        return after;
    // Negative when the edit shortens the text. Typing "v" at 4 in the first case below gives
    // delta 1 and caret 5, and moves the partner's name from 8 to 9.
    const long delta = static_cast<long>(inserted.size()) - (end - start);
    const long caret = start + static_cast<long>(inserted.size());
    const auto change = partnerRename(TextWindow(after, 0), *names, delta, caret);
    // The change is given in positions of the text after the key, so it is applied to that text
    // and not to the original.
    if (change)
        after.replace(static_cast<size_t>(change->start),
                      static_cast<size_t>(change->end - change->start), change->name);
    return after;
}

// An edit at the caret, as typing or Backspace makes it.
std::string edit(const std::string& text, long caret, long removed, const std::string& inserted) {
    // The names are read with an empty selection at the caret, while the bytes removed are those
    // before it.
    return replaced(text, tagNamesAt(TextWindow(text, 0), caret, caret), caret - removed, caret,
                    inserted);
}

// The selection [start, end) typed over, or removed when nothing is inserted.
std::string typeOver(const std::string& text, long start, long end, const std::string& inserted) {
    return replaced(text, tagNamesAt(TextWindow(text, 0), start, end), start, end, inserted);
}

TEST(TagRename, EditingOneNameRenamesThePartnerUntilTheNameEnds) {
    // A space ends the name: at 4 it leaves div whole, and at 2 it cuts the name to "d", and in
    // both cases the partner stays. It also stays when the name becomes empty, when the tag has no
    // partner and when the caret is in the content.
    const struct {
        const char* text;
        long caret;
        long removed;
        const char* inserted;
        const char* after;
    } cases[] = {
        {"<div>x</div>", 4, 0, "v", "<divv>x</divv>"},
        {"<div>x</div>", 4, 1, "", "<di>x</di>"},
        {"<div>x</div>", 1, 0, "s", "<sdiv>x</sdiv>"},
        {"<div>x</div>", 11, 0, "X", "<divX>x</divX>"},
        {"<div class=a>x</div>", 4, 0, "v", "<divv class=a>x</divv>"},
        {"<div>x</div>", 4, 0, " ", "<div >x</div>"},
        {"<div>x</div>", 2, 0, " ", "<d iv>x</div>"},
        {"<div>x</div>", 4, 3, "", "<>x</div>"},
        {"<p>a<p>b</p>", 2, 0, "x", "<px>a<p>b</p>"},
        {"<p>x</p>", 4, 0, "y", "<p>xy</p>"},
        {"<ul><li>a</li></ul>", 3, 0, "l", "<ull><li>a</li></ull>"},
        {"<title>About</title</title>", 19, 1, "", "<title>About</titl</title>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(edit(c.text, c.caret, c.removed, c.inserted), c.after)
            << c.text << " " << c.caret;
}

TEST(TagRename, ASelectionInsideANameTypedOverRenamesThePartner) {
    // The partner follows while the selection lies within the name. One that takes in the bracket
    // before it or reaches past its end changes the typed text alone, as does retyping the same
    // name, which keeps the partner's own letter case.
    const struct {
        const char* text;
        long start;
        long end;
        const char* inserted;
        const char* after;
    } cases[] = {
        {"<h1>About</h1>", 1, 3, "h", "<h>About</h>"},
        {"<h1>About</h1>", 1, 3, "h2", "<h2>About</h2>"},
        {"<h1>About</h1>", 11, 13, "h2", "<h2>About</h2>"},
        {"<div>x</div>", 2, 3, "", "<dv>x</dv>"},
        {"<div class=a>x</div>", 1, 4, "span", "<span class=a>x</span>"},
        {"<div>x</div>", 1, 4, "", "<>x</div>"},
        {"<div>x</div>", 0, 2, "<p", "<piv>x</div>"},
        {"<div class=a>x</div>", 3, 6, "v", "<divlass=a>x</div>"},
        {"<div>x</div>", 1, 6, "p", "<p</div>"},
        {"<DIV>x</div>", 1, 4, "DIV", "<DIV>x</div>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typeOver(c.text, c.start, c.end, c.inserted), c.after)
            << c.text << " " << c.start << "-" << c.end;
}

} // namespace
} // namespace quillet
