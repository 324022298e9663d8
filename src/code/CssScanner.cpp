/*
 * Colours a stretch of CSS by writing one style byte for each text byte, starting from a saved
 * state and returning the state at its end, so that a later call can go on from there. Each step
 * looks first for an open comment or string, then for what all modes share, such as blanks, braces
 * and semicolons, and last for what the current mode expects. Tokens and look-ahead may read past
 * the stretch, but painting is cut to it. CssState packs into one int and back, so it can be kept
 * as a plain number.
 */
#include "code/CssScanner.h"

#include "platform/AsciiCase.h"

#include <algorithm>

namespace quillet {

namespace {

// Keeps the packed state inside a 32-bit int: shifted left by 8, this depth is 1 << 30.
constexpr int kDepthLimit = 1 << 22;

bool isLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

// Bytes from 0x80 up count as letters, which keeps UTF-8 characters whole. So does "-", which is
// why the callers test numberStarts first: "-1px" would otherwise be a name.
bool isNameStart(unsigned char c) {
    return isLetter(c) || c == '_' || c == '-' || c == '\\' || c >= 0x80;
}

bool isNameChar(unsigned char c) {
    return isNameStart(c) || isDigit(c);
}

bool isSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// One pass over [from, to) of the text. It works on its own copy of the state and writes into the
// caller's styles, which must have room for a byte per position of that stretch.
class Scanner {
public:
    Scanner(std::string_view text, size_t from, size_t to, CssState state, unsigned char* styles)
        : text_(text), from_(from), to_(std::min(to, text.size())), state_(state), styles_(styles) {
    }

    CssState run() {
        at_ = from_;
        // A step moves at_ forward or, in statement, just picks a mode that moves it in the next
        // step, so the loop ends. The last token may carry at_ past to_.
        while (at_ < to_)
            step();
        return state_;
    }

private:
    // Zero past the end of the text lets callers look ahead without bounds checks; it is no name
    // character, digit or space, so their loops stop there.
    unsigned char byteAt(size_t position) const {
        return position < text_.size() ? static_cast<unsigned char>(text_[position]) : 0;
    }

    void paint(size_t begin, size_t end, CssStyle style) {
        // The first style byte belongs to from_, not to the start of the text.
        for (size_t k = std::max(begin, from_); k < std::min(end, to_); ++k)
            styles_[k - from_] = static_cast<unsigned char>(style);
    }

    void take(size_t end, CssStyle style) {
        paint(at_, end, style);
        at_ = end;
    }

    // A name's escape takes the byte after the backslash, but never a line end: no token but a
    // string or a comment runs past its line.
    size_t nameEnd(size_t position) const {
        while (position < text_.size() && isNameChar(byteAt(position))) {
            const unsigned char next = byteAt(position + 1);
            position += byteAt(position) == '\\' && next != '\n' && next != '\r' ? 2 : 1;
        }
        // An escape as the text's last byte steps two places and would end beyond the text.
        return std::min(position, text_.size());
    }

    // The unit belongs to the number: "-1.5em" is one token of 6 bytes and "50%" one of 3. A point
    // without a digit after it is left for the next token.
    size_t numberEnd(size_t position) const {
        if (byteAt(position) == '+' || byteAt(position) == '-')
            ++position;
        while (isDigit(byteAt(position)))
            ++position;
        if (byteAt(position) == '.' && isDigit(byteAt(position + 1))) {
            position += 1;
            while (isDigit(byteAt(position)))
                ++position;
        }
        if (byteAt(position) == '%')
            return position + 1;
        return isNameStart(byteAt(position)) ? nameEnd(position) : position;
    }

    // A sign or a point counts only with a digit to follow: "-.5" is a number, "-moz" is not.
    bool numberStarts(size_t position) const {
        const unsigned char c = byteAt(position);
        if (c == '+' || c == '-')
            return isDigit(byteAt(position + 1)) ||
                   (byteAt(position + 1) == '.' && isDigit(byteAt(position + 2)));
        return isDigit(c) || (c == '.' && isDigit(byteAt(position + 1)));
    }

