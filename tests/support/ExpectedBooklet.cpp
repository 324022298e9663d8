/*
 * Builds the bytes expected of a booklet job out of small string pieces. half joins commands made
 * by esc, a header line and the text of one page. expectedFivePageFirstPass strings such halves
 * together after the set-up, and expectedFivePageStream takes that result and appends the second
 * pass, so a change to the first pass alters both. openDescriptorsOn stands apart and reads the
 * process's own descriptor table.
 */
#include "support/ExpectedBooklet.h"

#include <cctype>
#include <filesystem>

namespace quillet::testing {

std::size_t openDescriptorsOn(const std::filesystem::path& folder, const std::string& port) {
    // The empty last part leaves a trailing slash, so that a file under /tmp/ab does not count for
    // the folder /tmp/a.
    const std::string inFolder = (std::filesystem::weakly_canonical(folder) / "").string();
    std::size_t count = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor closed since the listing began, the listing's own among them, has no target.
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (!error && (target.starts_with(inFolder) || (!port.empty() && target == port)))
            ++count;
    }
    return count;
}

std::string esc(const std::string& command) {
    return "\x1b" + command;
}

std::string expectedSetup() {
    std::string setup;
    for (const char* command :
         {"E", "&l1o5.45C", "(s0p16.66H", "&l0L", "&l2E", "&f1Y", "&f0X", "9", "&a0l80M", "&f1y1X",
          "&f1y9X", "&f2Y", "&f0X", "9", "&a95l175M", "&f2y1X", "&f2y9X"})
        setup += esc(command);
    return setup;
}

std::string expectedHeader(const std::string& text, int page, bool withDate, bool withPageNumber,
                           const std::string& date) {
    std::string title;
    for (char c : text.substr(0, 79))
        title += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string line(80, ' ');
    const auto put = [&line](std::size_t firstColumn, const std::string& piece) {
        for (std::size_t i = 0; i < piece.size(); ++i)
            line[firstColumn - 1 + i] = piece[i];
    };
    // Centres the title: 5 characters start in column 38, and 79 in column 40 - 39 = 1. The cut at
    // 79 matters, as 80 would give column 0, before the line begins.
    put(40 - title.size() / 2, title);
    const std::string number = "Page " + std::to_string(page);
    // On odd pages the number ends in column 79, so "Page 1" starts in 74; on even pages it starts
    // in column 1. The date takes the other side, and both overwrite the title where they meet it.
    if (withPageNumber)
        put(page % 2 == 1 ? 79 - number.size() + 1 : 1, number);
    if (withDate)
        put(page % 2 == 1 ? 1 : 70, date);
    return line + "\r\n\r\n";
}

FivePageDocument fivePageDocument() {
    const auto lines = [](int count, const std::string& name) {
        std::string text;
        for (int i = 1; i <= count; ++i)
            text += name + " line " + std::to_string(i) + "\r\n";
        return text;
    };
    FivePageDocument document;
    // The pages hold no form feeds, since the expected streams add their own after each printed
    // side.
    document.pages = {lines(66, "first"), lines(3, "second"), lines(66, "third"),
                      lines(10, "fourth"), lines(2, "fifth")};
    document.content = document.pages[0] + document.pages[1] + "\f" + document.pages[2] +
                       document.pages[3] + "\f" + document.pages[4];
    return document;
}

namespace {

std::string half(const FivePageDocument& document, int page, bool right, const std::string& text,
                 bool withDate, bool withPageNumber, const std::string& date) {
    return esc(right ? "&f2y2X" : "&f1y2X") + esc(right ? "&a0r95C" : "&a0r0C") +
           expectedHeader(text, page, withDate, withPageNumber, date) + document.pages[page - 1];
}

} // namespace

std::string expectedFivePageFirstPass(const FivePageDocument& document, const std::string& text,
                                      bool withDate, bool withPageNumber, const std::string& date) {
    // Eight padded pages on two sheets: first sides 8|1 and 6|3, pages 6 to 8 blank.
    std::string stream = expectedSetup();
    // Blank pages send nothing, so each first side is just its right half and a form feed.
    stream += half(document, 1, true, text, withDate, withPageNumber, date) + "\f";
    stream += half(document, 3, true, text, withDate, withPageNumber, date) + "\f";
    for (int i = 0; i < 10; ++i)
        stream += esc("E") + expectedSetup();
    return stream;
}

std::string expectedFivePageStream(const FivePageDocument& document, const std::string& text,
                                   bool withDate, bool withPageNumber, const std::string& date) {
    std::string stream = expectedFivePageFirstPass(document, text, withDate, withPageNumber, date);
    // Second sides 4|5 and 2|7.
    stream += half(document, 5, true, text, withDate, withPageNumber, date) +
              half(document, 4, false, text, withDate, withPageNumber, date) + "\f";
    stream += half(document, 2, false, text, withDate, withPageNumber, date) + "\f";
    stream += esc("E");
    // Here E follows each set-up, while the first pass sends it before; that pass therefore ends
    // on a set-up, ready for page 5, and the whole job ends on E.
    for (int i = 0; i < 10; ++i)
        stream += expectedSetup() + esc("E");
    return stream;
}

} // namespace quillet::testing
