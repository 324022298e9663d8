#include "html/ClosingTags.h"

namespace quillet {

namespace {

// The tags of the element's name that stay unpaired when walking from the position: closing tags
// after it that no opening tag after it takes, or opening tags before it that no closing tag
// before it ends.
long unpaired(const TextWindow& text, const Tag& tag, long position, bool forward) {
    TagWalker walker(text, position);
    long open = 0;
    long waiting = 0;
    while (const auto other = forward ? walker.next() : walker.previous()) {
        if (!other->named(tag.name) || other->selfClosing)
            continue;
        // Walking forward, an opening tag takes the next closing one; walking back, the reverse.
        if (other->closing == forward) {
            if (open > 0)
                --open;
            else
                ++waiting;
        } else {
            ++open;
        }
    }
    return waiting;
}

} // namespace

std::optional<std::string> closingTagToInsert(const TextWindow& text, long caret) {
    if (text.at(caret - 1) != '>')
        return std::nullopt;
    const auto tag = tagAround(text, caret - 1);
    if (!tag || tag->end != caret || !tag->opensElement() ||
        insideCommentOrInstruction(text, tag->start) || insideRawText(text, tag->start))
        return std::nullopt;
    // A closing tag that follows belongs to this tag when more of them wait than opening tags
    // before it are left open.
    if (unpaired(text, *tag, caret, true) > unpaired(text, *tag, tag->start, false))
        return std::nullopt;
    return "</" + tag->name + ">";
}

std::optional<Tag> repeatedClosingTag(const TextWindow& text, long caret) {
    const auto typed = tagAround(text, caret - 1);
    if (!typed || !typed->closing || typed->end != caret)
        return std::nullopt;
    auto next = tagAt(text, caret);
    if (!next || !next->closing || !next->named(typed->name))
        return std::nullopt;
    return next;
}

} // namespace quillet
