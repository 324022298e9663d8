/*
 * Collects the names a stylesheet defines in one walk over its statements. namesDefinedIn sorts
 * each statement by the character that ended it and the block it stands in: selectors go to
 * addSelectorNames, declarations to addDeclaration, and an early @import to importedUrl. The first
 * two share nameEnd, so they agree on where an escaped name stops. Matching is done on the plain
 * text, and an import's URL is then cut from the original statement at the same offsets.
 */
#include "css/StyleSheetNames.h"

#include "css/CssStatements.h"
#include "platform/AsciiCase.h"

#include <cctype>

namespace quillet {

namespace {

// Just past the name that starts there; an escaped byte (as in "wide\:md") belongs to the name.
size_t nameEnd(std::string_view text, size_t start) {
    // For "wide\:md{" from 0 the result is 8, the place of the brace. A backslash at the very end
    // of the text, or before a line feed, ends the name instead of joining it.
    size_t end = start;
    while (end < text.size()) {
        if (text[end] == '\\' && end + 1 < text.size() && text[end + 1] != '\n')
            end += 2;
        else if (isCssNameCharacter(text[end]))
            ++end;
        else
            break;
    }
    return end;
}

std::string unescaped(std::string_view name) {
    std::string out;
    for (size_t at = 0; at < name.size(); ++at) {
        // The backslash goes and the byte after it stays, so "wide\:md" is stored as "wide:md",
        // the way a class attribute spells it.
        if (name[at] == '\\' && at + 1 < name.size())
            ++at;
        out += name[at];
    }
    return out;
}

// A digit cannot start a name, not even after a dash: this keeps the ".5" of a number out of the
// classes, while ".-a" counts.
bool startsName(std::string_view text, size_t at) {
    if (at >= text.size())
        return false;
    const auto c = static_cast<unsigned char>(text[at]);
    if (c == '-')
        return at + 1 < text.size() && !std::isdigit(static_cast<unsigned char>(text[at + 1]));
    return std::isalpha(c) || c == '_' || c >= 0x80;
}

// The classes and ids a selector names; an attribute selector's value is left out.
void addSelectorNames(std::string_view selector, StyleSheetNames& names) {
    int bracket = 0;
    for (size_t at = 0; at < selector.size(); ++at) {
        const char c = selector[at];
        if (c == '[')
            ++bracket;
        else if (c == ']' && bracket > 0)
            --bracket;
        else if (bracket == 0 && (c == '.' || c == '#') && startsName(selector, at + 1)) {
            const size_t end = nameEnd(selector, at + 1);
            (c == '.' ? names.classes : names.ids)
                .insert(unescaped(selector.substr(at + 1, end - at - 1)));
            // startsName accepted the first byte, so end lies beyond it. Stepping back by one lets
            // the loop's ++at land on end, which finds both names in ".a.b".
            at = end - 1;
        }
    }
}

void addDeclaration(std::string_view declaration, StyleSheetNames& names) {
    const std::string_view text = trimmedCss(declaration);
    if (!text.starts_with("--"))
        return;
    const size_t end = nameEnd(text, 2);
    // A bare "--" gives end 2 and is refused; space before the colon is allowed.
    if (end > 2 && trimmedCss(text.substr(end)).starts_with(':'))
        names.customProperties.emplace(text.substr(0, end));
}

} // namespace

// Merges the three sets, where duplicates collapse; the imports of the other sheet are not taken
// over.
void StyleSheetNames::add(const StyleSheetNames& other) {
    classes.insert(other.classes.begin(), other.classes.end());
    ids.insert(other.ids.begin(), other.ids.end());
    customProperties.insert(other.customProperties.begin(), other.customProperties.end());
}

bool isCssNameCharacter(char c) {
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '-' || c == '_' || u >= 0x80;
}

std::string importedUrl(std::string_view plainStatement, std::string_view statement) {
    const std::string_view plain = trimmedCss(plainStatement);
    if (!startsWithIgnoringAsciiCase(plain, "@import"))
        return {};
    // Offsets into the plain text are offsets into the statement: strings are blanked in place.
    const size_t lead = static_cast<size_t>(plain.data() - plainStatement.data());
    // For "@import url(a.css)", at goes from 7 to 8, then to 12 past "url(", and close is 17, so
    // five bytes are cut out.
    size_t at = 7;
    while (at < plain.size() && std::isspace(static_cast<unsigned char>(plain[at])))
        ++at;
    if (startsWithIgnoringAsciiCase(plain.substr(at), "url(")) {
        at += 4;
        while (at < plain.size() && std::isspace(static_cast<unsigned char>(plain[at])))
            ++at;
        // A quoted URL inside url() falls through with at on its quote, and is then read like a
        // bare string.
        if (at < plain.size() && plain[at] != '"' && plain[at] != '\'') {
            const size_t close = plain.find(')', at);
            if (close == std::string_view::npos)
                return {};
            return std::string(trimmedCss(statement.substr(lead + at, close - at)));
        }
    }
    if (at >= plain.size() || (plain[at] != '"' && plain[at] != '\''))
        return {};
    const size_t close = plain.find(plain[at], at + 1);
    if (close == std::string_view::npos)
        return {};
    return std::string(statement.substr(lead + at + 1, close - at - 1));
}

StyleSheetNames namesDefinedIn(std::string_view css, bool declarationsOnly) {
    StyleSheetNames names;
    // An @import counts only before the first rule, as browsers take it.
    bool ruleSeen = false;
    forEachCssStatement(css, declarationsOnly, [&](const CssStatement& statement) {
        const std::string_view plain = statement.plain;
        // The start or end of a block closes the time for imports, while a statement ended by a
        // semicolon leaves it open.
        if (statement.ender == '{' || statement.ender == '}')
            ruleSeen = true;
        if (statement.ender == '{') {
            if (!trimmedCss(plain).starts_with('@'))
                addSelectorNames(plain, names);
        } else if (statement.block == CssBlock::Declarations) {
            addDeclaration(plain, names);
        } else if (!ruleSeen && (statement.ender == ';' || statement.ender == '\0')) {
            const std::string url =
                importedUrl(plain, css.substr(statement.start, statement.end - statement.start));
            if (!url.empty())
                names.imports.push_back(url);
        }
    });
    return names;
}

} // namespace quillet
