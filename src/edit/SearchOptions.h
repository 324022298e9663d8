#pragma once

#include <string>

namespace quillet {

// What Replace and Find in All Documents look for.
struct SearchOptions {
    // As typed, in UTF-8.
    std::string text;
    bool matchCase = false;
    bool wholeWord = false;
    bool regularExpression = false;
};

} // namespace quillet
