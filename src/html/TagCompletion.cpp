/*
 * Works out what can be completed at the caret within a tag. completionAt looks back for the "<",
 * and offerInTag either offers element names or, once a name is finished, hands over to insideTag,
 * which scans up to the caret to tell an attribute name from a quoted value. An offer holds the
 * start of the word being typed and the whole list of candidates, not narrowed to what is typed so
 * far.
 */
#include "html/TagCompletion.h"

#include "html/HtmlWords.h"
#include "html/TagMatch.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

// How far back the caret's tag may start: completion is for the tag being typed.
constexpr long kTagReach = 4096;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// "DIV" and "H1" count as capitals; "Div", "h1" and an empty word do not.
bool hasCapitals(std::string_view word) {
    const bool upper = std::any_of(word.begin(), word.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c));
    });
    const bool lower = std::any_of(word.begin(), word.end(), [](char c) {
        return std::islower(static_cast<unsigned char>(c));
    });
    return upper && !lower;
}

// The name of the nearest tag before the position, the page's own way of writing names.
std::string nearestName(const TextWindow& text, long position) {
    TagWalker walker(text, position);
    const auto tag = walker.previous();
    return tag ? tag->name : std::string();
}

std::vector<std::string> inCase(std::vector<std::string> words, bool capitals) {
    if (capitals)
        for (std::string& word : words)
            word = upperCaseAscii(word);
    return words;
}

std::vector<std::string> elementNames() {
    std::vector<std::string> names;
    for (const HtmlElement& element : htmlElements())
        names.push_back(element.name);
    return names;
}

// An empty list becomes no offer, so a Completion has at least one word.
std::optional<Completion> offer(long wordStart, std::vector<std::string> words) {
    if (words.empty())
        return std::nullopt;
    return Completion{wordStart, std::move(words)};
}

// The caret after the tag's name: an attribute's name, or a value in quotes.
std::optional<Completion> insideTag(const TextWindow& text, std::string_view element, long nameEnd,
                                    long caret) {
    // In <img align="le the name ends at 4, the attribute runs from 5 to 10, and the value starts
    // at 12, after the quote.
    char quote = '\0';
    long valueStart = -1;
    long attributeStart = -1;
    long attributeEnd = -1;
    long wordStart = -1;
    for (long at = nameEnd; at < caret; ++at) {
        const char c = text.at(at);
        // Inside a value just its own quote character has a meaning, so a ">" there does not end
        // the tag.
        if (quote) {
            if (c == quote)
                quote = '\0';
            continue;
        }
        // A quote opens a value only straight after "="; anywhere else it merely ends a word.
        if ((c == '"' || c == '\'') && text.slice(at - 1, at) == "=") {
            quote = c;
            valueStart = at + 1;
        } else if (isNameCharacter(c)) {
            if (wordStart < 0)
                wordStart = at;
        } else {
            if (wordStart >= 0 && c == '=') {
                attributeStart = wordStart;
                attributeEnd = at;
            }
            // Outside a value this ends the tag, so the caret is no longer in it.
            if (c == '>' || c == '<')
                return std::nullopt;
            wordStart = -1;
        }
    }
    if (quote) {
        if (attributeStart < 0 || valueStart < 0)
            return std::nullopt;
        // Once white space has been typed in the value, nothing is offered.
        const std::string_view typed = text.slice(valueStart, caret);
        if (std::any_of(typed.begin(), typed.end(), isSpace))
            return std::nullopt;
        return offer(valueStart,
                     attributeValues(element, text.slice(attributeStart, attributeEnd)));
    }
    // With no word begun, the offer starts at the caret and takes its letter case from the
    // element: "<IMG " offers attributes in capitals.
    const long start = wordStart < 0 ? caret : wordStart;
    const std::string_view typed = text.slice(start, caret);
    const bool capitals = typed.empty() ? hasCapitals(element) : hasCapitals(typed);
    return offer(start, inCase(attributesOf(element), capitals));
}

// The offer at the caret, before the question whether its tag is markup at all.
std::optional<Completion> offerInTag(const TextWindow& text, long start, long caret) {
    // A "/" after the caret is not typed yet: the caret stands where a name would start.
    const bool closing = start + 1 < caret && text.at(start + 1) == '/';
    const long nameStart = start + (closing ? 2 : 1);
    long nameEnd = nameStart;
    while (nameEnd < caret && isNameCharacter(text.at(nameEnd)))
        ++nameEnd;
    // A name must begin with a letter, so "<1" offers nothing.
    if (nameEnd > nameStart && !std::isalpha(static_cast<unsigned char>(text.at(nameStart))))
        return std::nullopt;
    const std::string_view typed = text.slice(nameStart, nameEnd);
    // Something follows the name. A closing tag takes no attributes, and an empty name means the
    // "<" is followed by something else, as in "< ".
    if (nameEnd < caret)
        return closing || typed.empty() ? std::nullopt : insideTag(text, typed, nameEnd, caret);
    const bool capitals =
        typed.empty() ? hasCapitals(nearestName(text, start)) : hasCapitals(typed);
    std::vector<std::string> names = elementNames();
    if (closing)
        if (const auto open = innermostOpenElement(text, start)) {
            // The element to close goes first, after its entry in the list is removed so that it
            // is not there twice. One that HTML does not know is still offered.
            const std::string first = lowerCaseAscii(open->name);
            if (const auto known = std::find(names.begin(), names.end(), first);
                known != names.end())
                names.erase(known);
            names.insert(names.begin(), first);
        }
    return offer(nameStart, inCase(std::move(names), capitals));
}

} // namespace

std::optional<Completion> completionAt(const TextWindow& text, long caret) {
    const long start = text.findBackward("<", caret);
    if (start < 0 || caret - start > kTagReach)
        return std::nullopt;
    auto completion = offerInTag(text, start, caret);
    // These tests look at the text around the tag and run only when there is an offer to withdraw.
    if (completion && (insideCommentOrInstruction(text, start) || insideRawText(text, start)))
        return std::nullopt;
    return completion;
}

} // namespace quillet
