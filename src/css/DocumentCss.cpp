/*
 * Answers three questions about a document by cutting a stretch out of the text window and handing
 * it to the readers of CSS or of page markup: what to offer at the caret, which colours stand in a
 * range, and which class names there are unknown. Those readers count from the start of the
 * stretch they are given, so each result is moved by that start to become a position of the
 * document. Completion reads up to the caret and no further, while the range questions read
 * somewhat past the range and then drop what does not touch it.
 */
#include "css/DocumentCss.h"

#include "code/DocumentKind.h"
#include "css/PageRegions.h"
#include "html/Tags.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

// How far back the tag that holds the caret may start: completion is for what is being typed.
constexpr long kTagReach = 4096;

// The cast matters: std::isspace is undefined for a negative char, which a byte of UTF-8 text
// above 0x7F can be.
bool isSpace(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::optional<Completion> movedBy(std::optional<Completion> completion, long offset) {
    if (completion)
        completion->wordStart += offset;
    return completion;
}

// Inside the tag being typed: its style, class or id value up to the caret, its quote still open.
std::optional<Completion> inAttribute(const TextWindow& text, long caret,
                                      const PageNames& pageNames) {
    // The nearest "<" before the caret is taken as the start of the tag. Without one, or with one
    // too far back, in a comment or in raw text, there is no tag to complete in.
    const long start = text.findBackward("<", caret);
    if (start < 0 || caret - start > kTagReach || insideCommentOrInstruction(text, start) ||
        insideRawText(text, start))
        return std::nullopt;
    const std::string_view typed = text.slice(start, caret);
    size_t at = 1;
    while (at < typed.size() && isNameCharacter(typed[at]))
        ++at;
    // No name after the "<", as in "</" or "< ", means that this is no opening tag.
    if (at == 1)
        return std::nullopt;
    // The slice stops at the caret, so a finished attribute has an end and is stepped over, and
    // the one without an end is the one being typed. In <p id="a" class="b the id is passed and
    // class is completed.
    while (const auto attribute = nextAttribute(typed, at)) {
        if (attribute->end != std::string_view::npos) {
            at = attribute->end;
            continue;
        }
        if (!attribute->quote)
            return std::nullopt;
        const std::string_view name =
            typed.substr(attribute->nameStart, attribute->nameEnd - attribute->nameStart);
        const std::string_view value = typed.substr(attribute->valueStart);
        // Offsets in typed count from the "<". With the "<" at 100, the value in <p class="b
        // starts at offset 10, so its words are moved by 110.
        const long valueStart = start + static_cast<long>(attribute->valueStart);
        if (equalsIgnoringAsciiCase(name, "style"))
            return movedBy(cssCompletionAt(value, value.size(), true, pageNames), valueStart);
        if (equalsIgnoringAsciiCase(name, "class") || equalsIgnoringAsciiCase(name, "id"))
            return movedBy(
                attributeNameCompletion(value, equalsIgnoringAsciiCase(name, "id"), pageNames()),
                valueStart);
        return std::nullopt;
    }
    return std::nullopt;
}

// Where the text of the <style> element that holds the position starts, or -1.
long styleTextStart(const TextWindow& text, long position) {
    if (!insideRawText(text, position))
        return -1;
    const long open = text.findBackward("<style", position);
    if (open < 0)
        return -1;
    const auto tag = tagAt(text, open);
    // The name is checked because "<style" also begins longer names. A position before the tag's
    // end is among its attributes, not in the element's text.
    return tag && tag->named("style") && tag->end <= position ? tag->end : -1;
}

// A place before from where the stylesheet's statements may be read from: just past a "}".
long styleSheetReadStart(const TextWindow& text, long from) {
    // Starting after a "}" takes in the selector of the rule that holds from, so its values are
    // read as declarations. In a{color:red}b{color:blue} with from at 20, the brace is at 11 and
    // reading starts at 12.
    const long brace = text.findBackward("}", from);
    return brace < 0 ? text.begin() : brace + 1;
}

} // namespace

CssHolder cssHolderOf(const std::string& path, bool html) {
    switch (documentKindOf(path, html)) {
    case DocumentKind::Html:
        return CssHolder::Page;
    case DocumentKind::Css:
        return CssHolder::StyleSheet;
    default:
        return CssHolder::None;
    }
}

