#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

// Where the word "style" stands in a page, in any letter case: the only places where CSS can
// begin (a <style> element, a style attribute). Kept in order through the page's edits, so finding
// the CSS near a position never reads the whole page.
class StyleWordMarks {
public:
    // The page's bytes [start, start + length), clipped to the page.
    using TextRange = std::function<std::string(long start, long length)>;

    void reset(std::string_view text);
    // Before an edit of the page: the marks move with the text at once, and the bytes around the
    // edit are read again when the marks are next asked for.
    void inserting(long position, long length);
    void deleting(long position, long length);

    // The marks in order, once the bytes around the edits since the last call have been read.
    const std::vector<long>& positions(const TextRange& text);

private:
    void pendRescan(long start, long end);

    std::vector<long> positions_;
    // The bytes to read again, in the text as it is after the edits: [rescanFrom_, rescanTo_).
    long rescanFrom_ = 0;
    long rescanTo_ = 0;
};

} // namespace quillet