    CssStyle stringStyle() const {
        return state_.quote == '\'' ? CssStyle::SingleString : CssStyle::DoubleString;
    }

    // A statement is a nested rule when "{" comes before ";" or "}"; one that the text does not
    // end is a rule at the top of a stylesheet and a declaration anywhere else.
    bool ruleAhead() const {
        // Looks as far as the end of the text, not just to to_, since the deciding byte may lie
        // lines ahead. Thus "a:hover {" is a rule and "color:red;" a declaration, although both
        // begin with a name and a colon.
        size_t j = at_;
        while (j < text_.size()) {
            const unsigned char c = byteAt(j);
            // Comments and strings are jumped over, so that a brace or semicolon inside them
            // decides nothing.
            if (c == '/' && byteAt(j + 1) == '*') {
                const size_t close = text_.find("*/", j + 2);
                if (close == std::string_view::npos)
                    break;
                j = close + 2;
            } else if (c == '"' || c == '\'') {
                ++j;
                while (j < text_.size() && byteAt(j) != c && byteAt(j) != '\n')
                    j += byteAt(j) == '\\' ? 2 : 1;
                ++j;
            } else if (c == '{') {
                return true;
            } else if (c == ';' || c == '}') {
                return false;
            } else {
                ++j;
            }
        }
        // The declarations flag marks text that holds declarations without a block around them, so
        // depth 0 alone does not make it a stylesheet.
        return state_.depth == 0 && !state_.declarations;
    }

    void continueComment() {
        // One byte more than the stretch is searched, so a closing mark whose "*" is the last byte
        // before to_ is still found.
        const std::string_view seen = text_.substr(0, std::min(text_.size(), to_ + 1));
        const size_t close = seen.find("*/", at_);
        if (close == std::string_view::npos) {
            take(to_, CssStyle::Comment);
            return;
        }
        state_.comment = false;
        take(close + 2, CssStyle::Comment);
    }

    void continueString() {
        // Taken before the loop, because the style depends on the quote, which is cleared when the
        // string ends.
        const CssStyle style = stringStyle();
        size_t j = at_;
        while (j < to_) {
            const unsigned char c = byteAt(j);
            if (c == '\\') {
                // The escaped byte is skipped unseen, so an escaped quote does not end the string
                // and an escaped line feed lets it run on.
                j += 2;
            } else if (c == static_cast<unsigned char>(state_.quote)) {
                state_.quote = 0;
                take(j + 1, style);
                return;
            } else if (c == '\n' || c == '\r') {
                // An unescaped line end ends a string that its quote did not.
                state_.quote = 0;
                // The line end itself stays out of the string and is read as a blank by the next
                // step.
                take(j, style);
                return;
            } else {
                ++j;
            }
        }
        // The quote stays in the state, so the next stretch begins inside the string.
        take(to_, style);
    }

    void closeBlock() {
        // A "}" without a block to close leaves the depth at 0.
        state_.depth = std::max(0, state_.depth - 1);
        // Ends a last declaration that has no semicolon as well.
        state_.mode = CssState::Mode::Statement;
        take(at_ + 1, CssStyle::Operator);
    }

    void openBlock() {
        state_.depth = std::min(kDepthLimit, state_.depth + 1);
        // What follows is judged afresh statement by statement, which is how nested rules and
        // declarations can share a block.
        state_.mode = CssState::Mode::Statement;
        take(at_ + 1, CssStyle::Operator);
    }

    // The ends of statements and blocks, which every mode knows; false for any other byte.
    bool structure(unsigned char c) {
        // Checked before the mode gets the byte, so an unfinished selector or value gives way at
        // the next brace or semicolon instead of running on through the sheet.
        if (c == '{') {
            openBlock();
        } else if (c == '}') {
            closeBlock();
        } else if (c == ';') {
            state_.mode = CssState::Mode::Statement;
            take(at_ + 1, CssStyle::Operator);
        } else {
            return false;
        }
        return true;
    }

