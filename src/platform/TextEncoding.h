#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// How a document's bytes stand for characters. The bytes are never converted; the encoding only
// says how to show them and how to turn typed or inserted characters into bytes.
enum class TextEncoding {
    Utf8,
    // The 8-bit character set of the program's Windows files.
    Windows1252,
};

// UTF-8 when the bytes are well-formed UTF-8 (plain ASCII included), else Windows-1252.
TextEncoding detectEncoding(std::string_view bytes);

// detectEncoding over bytes handed in block after block, in order, for a file read in parts.
class EncodingScan {
public:
    void add(std::string_view block);
    TextEncoding encoding() const;
    // Whether any byte so far was 128 or above.
    bool beyondAscii() const { return beyondAscii_; }

private:
    bool beyondAscii_ = false;
    bool wellFormed_ = true;
    // The start of a UTF-8 sequence that the next block may complete.
    std::string unfinished_;
};

const char* encodingName(TextEncoding encoding);

// What the program says when text to insert has a character the document cannot hold.
std::string cannotHoldMessage(TextEncoding encoding);

// The characters of the bytes as UTF-16, the form Qt's strings hold. Every byte sequence has a
// form that encodeText gives back unchanged: in UTF-8 a byte that starts no well-formed sequence
// becomes a lone surrogate U+DC80 to U+DCFF, and in Windows-1252 the five unassigned bytes
// become the control characters of the same value.
std::u16string decodeText(std::string_view bytes, TextEncoding encoding);

// Adds the character to UTF-16 text, as a surrogate pair beyond U+FFFF.
void appendUtf16(std::u16string& out, char32_t code);
// The characters of UTF-16 text, surrogate pairs joined; a lone surrogate stands for itself.
std::u32string codePoints(std::u16string_view text);

// The characters as bytes in the encoding; nullopt when one of them cannot be held by it.
std::optional<std::string> encodeText(std::u16string_view text, TextEncoding encoding);

// The bytes as bytes of another encoding; nullopt when a character cannot be held by it.
std::optional<std::string> convertText(std::string_view bytes, TextEncoding from, TextEncoding to);

// UTF-8 text as Windows-1252 bytes, one per character, for a printer that takes only 8-bit text:
// a character the code page lacks, and a byte that starts no well-formed sequence, become "?".
std::string windows1252FromUtf8(std::string_view utf8);

// The bytes with their letters upper-cased: every letter of Windows-1252, or in UTF-8 the letters
// whose capital has the same length. The result has the same length, so positions stay valid.
void upperCaseInPlace(std::string& bytes, TextEncoding encoding);
std::string upperCased(std::string bytes, TextEncoding encoding);

// A Windows-1252 letter in capitals or in small letters; any other byte stays as it is.
char windows1252Upper(char byte);
char windows1252Lower(char byte);
// Windows-1252 bytes with every letter in small letters: the word list's capitals as a writer
// would type them.
std::string lowerCased(std::string windows1252);

} // namespace quillet
