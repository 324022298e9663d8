/*
 * Works out which words to offer at a caret in CSS, or in a class or id attribute. cssCompletionAt
 * has the CSS read up to the caret, then goes by the unfinished statement found there: an at-rule,
 * a selector or a declaration, which is in turn split into name and value. The word before the
 * caret is what the offered words are to replace, so each completion carries that word's start as
 * an offset into the text given. The page's names are fetched through a callback in the branches
 * that use them.
 */
#include "css/CssCompletion.h"

#include "css/CssStatements.h"
#include "css/CssTables.h"
#include "platform/AsciiCase.h"

#include <algorithm>
#include <cctype>

namespace quillet {

namespace {

constexpr size_t kMostPageNames = 500;

bool isSpace(char c) {
    // std::isspace is undefined for negative values other than EOF, which bytes above 127 can be
    // where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Gives the caret itself when no name character stands before it, so the word typed is then empty.
size_t wordStartBefore(std::string_view text, size_t caret) {
    size_t start = caret;
    while (start > 0 && isCssNameCharacter(text[start - 1]))
        --start;
    return start;
}

template <class Words> std::vector<std::string> copied(const Words& words) {
    return {words.begin(), words.end()};
}

// An empty list becomes nullopt, so a Completion made here has at least one word. The last field
// says that the list was not cut short.
std::optional<Completion> offer(size_t start, std::vector<std::string> words) {
    if (words.empty())
        return std::nullopt;
    return Completion{static_cast<long>(start), std::move(words), false};
}

// The page's names that begin with the part typed, the first kMostPageNames of them: a page may
// link tens of thousands, more than a list can show at once.
std::optional<Completion> offerNames(size_t start, const std::set<std::string>& names,
                                     std::string_view typed, std::string_view lead = {}) {
    std::vector<std::string> words;
    // Here typed is matched against lead followed by a name. With the lead "var(" and "va" typed,
    // the prefix is empty and all names qualify; with "red" typed the test below fails and none
    // do.
    const std::string_view prefix = typed.substr(std::min(lead.size(), typed.size()));
    if (!typed.starts_with(lead.substr(0, typed.size())))
        return std::nullopt;
    bool partial = false;
    // The set is sorted, so the names with this prefix stand together from lower_bound on, and the
    // loop can stop at the first that lacks it.
    for (auto name = names.lower_bound(std::string(prefix));
         name != names.end() && name->starts_with(prefix); ++name) {
        // The limit is tested when a further match is at hand, so exactly kMostPageNames matches
        // are not marked as partial.
        if (words.size() == kMostPageNames) {
            partial = true;
            break;
        }
        words.push_back(std::string(lead) + *name + (lead.empty() ? "" : ")"));
    }
    if (words.empty())
        return std::nullopt;
    return Completion{static_cast<long>(start), std::move(words), partial};
}

// Needs cssProperties() sorted by lower case name for the binary search. Gives null for an unknown
// property, which callers have to test for.
const CssProperty* propertyNamed(std::string_view name) {
    const auto properties = cssProperties();
    const std::string lower = lowerCaseAscii(name);
    const auto found = std::lower_bound(
        properties.begin(), properties.end(), lower,
        [](const CssProperty& property, const std::string& key) { return property.name < key; });
    return found != properties.end() && found->name == lower ? &*found : nullptr;
}

std::vector<std::string> propertyNames() {
    std::vector<std::string> names;
    for (const CssProperty& property : cssProperties())
        names.emplace_back(property.name);
    return names;
}

std::vector<std::string> keywordsOf(const CssProperty& property) {
    std::vector<std::string> words;
    std::string_view rest = property.keywords;
    // The keywords are parted by single spaces; a doubled one would yield an empty word. At the
    // last keyword no space is found, and substr up to npos takes all that is left.
    while (!rest.empty()) {
        const size_t space = rest.find(' ');
        words.emplace_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    }
    return words;
}

// A statement in a block of declarations that begins so is a nested rule's selector.
bool startsSelector(std::string_view statement) {
    // Only the first character that isn't blank is judged, so "&:hover" is a selector, while a
    // nested rule that begins with an element's name is read as a declaration.
    const std::string_view text = trimmedCss(statement);
    return !text.empty() &&
           std::string_view("&.#:[>+~*").find(text.front()) != std::string_view::npos;
}

std::optional<Completion> inSelector(std::string_view plain, size_t base, size_t caret,
                                     const PageNames& pageNames) {
    // The plain text begins at base and ends at the caret, so caret - base is the caret's place in
    // it.
    const size_t start = wordStartBefore(plain, caret - base);
    const size_t at = start + base;
    const std::string_view before = plain.substr(0, start);
    // The double colon has to be tested first, as it also ends with a single one and would get the
    // pseudo-classes.
    if (before.ends_with("::"))
        return offer(at, copied(cssPseudoElements()));
    if (before.ends_with(':'))
        return offer(at, copied(cssPseudoClasses()));
    const std::string_view typed = plain.substr(start, caret - base - start);
    if (before.ends_with('.'))
        return offerNames(at, pageNames().classes, typed);
    if (before.ends_with('#'))
        return offerNames(at, pageNames().ids, typed);
    return std::nullopt;
}

std::optional<Completion> inValue(std::string_view property, std::string_view valueToCaret,
                                  size_t valueStart, const PageNames& pageNames) {
    const size_t start = wordStartBefore(valueToCaret, valueToCaret.size());
    const std::string_view word = valueToCaret.substr(start);
    const std::string_view before = valueToCaret.substr(0, start);
    // Either the text before the word ends in "var(", blanks allowed after it, or the word already
    // begins with "--" right after a parenthesis. The closing parenthesis isn't added here, as the
    // lead is left empty.
    if (trimmedCss(before).ends_with("var(") || (word.starts_with("--") && before.ends_with("(")))
        return offerNames(valueStart + start, pageNames().customProperties, word);
    const CssProperty* known = propertyNamed(trimmedCss(property));
    if (!word.empty() &&
        (std::isdigit(static_cast<unsigned char>(word.front())) || word.front() == '.')) {
        // The list starts after the digits, so only the unit is replaced: for "12p" unit is 2 and
        // "p" is the part typed. A bare "12" gets no list, and neither does a property that takes
        // no lengths.
        const size_t unit = word.find_first_not_of("0123456789.");
        if (!known || !known->lengths || unit == std::string_view::npos)
            return std::nullopt;
        return offer(valueStart + start + unit, copied(cssUnits()));
    }
    std::vector<std::string> words;
    if (known)
        words = keywordsOf(*known);
    bool partial = false;
    // The value of a custom property isn't offered var() names. The start of 0 is thrown away,
    // since only the words and the partial mark are used.
    if (!trimmedCss(property).starts_with("--"))
        if (auto custom = offerNames(0, pageNames().customProperties, word, "var(")) {
            words.insert(words.end(), custom->words.begin(), custom->words.end());
            partial = custom->partial;
        }
    auto completion = offer(valueStart + start, std::move(words));
    // offer marks its list as complete, so the mark from the page's names is carried over.
    if (completion)
        completion->partial = partial;
    return completion;
}

std::optional<Completion> inDeclaration(std::string_view plain, size_t base, size_t caret,
                                        const PageNames& pageNames) {
    const std::string_view typed = plain.substr(0, caret - base);
    const size_t colon = typed.find(':');
    if (colon == std::string_view::npos) {
        const size_t start = wordStartBefore(typed, typed.size());
        // A property's name is offered only as the first word of the statement, so "color re" gets
        // nothing. A name that begins with "--" is one the page defines itself, and no list is
        // shown for it.
        if (!trimmedCss(typed.substr(0, start)).empty() || typed.substr(start).starts_with("--"))
            return std::nullopt;
        return offer(base + start, propertyNames());
    }
    // The value's start is given as an offset into css. With base 10 and "color: re" the colon is
    // at 5, the value starts at 16, and inValue puts the word at 17.
    return inValue(typed.substr(0, colon), typed.substr(colon + 1), base + colon + 1, pageNames);
}

} // namespace

std::optional<Completion> cssCompletionAt(std::string_view css, size_t caret, bool declarationsOnly,
                                          const PageNames& pageNames) {
    // The clamped caret is also the end of the text that cssPlaceAt reads, so the subtractions of
    // the statement's start further on can't wrap.
    caret = std::min(caret, css.size());
    const CssPlace place = cssPlaceAt(css, caret, declarationsOnly);
    if (place.inCommentOrString)
        return std::nullopt;
    const CssStatement& statement = place.statement;
    const std::string_view plain = statement.plain;
    const std::string_view lead = trimmedCss(plain);
    if (lead.starts_with('@')) {
        const size_t start = wordStartBefore(plain, plain.size());
        // The list appears only while the rule's name is being typed. In "@media sc" the character
        // before the word is a blank, so nothing is offered. The words start after the "@", which
        // stays as it is.
        if (start == 0 || plain[start - 1] != '@' ||
            !trimmedCss(plain.substr(0, start - 1)).empty())
            return std::nullopt;
        return offer(statement.start + start, copied(cssAtRules()));
    }
    // Outside declarations each statement is a selector. Within them, the first character has to
    // show a nested one.
    if (statement.block == CssBlock::Rules || startsSelector(plain))
        return inSelector(plain, statement.start, caret, pageNames);
    return inDeclaration(plain, statement.start, caret, pageNames);
}

// The part being typed runs back to the last blank, not to the last character of a CSS name, as
// the classes of an attribute are parted by blanks.
std::optional<Completion> attributeNameCompletion(std::string_view valueToCaret, bool ids,
                                                  const StyleSheetNames& names) {
    size_t start = valueToCaret.size();
    while (start > 0 && !isSpace(valueToCaret[start - 1]))
        --start;
    // An id attribute holds a single id, so a second word after a blank gets no list.
    if (ids && !trimmedCss(valueToCaret.substr(0, start)).empty())
        return std::nullopt;
    return offerNames(start, ids ? names.ids : names.classes, valueToCaret.substr(start));
}

} // namespace quillet
