#include "html/TagRename.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Applies an edit of the text at the caret, as typing or Backspace does, then the partner's
// rename that follows it; returns the text after both.
std::string edit(const std::string& text, long caret, long removed, const std::string& inserted) {
    const auto names = tagNamesAt(TextWindow(text, 0), caret);
    std::string after = text;
    after.replace(static_cast<size_t>(caret - removed), static_cast<size_t>(removed), inserted);
    if (!names)
        return after;
    const long delta = static_cast<long>(inserted.size()) - removed;
    const long newCaret = caret - removed + static_cast<long>(inserted.size());
    const auto change = partnerRename(TextWindow(after, 0), *names, delta, newCaret);
    if (change)
        after.replace(static_cast<size_t>(change->start),
                      static_cast<size_t>(change->end - change->start), change->name);
    return after;
}

TEST(TagRename, EditingOneNameRenamesThePartnerUntilTheNameEnds) {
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

} // namespace
} // namespace quillet
