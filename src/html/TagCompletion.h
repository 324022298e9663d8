#pragma once

#include "html/TextWindow.h"

#include <optional>
#include <string>
#include <vector>

namespace quillet {

// What may be offered for completion at the caret: the words, and where the part of a word typed
// so far starts (the caret when nothing of it is typed).
struct Completion {
    long wordStart = 0;
    std::vector<std::string> words;
    // The words are the first of more that begin with the part typed: typing on narrows them.
    bool partial = false;
};

// After "<" the element names; after "</" the innermost open element's name first, then the
// others; after an element's name, in its tag, the attributes it takes; inside the quotes of a
// type, target, rel, dir or method value, its values. The words come in capitals when the user
// writes the page so: the part typed, or with nothing typed yet the nearest name before it.
std::optional<Completion> completionAt(const TextWindow& text, long caret);

} // namespace quillet
