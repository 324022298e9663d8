/*
 * Builds the byte strings of a booklet job without sending them. PrintSetup stores two margin
 * macros in the printer, and DoMacro later runs one by number to pick the half of the sheet.
 * Header and pageText prepare what goes on that half, and LJLocate moves the cursor.
 */
#include "booklet/PclStream.h"

#include "platform/TextEncoding.h"

#include <algorithm>
#include <cstdio>

namespace quillet {

namespace {

std::string escape(std::string_view command) {
    std::string sequence(1, ESC);
    sequence += command;
    return sequence;
}

// The wrapped commands are recorded under the macro's number; n must be the text later given to
// DoMacro.
std::string macroDefinition(std::string_view n, std::string_view margins) {
    return StartMacro(n) + escape("9") + escape(margins) + EndMacro(n);
}

// Writes text over line from column (counted from 1).
void place(std::string& line, int column, std::string_view text) {
    // Replacing as many bytes as are written keeps the line's width, provided the text ends within
    // it.
    line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
}

} // namespace

std::string PrintSetup() {
    return std::string(kReset) + escape("&l1o5.45C") + escape("(s0p16.66H") + escape("&l0L") +
           escape("&l2E") + macroDefinition("1", "&a0l80M") + macroDefinition("2", "&a95l175M");
}

std::string StartMacro(std::string_view n) {
    return escape("&f" + std::string(n) + "Y") + escape("&f0X");
}

std::string EndMacro(std::string_view n) {
    const std::string id = "&f" + std::string(n);
    return escape(id + "y1X") + escape(id + "y9X");
}

std::string DoMacro(std::string_view num) {
    return escape("&f" + std::string(num) + "y2X");
}

// The row goes out before the column, the reverse of the parameters: LJLocate(5, 3) gives ESC
// &a3r5C.
std::string LJLocate(int X, int Y) {
    return escape("&a" + std::to_string(Y) + "r" + std::to_string(X) + "C");
}

std::string headerDate(const Date& date) {
    char text[40];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
    return text;
}

std::string Header(const HeaderSettings& settings, int page, const Date& date) {
    std::string line(kHeaderWidth, ' ');
    // Column 80 stays blank, so a text of 80 characters or more keeps its first 79.
    const std::string text =
        upperCased(settings.text.substr(0, kHeaderWidth - 1), settings.encoding);
    const int length = static_cast<int>(text.size());
    // A 10-byte text starts at column 35, a 79-byte one at column 1. Number and date come later
    // and overwrite a long text.
    place(line, 40 - length / 2, text);
    const bool odd = page % 2 == 1;
    if (settings.printPageNumber) {
        const std::string number = "Page " + std::to_string(page);
        // On page 7 the six characters of "Page 7" fill columns 74 to 79.
        place(line, odd ? kHeaderWidth - static_cast<int>(number.size()) : 1, number);
    }
    if (settings.printDate) {
        const std::string day = headerDate(date);
        place(line, odd ? 1 : kHeaderWidth - static_cast<int>(day.size()), day);
    }
    return line + "\r\n\r\n";
}

std::string_view pageText(std::string_view page) {
    return page.substr(0, std::min(page.find('\f'), page.size()));
}

} // namespace quillet