    void step() {
        if (state_.comment) {
            continueComment();
            return;
        }
        if (state_.quote) {
            continueString();
            return;
        }
        const unsigned char c = byteAt(at_);
        if (c == '/' && byteAt(at_ + 1) == '*') {
            state_.comment = true;
            take(at_ + 2, CssStyle::Comment);
        } else if (c == '"' || c == '\'') {
            state_.quote = static_cast<char>(c);
            take(at_ + 1, stringStyle());
        } else if (isSpace(c)) {
            // Blanks do not change the mode, so those before a statement do not settle what it is.
            take(at_ + 1, CssStyle::Default);
        } else if (!structure(c)) {
            inMode(c);
        }
    }

    void inMode(unsigned char c) {
        switch (state_.mode) {
        case CssState::Mode::Statement:
            statement(c);
            break;
        case CssState::Mode::Selector:
            selector(c);
            break;
        case CssState::Mode::AttributeSelector:
            // A "]" in quotes never gets here, as step reads strings first: in [title="]"] the
            // second one closes.
            if (c == ']')
                state_.mode = CssState::Mode::Selector;
            take(at_ + 1, CssStyle::Attribute);
            break;
        case CssState::Mode::Property:
            property(c);
            break;
        case CssState::Mode::Value:
            value(c);
            break;
        case CssState::Mode::AtRule:
            prelude(c);
            break;
        }
    }

    void statement(unsigned char c) {
        // The page markers are compared before ruleAhead is asked, since "-->" begins with a byte
        // that could start a name. The mode stays Statement after them.
        const std::string_view rest = text_.substr(at_);
        if (c == '@') {
            state_.mode = CssState::Mode::AtRule;
            take(nameEnd(at_ + 1), CssStyle::AtRule);
        } else if (rest.starts_with("<!--") || rest.starts_with("-->")) {
            // The markers that hid a page's style from old browsers; CSS passes over them.
            take(at_ + (c == '<' ? 4 : 3), CssStyle::Comment);
        } else {
            // Takes no byte: the next step reads the same one again in the chosen mode.
            state_.mode = ruleAhead() ? CssState::Mode::Selector : CssState::Mode::Property;
        }
    }

    void selector(unsigned char c) {
        // The order of the tests matters: "::" comes before ":", and a point must have a name
        // after it to be a class, so that ".5%" is left for the number test.
        const unsigned char next = byteAt(at_ + 1);
        if (c == '.' && isNameStart(next)) {
            take(nameEnd(at_ + 1), CssStyle::Class);
        } else if (c == '#' && isNameChar(next)) {
            take(nameEnd(at_ + 1), CssStyle::Id);
        } else if (c == ':' && next == ':') {
            take(nameEnd(at_ + 2), CssStyle::PseudoElement);
        } else if (c == ':') {
            take(nameEnd(at_ + 1), CssStyle::PseudoClass);
        } else if (c == '[') {
            state_.mode = CssState::Mode::AttributeSelector;
            take(at_ + 1, CssStyle::Attribute);
        } else if (numberStarts(at_)) {
            // Percentages stand where selectors do in the blocks of @keyframes.
            take(numberEnd(at_), CssStyle::Number);
        } else if (isNameStart(c)) {
            take(nameEnd(at_), CssStyle::Tag);
        } else {
            take(at_ + 1, CssStyle::Operator);
        }
    }

    void property(unsigned char c) {
        if (c == ':') {
            // The first colon ends the name; later ones, up to the semicolon or brace, belong to
            // the value.
            state_.mode = CssState::Mode::Value;
            take(at_ + 1, CssStyle::Operator);
        } else if (isNameStart(c)) {
            take(nameEnd(at_), CssStyle::Property);
        } else {
            take(at_ + 1, CssStyle::Default);
        }
    }

