/*
 * Finds out how a document ends its lines and encodes its characters, and derives from that what
 * the printer is sent. profileFile feeds the file through a TextProfileScan, and withHeader can
 * raise the result for the header's sake. setupAdditions, printerText and printerHeader must then
 * be given the same profile, or the bytes would not match the symbol set chosen.
 */
#include "booklet/TextProfile.h"

#include "booklet/DocumentFile.h"
#include "booklet/PageTable.h"
#include "booklet/PclStream.h"
#include "platform/TextEncoding.h"

#include <algorithm>
#include <vector>

namespace quillet {

void TextProfileScan::add(std::string_view block) {
    // One bare line feed settles the flag for the whole document, so the search stops there and is
    // skipped in later blocks.
    for (std::size_t lf = block.find('\n'); lf != std::string_view::npos && !bareLineFeeds_;
         lf = block.find('\n', lf + 1)) {
        // A CR LF pair can be split between two blocks; the flag carries the CR over.
        const bool carriageReturn = lf == 0 ? afterCarriageReturn_ : block[lf - 1] == '\r';
        bareLineFeeds_ = !carriageReturn;
    }
    // An empty block has no last byte and leaves the carried flag as it was.
    if (!block.empty())
        afterCarriageReturn_ = block.back() == '\r';
    encoding_.add(block);
}

TextProfile TextProfileScan::profile() const {
    TextProfile profile{bareLineFeeds_, ByteSet::Ascii};
    if (encoding_.beyondAscii())
        profile.bytes =
            encoding_.encoding() == TextEncoding::Utf8 ? ByteSet::Utf8 : ByteSet::Windows1252;
    return profile;
}

Result<TextProfile> profileFile(const std::string& path) {
    DocumentFile file;
    if (Result<> opened = file.open(path); !opened)
        return opened.error();
    TextProfileScan scan;
    std::vector<char> block(kReadBlock);
    for (;;) {
        const Result<std::size_t> got = file.read(block.data(), block.size());
        if (!got)
            return got.error();
        // A read of 0 bytes is the end of the file; an empty file thus gets the default profile.
        if (*got == 0)
            return scan.profile();
        scan.add(std::string_view(block.data(), *got));
    }
}

TextProfile withHeader(TextProfile document, std::string_view headerText) {
    const bool highBytes = std::any_of(headerText.begin(), headerText.end(), [](char c) {
        // char may be signed, and then a byte such as 0xE9 would compare as negative.
        return static_cast<unsigned char>(c) >= 0x80;
    });
    if (document.bytes == ByteSet::Ascii && highBytes)
        document.bytes = ByteSet::Utf8;
    return document;
}

std::string setupAdditions(const TextProfile& profile) {
    std::string additions;
    // Line termination 2: LF is taken as CR LF and FF as CR FF.
    if (profile.bareLineFeeds)
        additions += std::string(1, ESC) + "&k2G";
    // Symbol set 19U: Windows-1252, what an 8-bit document is written in and what the text of a
    // UTF-8 one is turned into, as few printers parse UTF-8.
    if (profile.bytes != ByteSet::Ascii)
        additions += std::string(1, ESC) + "(19U";
    return additions;
}

std::string printerText(std::string_view documentText, const TextProfile& profile) {
    if (profile.bytes == ByteSet::Utf8)
        return windows1252FromUtf8(documentText);
    return std::string(documentText);
}

HeaderSettings printerHeader(HeaderSettings header, const TextProfile& profile) {
    // An ASCII profile selects no symbol set, so nothing is converted; a header already in
    // Windows-1252 must not be converted again.
    if (profile.bytes == ByteSet::Ascii || header.encoding == TextEncoding::Windows1252)
        return header;
    header.text = windows1252FromUtf8(header.text);
    header.encoding = TextEncoding::Windows1252;
    return header;
}

TextEncoding pageEncoding(const TextProfile& profile) {
    // ASCII bytes mean the same in UTF-8, so both share that answer.
    return profile.bytes == ByteSet::Windows1252 ? TextEncoding::Windows1252 : TextEncoding::Utf8;
}

} // namespace quillet
