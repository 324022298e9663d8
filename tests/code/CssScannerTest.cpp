/*
 * Checks the styles that styleCss writes, one per byte of CSS text, and the CssState it returns at
 * the end of a range. Many of the checks go through expectPieces, which takes the styles from a
 * single scan by stylesOf and compares them with a list of pieces in text order. The others call
 * styleCss directly, because they split the text into ranges or look at the final state. When a
 * text is scanned in ranges, the state returned for one range has to be handed to the next, which
 * starts at the byte where the last one ended.
 */
#include "code/CssScanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillet {
namespace {

// Scans the whole text in one call. The buffer starts as 0xFF so that a byte the scan skipped
// would show up as 255 rather than as whatever style has the number 0.
std::vector<unsigned char> stylesOf(std::string_view text, CssState start = {}) {
    std::vector<unsigned char> styles(text.size(), 0xFF);
    styleCss(text, 0, text.size(), start, styles.data());
    return styles;
}

// The style of the bytes that begin with each piece, found in order.
struct Piece {
    const char* text;
    CssStyle style;
};

// Looks the pieces up from left to right, so the list must follow the order of the text. A short
// piece such as "b" matches its first occurrence after the previous piece's start, wherever that
// is.
void expectPieces(std::string_view text, const std::vector<Piece>& pieces, CssState start = {}) {
    const auto styles = stylesOf(text, start);
    size_t from = 0;
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.text);
        const size_t at = text.find(piece.text, from);
        // A piece that isn't found would make the loop below index past the styles. ASSERT_NE
        // leaves only this helper, and the calling test goes on.
        ASSERT_NE(at, std::string_view::npos);
        for (size_t k = at; k < at + std::string_view(piece.text).size(); ++k)
            EXPECT_EQ(static_cast<int>(styles[k]), static_cast<int>(piece.style)) << "byte " << k;
        // Steps one byte on, not past the whole piece, so the next piece may begin inside this
        // one.
        from = at + 1;
    }
}

// The same characters get their style from their place: #nav in a selector is an Id, but #FF0000
// after a colon is a Value. A number takes in its sign and its unit, as in -0.5em and 10%, and
// max-width in the @media condition is a Value, not a Property.
TEST(CssScanner, StylesSelectorsPropertiesValuesAndAtRules) {
    expectPieces("h1.title, #nav > a:hover::after, [data-x=\"1\"] { color: #FF0000; "
                 "margin: -0.5em 2px 10% !IMPORTANT; font-family: \"A B\", 'C'; }\n"
                 "@media (max-width: 600px) { .a { top: 0 } }\n"
                 "/* note */ b { background: url(img/a.png) }",
                 {
                     {"h1", CssStyle::Tag},
                     {".title", CssStyle::Class},
                     {",", CssStyle::Operator},
                     {"#nav", CssStyle::Id},
                     {">", CssStyle::Operator},
                     {":hover", CssStyle::PseudoClass},
                     {"::after", CssStyle::PseudoElement},
                     {"[data-x=", CssStyle::Attribute},
                     {"{", CssStyle::Operator},
                     {"color", CssStyle::Property},
                     {":", CssStyle::Operator},
                     {"#FF0000", CssStyle::Value},
                     {";", CssStyle::Operator},
                     {"-0.5em", CssStyle::Number},
                     {"2px", CssStyle::Number},
                     {"10%", CssStyle::Number},
                     {"!IMPORTANT", CssStyle::Important},
                     {"font-family", CssStyle::Property},
                     {"\"A B\"", CssStyle::DoubleString},
                     {"'C'", CssStyle::SingleString},
                     {"@media", CssStyle::AtRule},
                     {"max-width", CssStyle::Value},
                     {"600px", CssStyle::Number},
                     {".a", CssStyle::Class},
                     {"top", CssStyle::Property},
                     {"0", CssStyle::Number},
                     {"/* note */", CssStyle::Comment},
                     {"b", CssStyle::Tag},
                     {"url(img/a.png)", CssStyle::Value},
                 });
}

// A rule inside a rule is told from a declaration by what ends it.
TEST(CssScanner, TellsNestedRulesFromDeclarations) {
    // "li:visited {" begins just as "border: 0 }" does, with a name and a colon. The opening brace
    // makes li a Tag, while the last declaration has no semicolon and is ended by the closing
    // brace.
    expectPieces(".card { color: red; &:hover { color: blue } .title { margin: 0 } "
                 "li:visited { top: 1px } border: 0 }",
                 {
                     {".card", CssStyle::Class},
                     {"color", CssStyle::Property},
                     {"&", CssStyle::Operator},
                     {":hover", CssStyle::PseudoClass},
                     {"color", CssStyle::Property},
                     {"blue", CssStyle::Value},
                     {".title", CssStyle::Class},
                     {"margin", CssStyle::Property},
                     {"li", CssStyle::Tag},
                     {":visited", CssStyle::PseudoClass},
                     {"top", CssStyle::Property},
                     {"border", CssStyle::Property},
                 });
}

