/*
 * Splits CSS into statements, each ended by "{", "}" or ";" or by the end of the text, and tells
 * what kind of block each stands in. One reader goes through the bytes once, carrying comment,
 * string and block state along, and builds a plain copy of each statement with comments and the
 * contents of strings blanked. The copy keeps the length of the source, so an offset into it plus
 * the statement's start is an offset into the CSS. forEachCssStatement visits all statements,
 * while cssPlaceAt stops at a position and gives the state there.
 */
#include "css/CssStatements.h"

#include "platform/AsciiCase.h"

#include <algorithm>
#include <array>
#include <vector>

namespace quillet {

namespace {

// Deeper nesting than this is read as if its blocks were of the deepest kind kept, so ten
// thousand nested braces cost no more memory than a few.
constexpr size_t kDeepestBlockKept = 256;

// Names in lower case whose blocks hold rules rather than declarations. The keyframes rules aren't
// listed, because blockOpenedBy knows them by their ending.
constexpr std::array kRuleGroups = {"@media",    "@supports", "@layer",          "@container",
                                    "@document", "@scope",    "@starting-style", "@-moz-document"};

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

// Reads CSS byte by byte: comments, strings and escapes, and the blocks that its braces open.
class CssReader {
public:
    CssReader(std::string_view css, bool declarationsOnly)
        : css_(css), declarationsOnly_(declarationsOnly) {
        // begin() asks for the current block, so it runs in the body, once all members have their
        // initial values.
        begin(0);
    }

    // Reads up to the position; calls visit for each statement that ends before it.
    void readTo(size_t position, const std::function<void(const CssStatement&)>* visit) {
        // Each turn adds as many bytes to plain as it moves at_ forward, which keeps the two in
        // step. The position must not exceed the CSS's size, as css_[at_] isn't checked.
        while (at_ < position) {
            const char c = css_[at_];
            if (inComment_) {
                statement_.plain += ' ';
                if (c == '/' && at_ >= commentStart_ + 3 && css_[at_ - 1] == '*')
                    inComment_ = false;
            } else if (quote_) {
                // An escaped byte is skipped together with its backslash, so an escaped quote
                // doesn't end the string and an escaped line feed lets it go on.
                if (c == '\\' && at_ + 1 < position) {
                    statement_.plain += "  ";
                    ++at_;
                } else if (c == quote_ || c == '\n') {
                    // A line feed that isn't escaped ends a string left open, so a missing quote
                    // spoils one line and not the rest of the sheet. In both cases plain gets the
                    // quote as a closing mark.
                    statement_.plain += quote_;
                    quote_ = '\0';
                } else {
                    statement_.plain += ' ';
                }
            } else if (c == '/' && at_ + 1 < css_.size() && css_[at_ + 1] == '*') {
                // The star is looked for in the whole CSS and not just before the position, so a
                // position between "/" and "*" already counts as inside the comment.
                inComment_ = true;
                commentStart_ = at_;
                statement_.plain += ' ';
            } else if (c == '"' || c == '\'') {
                quote_ = c;
                statement_.plain += c;
            } else if (c == '\\' && at_ + 1 < position) {
                // Both bytes are copied and passed over, so an escaped brace or semicolon doesn't
                // end the statement.
                statement_.plain += css_.substr(at_, 2);
                ++at_;
            } else if (c == '{' || c == '}' || c == ';') {
                end(c, visit);
                // end() has already moved past the ender, so the step at the foot of the loop has
                // to be skipped.
                continue;
            } else {
                statement_.plain += c;
            }
            ++at_;
        }
    }

    // The last statement may lack an ender and is visited with '\0' as its ender, even if it is
    // only blanks. Nothing is visited when the text ended right after an ender.
    void finish(const std::function<void(const CssStatement&)>* visit) {
        if (statement_.start < css_.size() && visit) {
            statement_.end = css_.size();
            statement_.ender = '\0';
            (*visit)(statement_);
        }
    }

