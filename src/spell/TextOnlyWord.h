#pragma once

#include "spell/WordExtent.h"

#include <optional>
#include <string_view>

namespace quillet {

// The next piece of a document for a pass that checks only its text. Blanks, markup (from "<"
// to the next ">", across lines; to the end of the document when none follows), character
// references (&amp; &#233; &#xE9;), URLs, e-mail addresses and the marks ( ) [ ] { } " ' / < >
// . ! : , ; in front of a word are passed over: their extent has length 0. A word runs up to a
// blank, "<", "/" or a character reference, and its extent leaves out the marks at its end.
//
// text holds the document from the piece's start on; reachesEnd tells whether it runs to the
// end of the document. nullopt when more of the document is needed to tell.
std::optional<WordExtent> measureTextOnlyWord(std::string_view text, bool reachesEnd);

} // namespace quillet