// The text has no braces, so the scan must start from kDeclarationList. From the default state,
// color would stand where a selector begins, as h1 does in the first test.
TEST(CssScanner, AStyleAttributesValueIsADeclarationList) {
    expectPieces("color: red; margin:0 auto",
                 {
                     {"color", CssStyle::Property},
                     {"red", CssStyle::Value},
                     {"margin", CssStyle::Property},
                     {"0", CssStyle::Number},
                     {"auto", CssStyle::Value},
                 },
                 kDeclarationList);
}

// Scanning line by line from each line's state styles the bytes as one scan of the whole does.
TEST(CssScanner, AScanResumedFromItsStateStylesAsOneScan) {
    // The line ends fall in awkward places: inside a block, after a backslash within a string,
    // within a comment, inside an at-rule's block and after a string that is never closed. Each
    // needs something different from the state to carry on.
    const std::string text = "a {\n  color: \"multi\\\nline\" /* open\ncomment */ ; b: c\n}\n"
                             "@font-face {\n  src: url(x)\n}\n.x { top: 'y\nz: 1 }\n";
    const auto whole = stylesOf(text);
    // Filled with the same 0xFF as in stylesOf, so the two arrays can be compared whole.
    std::vector<unsigned char> pieces(text.size(), 0xFF);
    CssState state;
    size_t start = 0;
    while (start < text.size()) {
        // The + 1 keeps the newline with the line it ends. The text has to end in a newline, so
        // that find succeeds for the last line too.
        const size_t end = std::min(text.size(), text.find('\n', start) + 1);
        // The state goes through pack and unpack between lines, so anything the packed form
        // dropped would change the styles of the next line. Styles are written from the start of
        // the given pointer, which is why it is moved on by start while the text is passed whole.
        state = CssState::unpack(styleCss(text, start, end, state, pieces.data() + start).pack());
        start = end;
    }
    EXPECT_EQ(pieces, whole);
    // Every opening brace in the text has its closing one, and the unclosed 'y ends with its line,
    // so the last brace still counts and the depth returns to 0.
    EXPECT_EQ(state.depth, 0);
    EXPECT_EQ(state.quote, 0);
    EXPECT_FALSE(state.comment);
}

TEST(CssScanner, AStatePacksIntoALinesStateAndBack) {
    // The states cover both quote characters and none, and a depth as large as the nesting test
    // below reaches. The last one has different values in its two flags, so packing them the wrong
    // way round would be noticed.
    const CssState states[] = {
        {},
        {CssState::Mode::Value, '"', false, false, 3},
        {CssState::Mode::AtRule, '\'', true, true, 10'000},
        {CssState::Mode::AttributeSelector, 0, true, false, 1},
    };
    for (const CssState& state : states)
        EXPECT_EQ(CssState::unpack(state.pack()), state);
}

// In the first text no semicolon ends the content declaration, so top on the next line is still
// part of its value and gets Value, not Property. The brace after it closes the block, which makes
// b a Tag.
TEST(CssScanner, BadInputIsStyledWithoutLosingItsPlace) {
    // An unclosed string ends at its line's end, and the rule after the block is a rule again.
    expectPieces("a { content: \"open\n  top: 0 } b { left: 0 }",
                 {{"\"open", CssStyle::DoubleString},
                  {"top", CssStyle::Value},
                  {"b", CssStyle::Tag},
                  {"left", CssStyle::Property}});
    // An unclosed comment runs to the end.
    expectPieces("a { top: 0 } /* never closed\nb { }", {{"b { }", CssStyle::Comment}});
    // A stray closing brace does not take the depth below zero.
    std::string text = "} } a { top: 0 }";
    // Two closing braces come before any opening one. If they were counted, the balanced rule
    // after them would end at -2 instead of 0.
    std::vector<unsigned char> styles(text.size());
    EXPECT_EQ(styleCss(text, 0, text.size(), {}, styles.data()).depth, 0);
}

TEST(CssScanner, TenThousandNestedBlocksAreScannedOnceEach) {
    std::string text;
    for (int k = 0; k < 10'000; ++k)
        text += "a{";
    text += "color:red;";
    for (int k = 0; k < 10'000; ++k)
        text += "}";
    std::vector<unsigned char> styles(text.size());
    // Each "a{" is two bytes, so 10,000 of them end at byte 20,000 and the first range stops
    // exactly before "color". The second range gets the state from there and must close every
    // level again.
    const CssState middle = styleCss(text, 0, 20'000, {}, styles.data());
    EXPECT_EQ(middle.depth, 10'000);
    const CssState end = styleCss(text, 20'000, text.size(), middle, styles.data() + 20'000);
    EXPECT_EQ(end.depth, 0);
    EXPECT_EQ(styles[20'000], static_cast<unsigned char>(CssStyle::Property));
    // "color:" takes bytes 20,000 to 20,005, so red begins at 20,006.
    EXPECT_EQ(styles[20'006], static_cast<unsigned char>(CssStyle::Value));
}

} // namespace
} // namespace quillet
