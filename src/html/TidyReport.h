#pragma once

#include "html/PageMessage.h"
#include "platform/TextEncoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// A character set a page names in a META element, and where that element starts.
struct DeclaredCharset {
    std::string name;
    long line = 1;
    long column = 1;
};

// What libtidy says of a page: its messages with tidy's own line and column (not yet placed in
// the text), the rules it checked the page by (the version the doctype names) and the character
// sets the page declares.
struct TidyReport {
    std::vector<PageMessage> messages;
    std::string rules;
    // In the order of the source; a browser goes by the first.
    std::vector<DeclaredCharset> declaredCharsets;
};

// Diagnoses the bytes with libtidy, which never rewrites them and writes nothing anywhere. A page
// with a doctype is checked by the rules it names, one without as HTML 4.01 Transitional, the
// kind of page the New HTML dialog makes. Tidy recurses once per level of nesting: see
// pageCheckStackBytes.
TidyReport runTidy(std::string_view bytes, TextEncoding encoding);

// The stack a thread needs to run tidy over that many bytes, nested as deep as they can be.
std::size_t pageCheckStackBytes(std::size_t textBytes);

} // namespace quillet
