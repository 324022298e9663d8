/*
 * Tests two questions asked while a tag is typed: which closing tag to put in at the caret, and
 * whether the closing tag just ended already stands there again. Each case builds a TextWindow and
 * passes the caret as an offset in the whole text, the same scale as the window's start.
 */
#include "html/ClosingTags.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// The closing tag put in after the text typed so far, when the text after the caret follows.
std::string closingFor(const std::string& typed, const std::string& after = "") {
    // The caret sits where the typed text ends.
    const auto closing =
        closingTagToInsert(TextWindow(typed + after, 0), static_cast<long>(typed.size()));
    return closing.value_or("");
}

// The faults other editors are known for, and the plain cases beside them.
TEST(ClosingTags, AreInsertedForOpeningTagsOnlyAndNeverTwice) {
    // Text after the caret counts too: with two divs open, one closing div ahead answers for just
    // one, so another is due; a closing b that belongs to a later b does not count.
    const struct {
        const char* typed;
        const char* after;
        const char* closing;
    } cases[] = {
        {"<b>", "", "</b>"},
        {"<p class=\"x\">", "", "</p>"},
        {"<B>", "", "</B>"},
        {"<Div>", "", "</Div>"},
        {"<section>", "", "</section>"},
        {"<hr>", "", ""},
        {"<HR>", "", ""},
        {"<img src=\"a.png\">", "", ""},
        {"<br/>", "", ""},
        {"<div/>", "", ""},
        {"<x-widget />", "", ""},
        {"<!DOCTYPE html>", "", ""},
        {"<!-- <b>", " -->", ""},
        {"<!-- <b> -->", "", ""},
        {"<script>if (a >", " b)</script>", ""},
        {"<script>if (a > b)</script>", "", ""},
        {"<style>p > b {}", "</style>", ""},
        {"<script>", "", "</script>"},
        {"<script><b>", "</script>", ""},
        {"<a title=\"x>", "y\">", ""},
        {"<a title=\"x>y\">", "", "</a>"},
        {"<b>", "</b>", ""},
        {"<b>", "text</b>", ""},
        {"<B>", "text</b>", ""},
        {"<b>x</b><b>", "", "</b>"},
        {"<div><div>", "</div>", "</div>"},
        {"<b>", "<b>x</b>", "</b>"},
        {"<?php ?>", "", ""},
        {"<?php echo '<b>'", " ?>", ""},
        {"a >", "", ""},
        {"a < b>", "", ""},
        {"</b>", "", ""},
        {"<p>unclosed <b>", "", "</b>"},
    };
    for (const auto& [typed, after, closing] : cases)
        EXPECT_EQ(closingFor(typed, after), closing) << typed << "|" << after;
}

TEST(ClosingTags, AClosingTagJustEndedFindsTheSameOneAtTheCaret) {
    const struct {
        const char* text;
        long repeated;
    } cases[] = {
        {"<title>About</title>|</title>", 20},
        {"<B>x</b>|</B>", 8},
        {"<b>x</b>|</i>", -1},
        {"<b>x</b>| </b>", -1},
        {"<b>x</b|</b>", -1},
        {"<b>x<b>|</b>", -1},
        {"<b>x</b>|</b", -1},
    };
    for (const auto& [text, repeated] : cases) {
        std::string bytes = text;
        // The bar marks the caret and is taken out before the call, so its index becomes the
        // caret's offset: 7 + 5 + 8 = 20 in the first case, where the repeated tag starts.
        const size_t caret = bytes.find('|');
        bytes.erase(caret, 1);
        const auto tag = repeatedClosingTag(TextWindow(bytes, 0), static_cast<long>(caret));
        EXPECT_EQ(tag ? tag->start : -1, repeated) << text;
    }
}

TEST(ClosingTags, HugeNamesAndDeepNestingGiveTheRightTagWithinTheWindow) {
    const std::string longName(10'000, 'n');
    EXPECT_EQ(closingFor("<" + longName + ">"), "</" + longName + ">");

    std::string divs;
    for (int i = 0; i < 100'000; ++i)
        divs += "<div>";
    // The text is 100,001 tags of 5 bytes, 500,005 in all, but the window gets just the last
    // kReach bytes and their offset, so the answer must come from that tail.
    const std::string typed = divs + "<div>";
    const long caret = static_cast<long>(typed.size());
    const TextWindow window(typed.substr(static_cast<size_t>(caret - TextWindow::kReach)),
                            caret - TextWindow::kReach);
    EXPECT_EQ(closingTagToInsert(window, caret).value_or(""), "</div>");
}

} // namespace
} // namespace quillet
