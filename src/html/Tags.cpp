#include "html/Tags.h"

#include "html/HtmlWords.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

namespace quillet {

namespace {

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Elements whose content is text up to their closing tag, in which "<" starts no tag.
bool holdsRawText(const Tag& tag) {
    return tag.named("script") || tag.named("style");
}

// Just after the end of the comment that starts at start ("<!--"), or of the declaration or
// processing instruction ("<!", "<?"); -1 when it does not end inside the window.
long markupEnd(const TextWindow& text, long start) {
    if (text.slice(start, start + 4) == "<!--") {
        const long close = text.findForward("-->", start + 4);
        return close < 0 ? -1 : close + 3;
    }
    const long close = text.findForward(">", start + 2);
    return close < 0 ? -1 : close + 1;
}

} // namespace

bool isNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' ||
           c == '.';
}

bool Tag::opensElement() const {
    return !closing && !selfClosing && !isVoidElement(name);
}

bool Tag::named(std::string_view other) const {
    return name.size() == other.size() &&
           std::equal(name.begin(), name.end(), other.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

std::optional<Tag> tagAt(const TextWindow& text, long start) {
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
    tag.nameEnd = at;
    char quote = '\0';
    bool afterEquals = false;
    for (; text.contains(at); ++at) {
        const char c = text.at(at);
        if (quote) {
            if (c == quote)
                quote = '\0';
        } else if (c == '>') {
            tag.end = at + 1;
            tag.selfClosing = !tag.closing && text.at(at - 1) == '/';
            tag.name = std::string(text.slice(tag.nameStart, tag.nameEnd));
            return tag;
        } else if (afterEquals && (c == '"' || c == '\'')) {
            quote = c;
        }
        if (!isSpace(c))
            afterEquals = c == '=';
    }
    return std::nullopt;
}

std::optional<Tag> tagAround(const TextWindow& text, long position) {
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
        if (!tag || !tag->named(element) || tag->end > position || tag->selfClosing)
            continue;
        const long close = text.findForward(std::string("</") + element, tag->end);
        if (close < 0 || close > position)
            return true;
    }
    return false;
}

std::optional<Tag> TagWalker::next() {
    while (text_.contains(at_)) {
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
        const auto tag = tagAt(text_, start);
        if (!tag) {
            at_ = start + 1;
            continue;
        }
        at_ = tag->end;
        if (!tag->closing && !tag->selfClosing && holdsRawText(*tag)) {
            const long close = text_.findForward("</" + tag->name, at_);
            at_ = close < 0 ? text_.end() : close;
        }
        return tag;
    }
    at_ = text_.end();
    return std::nullopt;
}

std::optional<Tag> TagWalker::previous() {
    for (long at = at_ - 1; text_.contains(at); --at) {
        const char c = text_.at(at);
        if (c == '>' && text_.at(at - 1) == '-' && text_.at(at - 2) == '-') {
            const long open = text_.findBackward("<!--", at - 2);
            if (open < 0)
                break;
            at = open;
            continue;
        }
        if (c != '<')
            continue;
        const auto tag = tagAt(text_, at);
        if (!tag || tag->end > at_)
            continue;
        at_ = tag->start;
        if (tag->closing && holdsRawText(*tag)) {
            const auto opener = tagAt(text_, text_.findBackward("<" + tag->name, at_));
            at_ = opener ? opener->end : text_.begin();
        }
        return tag;
    }
    at_ = text_.begin();
    return std::nullopt;
}

} // namespace quillet