    void value(unsigned char c) {
        if (c == '!') {
            // Blanks may stand between the mark and the word, and the whole is then one token.
            // With another word just the "!" is taken, and the word is read by the steps that
            // follow.
            size_t word = at_ + 1;
            while (byteAt(word) == ' ' || byteAt(word) == '\t')
                ++word;
            const size_t end = nameEnd(word);
            const bool important =
                equalsIgnoringAsciiCase(text_.substr(word, end - word), "important");
            take(important ? end : at_ + 1, important ? CssStyle::Important : CssStyle::Operator);
        } else if (numberStarts(at_)) {
            take(numberEnd(at_), CssStyle::Number);
        } else if (c == '#') {
            take(nameEnd(at_ + 1), CssStyle::Value);
        } else if (isNameStart(c)) {
            name();
        } else {
            take(at_ + 1, CssStyle::Operator);
        }
    }

    // A keyword or a function's name; an unquoted url() is one value up to its ")".
    void name() {
        const size_t end = nameEnd(at_);
        size_t inside = end + 1;
        while (byteAt(inside) == ' ' || byteAt(inside) == '\t')
            ++inside;
        // Without this a semicolon in an unquoted address, as in url(data:a;b), would end the
        // declaration. With a quote after the bracket just the name is taken here, and step reads
        // the string.
        const bool bareUrl = equalsIgnoringAsciiCase(text_.substr(at_, end - at_), "url") &&
                             byteAt(end) == '(' && byteAt(inside) != '"' && byteAt(inside) != '\'';
        if (!bareUrl) {
            take(end, CssStyle::Value);
            return;
        }
        // The search stops at a line end, so a missing ")" does not colour the lines below.
        size_t close = end;
        while (close < text_.size() && byteAt(close) != ')' && byteAt(close) != '\n' &&
               byteAt(close) != '\r')
            ++close;
        take(std::min(close + 1, text_.size()), CssStyle::Value);
    }

    // The rest of an at-rule up to its "{" or ";", which structure handles: in "@media (min-width:
    // 600px) {" the name is a value, 600px a number, and the brackets and colon are operators.
    void prelude(unsigned char c) {
        if (numberStarts(at_))
            take(numberEnd(at_), CssStyle::Number);
        else if (isNameStart(c))
            take(nameEnd(at_), CssStyle::Value);
        else
            take(at_ + 1, CssStyle::Operator);
    }

    // The whole text, not just the stretch to style, so that look-ahead has something to read.
    std::string_view text_;
    size_t from_;
    size_t to_;
    CssState state_;
    unsigned char* styles_;
    // The next byte to read; take moves it past each token once that is painted.
    size_t at_ = 0;
};

} // namespace

int CssState::pack() const {
    // Bits 0 to 2 hold the mode, 3 and 4 the quote, 5 and 6 the two flags, and the depth starts at
    // bit 8. Depth 2 inside a double-quoted string adds 512 + 8 to the mode's number.
    const int quoteBits = quote == '"' ? 1 : quote == '\'' ? 2 : 0;
    return static_cast<int>(mode) | quoteBits << 3 | (comment ? 1 : 0) << 5 |
           (declarations ? 1 : 0) << 6 | std::clamp(depth, 0, kDepthLimit) << 8;
}

CssState CssState::unpack(int packed) {
    CssState state;
    // Out-of-range numbers still give a usable state: the mode is capped at AtRule, quote bits of
    // 3 mean no quote, and a negative depth becomes 0.
    state.mode = static_cast<Mode>(std::min(packed & 7, static_cast<int>(Mode::AtRule)));
    const int quoteBits = (packed >> 3) & 3;
    state.quote = quoteBits == 1 ? '"' : quoteBits == 2 ? '\'' : 0;
    state.comment = (packed >> 5) & 1;
    state.declarations = (packed >> 6) & 1;
    state.depth = std::clamp(packed >> 8, 0, kDepthLimit);
    return state;
}

CssState styleCss(std::string_view text, size_t from, size_t to, CssState state,
                  unsigned char* styles) {
    // The state returned belongs to the end of the stretch and is the one to pass in with the
    // stretch that follows.
    return Scanner(text, from, to, state, styles).run();
}

} // namespace quillet
