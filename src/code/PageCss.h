#pragma once

#include "code/CssScanner.h"

#include <vector>

namespace quillet {

// A page's text with the styles the HTML lexer gave it, as far as they are known.
class StyledPage {
public:
    virtual ~StyledPage() = default;
    virtual long length() const = 0;
    virtual unsigned char byteAt(long position) const = 0;
    virtual int styleAt(long position) const = 0;
};

// A stretch of a page that holds CSS, and the state its scan begins in: the content of a <style>
// element (up to the first "</style", wherever it stands, as browsers read it; to the end of the
// page when there is none), or the value of a style attribute, between its quotes.
struct PageCssRange {
    long begin;
    long end;
    CssState start;

    bool operator==(const PageCssRange&) const = default;
};

// The CSS stretches of the page that reach into [from, to), in order, found from the marks of
// the word "style" (StyleWordMarks) and the HTML lexer's styles of the bytes before to.
std::vector<PageCssRange> pageCssRanges(const StyledPage& page, const std::vector<long>& marks,
                                        long from, long to);

} // namespace quillet
