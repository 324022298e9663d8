#pragma once

#include "booklet/PclStream.h"
#include "platform/Result.h"
#include "platform/TextEncoding.h"

#include <string>
#include <string_view>

namespace quillet {

// How a document's bytes stand for characters: all below 128, UTF-8 with some above, or else
// one byte per character in Windows-1252.
enum class ByteSet { Ascii, Utf8, Windows1252 };

// What the printer has to be told about a document's bytes beyond the designed set-up.
struct TextProfile {
    // A line feed without a carriage return before it: the printer must return to the margin.
    bool bareLineFeeds = false;
    ByteSet bytes = ByteSet::Ascii;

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
    EncodingScan encoding_;
};

// The profile of the file at path, read in blocks.
Result<TextProfile> profileFile(const std::string& path);

// The profile of a document printed under a header text: a header above ASCII needs the symbol
// set as much as the document would, and an ASCII document's header is UTF-8.
TextProfile withHeader(TextProfile document, std::string_view headerText);

// The commands sent right after the designed set-up: none for a document of ASCII lines that end
// in CR LF, so its stream stays what it always was.
std::string setupAdditions(const TextProfile& profile);

// Text as the printer is sent it: any text above ASCII prints in the Windows-1252 symbol set, so
// a UTF-8 document's text goes as Windows-1252; other text goes unchanged.
std::string printerText(std::string_view documentText, const TextProfile& profile);
// The header as the printer is sent it: once the printer has the Windows-1252 set, a UTF-8
// header goes in it too.
HeaderSettings printerHeader(HeaderSettings header, const TextProfile& profile);

// The encoding the page text is read in: the profile tells the two apart by the rule of
// detectEncoding, block by block.
TextEncoding pageEncoding(const TextProfile& profile);

} // namespace quillet