    bool inCommentOrString() const { return inComment_ || quote_; }
    const CssStatement& statement() const { return statement_; }
    size_t position() const { return at_; }

private:
    CssBlock currentBlock() const {
        if (blocks_.empty())
            return declarationsOnly_ ? CssBlock::Declarations : CssBlock::Rules;
        return blocks_.back();
    }

    void end(char ender, const std::function<void(const CssStatement&)>* visit) {
        statement_.end = at_;
        statement_.ender = ender;
        // The visitor sees the statement with the block it stands in, before its own brace changes
        // the stack. The statement is reused for the next one, so a visitor has to copy what it
        // wants to keep.
        if (visit)
            (*visit)(statement_);
        if (ender == '{') {
            const CssBlock opened = blockOpenedBy(statement_.plain);
            // Blocks past the limit are only counted. Of 300 nested braces 256 are kept and 44
            // counted, and the first 44 closing braces lower the count before any block is popped.
            if (blocks_.size() < kDeepestBlockKept)
                blocks_.push_back(opened);
            else
                ++deeper_;
        } else if (ender == '}') {
            if (deeper_ > 0)
                --deeper_;
            else if (!blocks_.empty())
                blocks_.pop_back();
        }
        // The stack has to be up to date by now, because begin() takes the next statement's block
        // from it.
        begin(at_ + 1);
        ++at_;
    }

    void begin(size_t start) {
        statement_.start = start;
        statement_.end = start;
        statement_.ender = '\0';
        statement_.plain.clear();
        statement_.block = currentBlock();
    }

    std::string_view css_;
    bool declarationsOnly_;
    size_t at_ = 0;
    bool inComment_ = false;
    size_t commentStart_ = 0;
    char quote_ = '\0';
    std::vector<CssBlock> blocks_;
    size_t deeper_ = 0;
    CssStatement statement_;
};

} // namespace

std::string_view trimmedCss(std::string_view text) {
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Anything that doesn't begin with "@" opens declarations, and so do at-rules outside the list,
// such as "@font-face". It expects plain text, as a comment before the "@" would otherwise hide
// it.
CssBlock blockOpenedBy(std::string_view plainStatement) {
    const std::string_view text = trimmedCss(plainStatement);
    if (text.empty() || text.front() != '@')
        return CssBlock::Declarations;
    // The name may run straight into a parenthesis, as in "@media(width > 1px)", so that ends it
    // as a blank does.
    const auto nameEnd = std::find_if(text.begin() + 1, text.end(),
                                      [](char c) { return isSpace(c) || c == '(' || c == '{'; });
    const std::string name = lowerCaseAscii(std::string_view(text.begin(), nameEnd));
    const bool groups =
        std::find(kRuleGroups.begin(), kRuleGroups.end(), name) != kRuleGroups.end();
    // The ending covers prefixed forms such as "@-webkit-keyframes" too. Their blocks hold steps
    // like "50% { }", which are read as rules.
    return groups || name.ends_with("keyframes") ? CssBlock::Rules : CssBlock::Declarations;
}

void forEachCssStatement(std::string_view css, bool declarationsOnly,
                         const std::function<void(const CssStatement&)>& visit) {
    CssReader reader(css, declarationsOnly);
    reader.readTo(css.size(), &visit);
    reader.finish(&visit);
}

CssPlace cssPlaceAt(std::string_view css, size_t position, bool declarationsOnly) {
    CssReader reader(css, declarationsOnly);
    // With no visitor, earlier statements are read just for their effect on the blocks. finish()
    // isn't called, so the statement at the position stays unfinished, with '\0' as its ender.
    reader.readTo(std::min(position, css.size()), nullptr);
    CssPlace place;
    place.inCommentOrString = reader.inCommentOrString();
    place.statement = reader.statement();
    // The end is still the statement's start at this point, since only an ender sets it, so it is
    // moved to where the reading stopped.
    place.statement.end = reader.position();
    return place;
}

} // namespace quillet