// A page tries the <style> text first and a tag's attribute after it. In each case the CSS ends at
// the caret, so its size is the caret's offset in it.
std::optional<Completion> documentCompletionAt(const TextWindow& text, long caret, CssHolder holder,
                                               const PageNames& pageNames) {
    if (holder == CssHolder::StyleSheet) {
        const std::string_view css = text.slice(text.begin(), caret);
        return movedBy(cssCompletionAt(css, css.size(), false, pageNames), text.begin());
    }
    if (holder != CssHolder::Page)
        return std::nullopt;
    if (const long start = styleTextStart(text, caret); start >= 0) {
        const std::string_view css = text.slice(start, caret);
        return movedBy(cssCompletionAt(css, css.size(), false, pageNames), start);
    }
    return inAttribute(text, caret, pageNames);
}

std::vector<ColourSpot> documentColours(const TextWindow& text, long from, long to,
                                        CssHolder holder) {
    std::vector<ColourSpot> spots;
    long start = text.begin();
    if (holder == CssHolder::StyleSheet) {
        start = styleSheetReadStart(text, from);
        // Reading on past to lets a colour that starts before to and ends after it be seen whole.
        const std::string_view css = text.slice(start, std::min(text.end(), to + kTagReach));
        spots = coloursInCss(css, false);
    } else if (holder == CssHolder::Page) {
        // Read from the <style> that holds from, else from the tag that holds it.
        start = styleTextStart(text, from);
        const bool styleText = start >= 0;
        if (!styleText) {
            const auto tag = tagAround(text, from);
            // With no tag around from, reading starts at the last "<" before it. The result of a
            // failed search is negative, and the max turns it into the window's start.
            start = tag ? tag->start : std::max(text.begin(), text.findBackward("<", from));
            start = std::max(start, text.begin());
        }
        const long end = std::min(text.end(), to + kTagReach);
        if (styleText) {
            // The element's text is read as CSS up to its closing tag, even when that lies past
            // end. Only when the tag lies before end is there page markup left to read.
            const long close = text.findForward("</style", start);
            spots = coloursInCss(text.slice(start, close >= 0 ? close : end), false);
            if (close >= 0 && close < end)
                for (ColourSpot spot : coloursInPage(text.slice(close, end))) {
                    // These offsets count from close, and the loop below adds start to each spot,
                    // so here they are made to count from start. With start 50 and close 80, a
                    // spot at 5 becomes 35 and then 85.
                    spot.start += static_cast<size_t>(close - start);
                    spot.end += static_cast<size_t>(close - start);
                    spots.push_back(spot);
                }
        } else {
            spots = coloursInPage(text.slice(start, end));
        }
    }
    std::vector<ColourSpot> inRange;
    for (ColourSpot spot : spots) {
        spot.start += static_cast<size_t>(start);
        spot.end += static_cast<size_t>(start);
        // Both ranges are half-open: a spot that ends exactly at from, or starts exactly at to, is
        // outside.
        if (static_cast<long>(spot.end) > from && static_cast<long>(spot.start) < to)
            inRange.push_back(spot);
    }
    return inRange;
}

std::vector<std::pair<long, long>> undefinedClasses(const TextWindow& text, long from, long to,
                                                    const std::set<std::string>& classes) {
    const auto tag = tagAround(text, from);
    // Reading has to begin at the "<" of the tag around from, since from the middle of a tag its
    // attributes would not be recognised.
    const long start = tag ? tag->start : from;
    const long end = std::min(text.end(), to + kTagReach);
    std::vector<std::pair<long, long>> found;
    readPage(text.slice(start, end),
             [&](const PageAttribute& attribute) {
                 if (!equalsIgnoringAsciiCase(attribute.name, "class"))
                     return;
                 const std::string_view value = attribute.value;
                 for (size_t at = 0; at < value.size();) {
                     while (at < value.size() && isSpace(value[at]))
                         ++at;
                     size_t wordEnd = at;
                     while (wordEnd < value.size() && !isSpace(value[wordEnd]))
                         ++wordEnd;
                     const long wordStart = start + static_cast<long>(attribute.valueStart + at);
                     const long wordStop =
                         start + static_cast<long>(attribute.valueStart + wordEnd);
                     // The first test drops the empty word left by trailing spaces. Names are
                     // looked up exactly as written, letter case included.
                     if (wordEnd > at && wordStop > from && wordStart < to &&
                         !classes.contains(std::string(value.substr(at, wordEnd - at))))
                         found.emplace_back(wordStart, wordStop);
                     at = wordEnd;
                 }
             },
             {});
    return found;
}

} // namespace quillet
