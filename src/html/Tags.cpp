/*
 * Reads tags out of a window of text by hand, without building a tree. Attributes are stepped over
 * one by one to find a tag's true end, and the single-tag lookups and the walker all rest on that
 * reading. The functions that take a string view work with offsets into that view, while those
 * that take a window use positions in the whole text, so a slice's start must be added back.
 */
#include "html/Tags.h"

#include "html/HtmlWords.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace quillet {

namespace {

bool isLetter(char c) {
    // The cast keeps bytes above 127 from reaching isalpha as negative values, for which it is
    // undefined.
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Elements whose content is text up to their closing tag, in which "<" starts no tag.
bool holdsRawText(const Tag& tag) {
    return tag.named("script") || tag.named("style");
}

// Just after the end of the comment, declaration or processing instruction that starts at start;
// -1 when it does not end inside the window.
long markupEnd(const TextWindow& text, long start) {
    const size_t length = markupLength(text.slice(start, text.end()));
    return length == std::string_view::npos ? -1 : start + static_cast<long>(length);
}

} // namespace

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

std::optional<TagAttribute> nextAttribute(std::string_view text, size_t from) {
    const auto skip = [&](size_t at, auto passed) {
        while (at < text.size() && passed(text[at]))
            ++at;
        return at;
    };
    size_t at = skip(from, [](char c) { return isSpace(c) || c == '/'; });
    if (at >= text.size() || text[at] == '>')
        return std::nullopt;
    TagAttribute attribute;
    attribute.nameStart = at;
    // A name takes at least its first byte, even an "=".
    at = skip(at + 1, [](char c) { return !isSpace(c) && c != '/' && c != '>' && c != '='; });
    attribute.nameEnd = attribute.valueStart = attribute.valueEnd = attribute.end = at;
    // Spaces may stand before the "=", but when none follows, the attribute still ends at its name
    // and the spaces are left for the next call.
    const size_t equals = skip(at, isSpace);
    if (equals >= text.size() || text[equals] != '=')
        return attribute;
    at = skip(equals + 1, isSpace);
    if (at < text.size() && (text[at] == '"' || text[at] == '\'')) {
        attribute.quote = text[at];
        attribute.valueStart = at + 1;
        const size_t close = text.find(attribute.quote, at + 1);
        // A missing closing quote gives npos, the largest size_t, so the value then runs to the
        // text's end while the attribute's end stays npos.
        attribute.valueEnd = std::min(close, text.size());
        attribute.end = close == std::string_view::npos ? close : close + 1;
        return attribute;
    }
    attribute.valueStart = at;
    // A slash does not end an unquoted value, so a path such as a/b stays whole.
    attribute.valueEnd = attribute.end = skip(at, [](char c) { return !isSpace(c) && c != '>'; });
    return attribute;
}

size_t tagEnd(std::string_view text, size_t from) {
    size_t at = from;
    // Each attribute takes at least one byte, so the loop ends. Read from 0, t=">"> has an
    // attribute that ends at 5, and the result is 6, past the second ">".
    while (const auto attribute = nextAttribute(text, at)) {
        if (attribute->end == std::string_view::npos)
            return attribute->end;
        at = attribute->end;
    }
    const size_t close = text.find('>', at);
    return close == std::string_view::npos ? close : close + 1;
}

size_t markupLength(std::string_view text) {
    const auto past = [&](std::string_view close, size_t from) {
        const size_t at = text.find(close, from);
        return at == std::string_view::npos ? at : at + close.size();
    };
    if (text.starts_with("<!--"))
        return past("-->", 4);
    const size_t name = text.starts_with("</") ? 2 : 1;
    if (name < text.size() && isLetter(text[name])) {
        size_t at = name;
        while (at < text.size() && isNameCharacter(text[at]))
            ++at;
        return tagEnd(text, at);
    }
    return past(">", 1);
}

bool Tag::opensElement() const {
    return !closing && !selfClosing && !isVoidElement(name);
}

bool Tag::named(std::string_view other) const {
    return equalsIgnoringAsciiCase(name, other);
}

namespace {

// The tag at start, and in reached how far its reading went: just past the tag, or where it
// turned out to be none.
std::optional<Tag> readTag(const TextWindow& text, long start, long& reached) {
    // The walker charges this distance to its budget, so it has to be set on every way out,
    // failures included.
    reached = start + 1;
    if (text.at(start) != '<')
        return std::nullopt;
    Tag tag;
    tag.start = start;
    tag.closing = text.at(start + 1) == '/';
    tag.nameStart = start + (tag.closing ? 2 : 1);
    if (!isLetter(text.at(tag.nameStart)))
        return std::nullopt;
    long at = tag.nameStart;
    while (isNameCharacter(text.at(at)))
        ++at;
    reached = at + 1;
    // Anything else after the name, a "<" above all, means the tag was never finished.
    if (const char after = text.at(at); !isSpace(after) && after != '/' && after != '>')
        return std::nullopt;
    tag.nameEnd = at;
    const size_t end = tagEnd(text.slice(start, text.end()), static_cast<size_t>(at - start));
    if (end == std::string_view::npos) {
        // The search for the ">" ran through the rest of the window, and that whole length is the
        // cost.
        reached = text.end();
        return std::nullopt;
    }
    tag.end = reached = start + static_cast<long>(end);
    tag.selfClosing = !tag.closing && text.at(tag.end - 2) == '/';
    tag.name = std::string(text.slice(tag.nameStart, tag.nameEnd));
    return tag;
}

} // namespace

std::optional<Tag> tagAt(const TextWindow& text, long start) {
    long reached = start;
    return readTag(text, start, reached);
}

std::optional<Tag> tagAround(const TextWindow& text, long position) {
    // The search takes needles that start before its limit, so the added 1 lets a "<" at the
    // position itself count.
    const auto tag = tagAt(text, text.findBackward("<", position + 1));
    if (tag && position < tag->end)
        return tag;
    return std::nullopt;
}

bool insideCommentOrInstruction(const TextWindow& text, long position) {
    const std::pair<const char*, const char*> kinds[] = {{"<!--", "-->"}, {"<?", "?>"}};
    for (const auto& [opening, closing] : kinds) {
        const long open = text.findBackward(opening, position);
        if (open < 0)
            continue;
        const long close = text.findForward(closing, open + 2);
        // The closing mark belongs to the comment: in "<!--x-->" at 0, position 7 is inside and 8
        // is not. A mark not found in the window counts as still open.
        if (close < 0 || close + static_cast<long>(std::strlen(closing)) > position)
            return true;
    }
    return false;
}

bool insideRawText(const TextWindow& text, long position) {
    for (const char* element : {"script", "style"}) {
        const long open = text.findBackward(std::string("<") + element, position);
        if (open < 0)
            continue;
        const auto tag = tagAt(text, open);
        // The search matches only a prefix, so the name is checked again to pass over longer
        // names. A position within the opening tag is not yet in its text.
        if (!tag || !tag->named(element) || tag->end > position || tag->selfClosing)
            continue;
        const long close = text.findForward(std::string("</") + element, tag->end);
        // A position right at the closing tag's "<" is outside, which lets matchingTag accept that
        // closing tag.
        if (close < 0 || close > position)
            return true;
    }
    return false;
}

TagWalker::TagWalker(const TextWindow& text, long position)
    : text_(text), at_(position), budget_(kReadsPerByte * (text.end() - text.begin()) + 1024) {}

std::optional<Tag> TagWalker::readTag(long start) {
    long reached = start;
    auto tag = quillet::readTag(text_, start, reached);
    budget_ -= reached - start;
    return tag;
}

std::optional<Tag> TagWalker::next() {
    while (text_.contains(at_) && budget_ > 0) {
        const long start = text_.findForward("<", at_);
        if (start < 0)
            break;
        const char kind = text_.at(start + 1);
        if (kind == '!' || kind == '?') {
            at_ = markupEnd(text_, start);
            if (at_ < 0)
                break;
            continue;
        }
        const auto tag = readTag(start);
        if (!tag) {
            // Going on just one byte further keeps a real tag that starts inside the failed
            // reading from being missed.
            at_ = start + 1;
            continue;
        }
        at_ = tag->end;
        if (!tag->closing && !tag->selfClosing && holdsRawText(*tag)) {
            // Stopping at the closing tag, not past it, makes the following call return it, so
            // openings and closings still pair up for callers that count depth.
            const long close = text_.findForward("</" + tag->name, at_);
            at_ = close < 0 ? text_.end() : close;
        }
        return tag;
    }
    at_ = text_.end();
    return std::nullopt;
}

std::optional<Tag> TagWalker::previous() {
    for (long at = at_ - 1; text_.contains(at) && budget_ > 0; --at) {
        const char c = text_.at(at);
        if (c == '>' && text_.at(at - 1) == '-' && text_.at(at - 2) == '-') {
            const long open = text_.findBackward("<!--", at - 2);
            // With no opening mark before it in the window, everything back to the window's start
            // is taken as comment, so the walk ends.
            if (open < 0)
                break;
            at = open;
            continue;
        }
        if (c != '<')
            continue;
        const auto tag = readTag(at);
        // Skips a tag that reaches past the walk's place, such as the one the starting position
        // lies in: from 4, a tag at 3 to 6 is passed over.
        if (!tag || tag->end > at_)
            continue;
        at_ = tag->start;
        if (tag->closing && holdsRawText(*tag)) {
            // An opener that reaches over the closing tag holds it among its attributes: it is
            // no opener of this tag, and the walk must not step forward onto it again.
            const auto opener = tagAt(text_, text_.findBackward("<" + tag->name, at_));
            if (!opener)
                at_ = text_.begin();
            else if (opener->end <= at_)
                at_ = opener->end;
        }
        return tag;
    }
    at_ = text_.begin();
    return std::nullopt;
}

} // namespace quillet
