#pragma once

#include "platform/Environment.h"
#include "platform/TextEncoding.h"

#include <string>
#include <string_view>

namespace quillet {

// The PCL 5 commands and texts of a booklet job, as the bytes sent to the printer port.

inline constexpr char ESC = 27;
inline constexpr std::string_view FF = "\f";
inline constexpr std::string_view kReset = "\x1b"
                                           "E";
inline constexpr int kHeaderWidth = 80;

// Reset, landscape at 5.45/48 inch per line, 16.66 characters per inch, no perforation skip,
// top margin 2 lines, and the macros 1 (margins of the left half) and 2 (the right half).
std::string PrintSetup();
std::string StartMacro(std::string_view n);
std::string EndMacro(std::string_view n);
std::string DoMacro(std::string_view num);
// The cursor to row Y, column X.
std::string LJLocate(int X, int Y);

// What the header line of each half page shows.
struct HeaderSettings {
    // Bytes in the document's encoding, which also rules their capitals.
    std::string text;
    bool printDate = true;
    bool printPageNumber = true;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The 80-column header line of a page, then two line breaks: the text in capitals in the middle,
// the page number at the outer edge and the date at the inner one.
std::string Header(const HeaderSettings& settings, int page, const Date& date);

// The date as mm-dd-yyyy.
std::string headerDate(const Date& date);

// A page's bytes up to its first form feed: the job ends each sheet side with its own.
std::string_view pageText(std::string_view page);

} // namespace quillet
