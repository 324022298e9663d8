/*
 * Adds the program's own messages about declared character sets to those of tidy, then places and
 * sorts them all. The first declared set is compared with the encoding the text is read in, and
 * each later one with the first. The added messages have just a line and column, so they must go
 * in before placeMessages, which gives them their position and length. Sorting comes last because
 * placing can change lines and columns.
 */
#include "html/PageCheck.h"

#include "html/MessagePlaces.h"
#include "html/TidyReport.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <array>

namespace quillet {

namespace {

// Compares exactly, so the name must already be in small letters, as for namesEightBitSet.
bool namesUtf8(const std::string& charset) {
    return charset == "utf-8" || charset == "utf8";
}

bool namesEightBitSet(const std::string& charset) {
    static constexpr std::array<std::string_view, 7> kSets = {
        "windows-1252", "cp1252", "iso-8859-1", "latin1", "iso-8859-15", "us-ascii", "ascii"};
    return std::find(kSets.begin(), kSets.end(), charset) != kSets.end();
}

bool beyondAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool sameCharset(const std::string& a, const std::string& b) {
    const std::string first = lowerCaseAscii(a);
    const std::string second = lowerCaseAscii(b);
    // The two spellings of UTF-8 count as one set; other sets must have the same name apart from
    // letter case.
    return first == second || (namesUtf8(first) && namesUtf8(second));
}

PageMessage messageAt(const DeclaredCharset& declared, PageMessageLevel level, std::string key,
                      std::string text) {
    // position and length stay 0 here until the message is placed.
    PageMessage message;
    message.line = declared.line;
    message.column = declared.column;
    message.level = level;
    message.key = std::move(key);
    message.text = std::move(text);
    return message;
}

PageMessage secondCharset(const DeclaredCharset& later, const DeclaredCharset& first) {
    return messageAt(later, PageMessageLevel::Warning, kSecondCharsetKey,
                     "the page declares the character set \"" + later.name + "\" after \"" +
                         first.name + "\": a browser reads it as \"" + first.name + "\"");
}

// A browser reads the page in the set it names; the editor reads it in the set its bytes are in.
std::optional<PageMessage> charsetMismatch(const DeclaredCharset& declared, std::string_view text,
                                           TextEncoding encoding) {
    // For UTF-8 text under an eight-bit name, a byte beyond ASCII is required, because plain ASCII
    // text reads the same in each of those sets. A name in neither list gives no message.
    const std::string named = lowerCaseAscii(declared.name);
    std::string problem;
    if (encoding == TextEncoding::Windows1252 && namesUtf8(named))
        problem = "the page declares the character set \"" + declared.name +
                  "\", but its text is not UTF-8: it is read and checked as Windows-1252";
    else if (encoding == TextEncoding::Utf8 && namesEightBitSet(named) && beyondAscii(text))
        problem = "the page declares the character set \"" + declared.name +
                  "\", but its text is UTF-8: it is read and checked as UTF-8";
    else
        return std::nullopt;
    return messageAt(declared, PageMessageLevel::Error, kCharsetMismatchKey, std::move(problem));
}

} // namespace

PageCheck checkPage(std::string_view text, TextEncoding encoding) {
    TidyReport report = runTidy(text, encoding);
    // The reference stays valid through the push_backs below, as they grow report.messages and not
    // this vector.
    const std::vector<DeclaredCharset>& declared = report.declaredCharsets;
    if (!declared.empty())
        if (auto mismatch = charsetMismatch(declared.front(), text, encoding))
            report.messages.push_back(std::move(*mismatch));
    // With "utf-8", "UTF8" and "windows-1252" declared, just the third gets a message.
    for (std::size_t index = 1; index < declared.size(); ++index)
        if (!sameCharset(declared[index].name, declared.front().name))
            report.messages.push_back(secondCharset(declared[index], declared.front()));
    placeMessages(report.messages, text, encoding);
    std::stable_sort(report.messages.begin(), report.messages.end(),
                     [](const PageMessage& a, const PageMessage& b) {
                         const bool aError = a.level == PageMessageLevel::Error;
                         const bool bError = b.level == PageMessageLevel::Error;
                         if (aError != bError)
                             return aError;
                         return std::pair(a.line, a.column) < std::pair(b.line, b.column);
                     });
    return {std::move(report.messages), std::move(report.rules)};
}

} // namespace quillet
