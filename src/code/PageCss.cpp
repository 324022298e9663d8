/*
 * Finds a page's stretches of CSS by trying the marks of the word "style" instead of searching the
 * text. A mark is tried first as a start tag, whose content runs to the next end tag among the
 * marks, then as an attribute's name, whose value follows it. The search first walks back to an
 * element still open where it begins, and marks inside an element already found are passed over.
 * The marks must be sorted and match the page's present text.
 */
#include "code/PageCss.h"

#include "code/CssStyle.h"
#include "code/LexerStyles.h"

#include <algorithm>
#include <optional>

namespace quillet {

namespace ls = lexer_styles;

namespace {

constexpr long kWordLength = 5;
// How far a start tag's ">" is looked for.
constexpr long kTagReach = 65536;

// Serves a single search, as the results gather in a member that is not cleared; the page and
// marks are borrowed and must outlive it.
class Finder {
public:
    Finder(const StyledPage& page, const std::vector<long>& marks) : page_(page), marks_(marks) {}

    std::vector<PageCssRange> find(long from, long to) {
        auto at = std::lower_bound(marks_.begin(), marks_.end(), from);
        long passed = enclosingElement(at, from);
        for (; at != marks_.end() && *at < to; ++at) {
            // The word inside an element's content, say in a selector, opens nothing.
            if (*at < passed)
                continue;
            if (const auto element = elementAt(*at)) {
                found_.push_back(*element);
                passed = element->end;
            } else if (const auto value = styleValueAt(*at)) {
                found_.push_back(*value);
            }
        }
        return found_;
    }

private:
    bool nameEndsAt(long position) const {
        if (position >= page_.length())
            return true;
        const unsigned char c = page_.byteAt(position);
        return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '>' || c == '/';
    }

    bool isEndTag(long mark) const {
        return mark >= 2 && page_.byteAt(mark - 1) == '/' && page_.byteAt(mark - 2) == '<' &&
               nameEndsAt(mark + kWordLength);
    }

    // The start of the element that holds from, by the nearest <style> or </style> before it.
    long enclosingElement(std::vector<long>::const_iterator at, long from) {
        // The nearest real tag decides: an end tag means nothing is open, while attributes and
        // plain words are passed over.
        while (at != marks_.begin()) {
            --at;
            if (isEndTag(*at))
                return from;
            if (const auto element = elementAt(*at)) {
                if (element->end <= from)
                    return from;
                // Reported from its content's start, even before from, because the scan's starting
                // state is known only there.
                found_.push_back(*element);
                return element->end;
            }
        }
        return from;
    }

    std::optional<PageCssRange> elementAt(long mark) const {
        // The tag style on "<" rules out the same text in a comment or script, and the name check
        // rules out "<styles".
        if (mark < 1 || page_.byteAt(mark - 1) != '<' || page_.styleAt(mark - 1) != ls::kHtmlTag ||
            !nameEndsAt(mark + kWordLength))
            return std::nullopt;
        const long reach = std::min(page_.length(), mark + kTagReach);
        long content = mark + kWordLength;
        // A ">" in another style, as in a quoted attribute value, does not close the tag.
        while (content < reach &&
               !(page_.byteAt(content) == '>' && page_.styleAt(content) == ls::kHtmlTag))
            ++content;
        if (content >= reach)
            return std::nullopt;
        ++content;
        // An end tag's mark stands two bytes after its "<". In "<style></style>" the content
        // begins at 7 and the end mark is 9, giving the empty range [7, 7).
        const auto next = std::lower_bound(marks_.begin(), marks_.end(), content + 2);
        const auto end = std::find_if(next, marks_.end(), [this](long m) { return isEndTag(m); });
        return PageCssRange{content, end == marks_.end() ? page_.length() : *end - 2, CssState{}};
    }

    bool isAttributeStyle(long position) const {
        const int style = page_.styleAt(position);
        return style == ls::kHtmlAttribute || style == ls::kHtmlUnknownAttribute;
    }

    bool isValueStyle(long position) const {
        const int style = page_.styleAt(position);
        // A value already coloured as CSS must still be recognised when the page is searched
        // again.
        return style == ls::kHtmlDoubleString || style == ls::kHtmlSingleString ||
               style == ls::kHtmlValue || pageCssStyle(style).has_value();
    }

    long skipBlanks(long position) const {
        while (position < page_.length() &&
               (page_.byteAt(position) == ' ' || page_.byteAt(position) == '\t' ||
                page_.byteAt(position) == '\r' || page_.byteAt(position) == '\n'))
            ++position;
        return position;
    }

    std::optional<PageCssRange> styleValueAt(long mark) const {
        const long after = mark + kWordLength;
        // An attribute style on either side means a longer name, such as "data-style".
        if (!isAttributeStyle(mark) || (mark > 0 && isAttributeStyle(mark - 1)) ||
            (after < page_.length() && isAttributeStyle(after)))
            return std::nullopt;
        const long equals = skipBlanks(after);
        if (equals >= page_.length() || page_.byteAt(equals) != '=')
            return std::nullopt;
        long begin = skipBlanks(equals + 1);
        if (begin >= page_.length() || !isValueStyle(begin))
            return std::nullopt;
        const unsigned char quote = page_.byteAt(begin);
        const bool quoted = quote == '"' || quote == '\'';
        if (quoted)
            ++begin;
        // In <div style="a:b"> the mark is 5 and the quote 11, so the range is [12, 15). A value
        // without a closing quote ends where the value styles do.
        long end = begin;
        while (end < page_.length() && isValueStyle(end) &&
               (quoted ? page_.byteAt(end) != quote : page_.byteAt(end) != '>'))
            ++end;
        return PageCssRange{begin, end, kDeclarationList};
    }

    const StyledPage& page_;
    const std::vector<long>& marks_;
    std::vector<PageCssRange> found_;
};

} // namespace

std::vector<PageCssRange> pageCssRanges(const StyledPage& page, const std::vector<long>& marks,
                                        long from, long to) {
    return Finder(page, marks).find(from, to);
}

} // namespace quillet
