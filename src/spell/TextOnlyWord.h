#pragma once

#include "platform/TextEncoding.h"
#include "spell/WordExtent.h"

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// Where a piece of a page begins: in its text, between the attributes of a start tag, or inside
// the value of an alt or title attribute, whose words are checked as the text's are.
struct PagePlace {
    enum class Kind {
        Text,
        Tag,
        Value,
    };
    Kind kind = Kind::Text;
    // In a value: how many of its bytes lie ahead, and whether a quote closes it.
    size_t valueLeft = 0;
    bool quoted = false;
};

// A piece of a document and the place in a page where the piece after it begins.
struct PagePiece {
    WordExtent extent;
    PagePlace after;
};

// The next piece of a document for a pass that checks only its text. A word is a run of letters
// and digits, an apostrophe (' or U+2019), a hyphen or one of . & @ _ between them included, and
// its character references to such characters; every other character stands between words and is
// passed over (its extent has length 0): blanks, spaces of every width (the no-break space
// among them), punctuation, quotes, symbols, the byte-order mark, a colour such as "#a00", and
// character references to them (&nbsp; &amp; &mdash;). So are markup (from "<" to its ">",
// across lines; a comment to its "-->"; to the end of the document when it does not end), the
// whole of a script or style element, URLs and e-mail addresses. In a start tag, the words of
// alt and title values are checked under the same rules.
//
// text holds the document from the piece's start on, which stands at place; reachesEnd tells
// whether it runs to the end of the document. nullopt when more of the document is needed to
// tell, which never happens inside a tag: a tag is entered only when the whole of it is at hand.
std::optional<PagePiece> measureTextOnlyWord(std::string_view text, bool reachesEnd,
                                             TextEncoding encoding, PagePlace place = {});

// The next piece of a plain text under the same rules, with nothing taken as markup.
std::optional<WordExtent> measureProseWord(std::string_view text, bool reachesEnd,
                                           TextEncoding encoding);

// The word as it is looked up: its character references as the characters they stand for, in
// the encoding, soft hyphens left out, U+2019 as the apostrophe ' and U+2010 and U+2011 as the
// hyphen -. nullopt when the encoding cannot hold one of them.
std::optional<std::string> textOnlySpelling(std::string_view word, TextEncoding encoding);

} // namespace quillet
