#pragma once

#include <string>

namespace quillet {

// Access: a hint of tidy's accessibility checks (those of priority 1).
enum class PageMessageLevel { Error, Warning, Access };

// One finding of a page check, at a spot of the checked text.
struct PageMessage {
    // Counted from 1, within the text's lines; the column in characters, a tab as one.
    long line = 1;
    long column = 1;
    PageMessageLevel level = PageMessageLevel::Warning;
    // What kind of message it is (tidy's message key), the same for every message of a kind.
    std::string key;
    // In English, UTF-8.
    std::string text;
    // The spot in the text's bytes and how many bytes of it to mark.
    long position = 0;
    long length = 0;
};

const char* levelName(PageMessageLevel level);

} // namespace quillet
