#include "html/TagMatch.h"

#include "platform/AsciiCase.h"

#include <map>

namespace quillet {

namespace {

// How many elements outward Select Element looks past ones whose closing tag it cannot find:
// in a page of unclosed elements each look is a walk over the window.
constexpr int kOutwardSteps = 16;

} // namespace

std::optional<Tag> matchingTag(const TextWindow& text, const Tag& tag) {
    if ((!tag.closing && !tag.opensElement()) || insideCommentOrInstruction(text, tag.start) ||
        insideRawText(text, tag.start))
        return std::nullopt;
    TagWalker walker(text, tag.closing ? tag.start : tag.end);
    long depth = 1;
    while (const auto other = tag.closing ? walker.previous() : walker.next()) {
        // Of the same name, so void when the tag is: only a self-closed one opens nothing.
        if (!other->named(tag.name) || other->selfClosing)
            continue;
        depth += other->closing == tag.closing ? 1 : -1;
        if (depth == 0)
            return other;
    }
    return std::nullopt;
}

std::optional<ElementTags> tagPairAround(const TextWindow& text, long position) {
    const auto tag = tagAround(text, position);
    if (!tag)
        return std::nullopt;
    const auto partner = matchingTag(text, *tag);
    if (!partner)
        return std::nullopt;
    return tag->closing ? ElementTags{*partner, *tag} : ElementTags{*tag, *partner};
}

std::optional<Tag> innermostOpenElement(const TextWindow& text, long position) {
    std::map<std::string, long> closedLater;
    TagWalker walker(text, position);
    while (const auto tag = walker.previous()) {
        const std::string name = lowerCaseAscii(tag->name);
        if (tag->closing)
            ++closedLater[name];
        else if (tag->opensElement() && closedLater[name]-- == 0)
            return tag;
    }
    return std::nullopt;
}

std::optional<ElementTags> enclosingElement(const TextWindow& text, long start, long end) {
    if (start == end)
        if (const auto pair = tagPairAround(text, start))
            return pair;
    long from = start;
    for (int step = 0; step < kOutwardSteps; ++step) {
        const auto opening = innermostOpenElement(text, from);
        if (!opening)
            break;
        if (const auto closing = matchingTag(text, *opening); closing && closing->end >= end)
            return ElementTags{*opening, *closing};
        from = opening->start;
    }
    return std::nullopt;
}

} // namespace quillet
