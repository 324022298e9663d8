#pragma once

#include "html/PageMessage.h"
#include "platform/TextEncoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// The outcome of checking a page: its messages, errors first and then in the order of the text,
// each placed on a spot inside the text's lines, and the rules the page was checked by.
struct PageCheck {
    std::vector<PageMessage> messages;
    std::string rules;
};

// Checks the bytes as the document's character set reads them. Runs on any thread, on a stack
// of pageCheckStackBytes (TidyReport.h).
PageCheck checkPage(std::string_view text, TextEncoding encoding);

// The key of the program's own message about a character set the page names but is not in.
inline constexpr const char* kCharsetMismatchKey = "CHARSET_NOT_AS_DECLARED";
// The key of its message about a page that names a second, other character set.
inline constexpr const char* kSecondCharsetKey = "CHARSET_DECLARED_AGAIN";

} // namespace quillet
