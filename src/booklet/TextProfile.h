#pragma once

#include "platform/Result.h"

#include <string>
#include <string_view>

namespace quillet {

// What the printer has to be told about a document's bytes beyond the designed set-up.
struct TextProfile {
    // A line feed without a carriage return before it: the printer must return to the margin.
    bool bareLineFeeds = false;

    bool operator==(const TextProfile&) const = default;
};

// Builds the profile from the bytes handed in, block after block, in file order.
class TextProfileScan {
public:
    void add(std::string_view block);
    TextProfile profile() const;

private:
    bool bareLineFeeds_ = false;
    bool afterCarriageReturn_ = false;
};

// The profile of the file at path, read in blocks.
Result<TextProfile> profileFile(const std::string& path);

// The commands sent right after the designed set-up: none for a document of ASCII lines that end
// in CR LF, so its stream stays what it always was.
std::string setupAdditions(const TextProfile& profile);

} // namespace quillet
