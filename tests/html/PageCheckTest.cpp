/*
 * Runs checkPage on whole pages and tests what comes back: the rules the page was judged by, and
 * the messages with their keys, levels, order and places. Most tests look a message up by its key
 * through findMessage, then compare its line, column and byte position with the page's text.
 * expectInsideTheText holds the bounds that must be kept for good and broken pages alike. The
 * page's encoding is passed in by the caller, so a test must hand over bytes that fit it, or
 * deliberately do not.
 */
#include "html/PageCheck.h"

#include "edit/TextLines.h"
#include "html/FiveFaultsPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <unistd.h>

namespace quillet {
namespace {

using testing::kFiveFaults;
using testing::kFiveFaultsPage;

// Gives the first message with this key, or null for none; later ones with the same key are not
// looked at. The pointer leads into check.messages, so it is good only while the check lives
// unchanged.
const PageMessage* findMessage(const PageCheck& check, const std::string& key) {
    const auto found = std::ranges::find(check.messages, key, &PageMessage::key);
    return found == check.messages.end() ? nullptr : &*found;
}

bool hasKey(const PageCheck& check, const std::string& key) {
    return findMessage(check, key) != nullptr;
}

// Every message lies on a line of the text, its spot inside that line.
void expectInsideTheText(const PageCheck& check, std::string_view text) {
    const long lines = lineCount(text);
    for (const PageMessage& message : check.messages) {
        SCOPED_TRACE(message.key + " " + message.text);
        EXPECT_GE(message.line, 1);
        EXPECT_LE(message.line, lines);
        EXPECT_GE(message.column, 1);
        EXPECT_GE(message.position, 0);
        EXPECT_GE(message.length, 0);
        // The end may equal the text's size and the length may be 0, so an empty spot at the very
        // end of the text passes, as does any spot in an empty text that starts at 0.
        EXPECT_LE(message.position + message.length, static_cast<long>(text.size()));
        // Ties the two ways of giving a place together: the byte position must fall on the same
        // line that the message shows, not merely somewhere in the text.
        EXPECT_EQ(lineOfOffset(text, message.position), message.line);
    }
}

struct EncodedPage {
    const char* name;
    TextEncoding encoding;
};

class FiveFaults : public ::testing::TestWithParam<EncodedPage> {};

TEST_P(FiveFaults, AreFoundOnTheirLinesAndColumnsCountedInCharacters) {
    // The accented letters and the euro sign of the page all exist in Windows-1252, so the
    // conversion has a result to dereference. They shrink from two or three bytes to one, which
    // moves the byte positions but not the columns.
    const std::string page =
        GetParam().encoding == TextEncoding::Utf8
            ? kFiveFaultsPage
            : *convertText(kFiveFaultsPage, TextEncoding::Utf8, TextEncoding::Windows1252);
    const PageCheck check = checkPage(page, GetParam().encoding);
    for (const auto& fault : kFiveFaults) {
        SCOPED_TRACE(fault.key);
        const PageMessage* message = findMessage(check, fault.key);
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->line, fault.line);
        EXPECT_EQ(message->column, fault.column);
        // The position is an offset into the converted page, so the text is cut from page and not
        // from kFiveFaultsPage.
        EXPECT_EQ(page.substr(static_cast<size_t>(message->position), fault.startsWith.size()),
                  fault.startsWith);
        EXPECT_GT(message->length, 0);
        EXPECT_FALSE(message->text.empty());
    }
    expectInsideTheText(check, page);
}

INSTANTIATE_TEST_SUITE_P(PageCheck, FiveFaults,
                         ::testing::Values(EncodedPage{"Utf8", TextEncoding::Utf8},
                                           EncodedPage{"Windows1252", TextEncoding::Windows1252}),
                         [](const auto& instance) { return std::string(instance.param.name); });

// Old markup of both kinds, elements (CENTER, FONT) and an attribute (BGCOLOR), with no doctype,
// so that each case can put its own in front and nothing else differs between the pages.
const std::string kOldMarkup = "<HTML><HEAD><TITLE>t</TITLE></HEAD>\r\n"
                               "<BODY BGCOLOR=\"#FFFFFF\">\r\n"
                               "<CENTER><FONT COLOR=\"red\">x</FONT></CENTER>\r\n"
                               "</BODY></HTML>\r\n";

struct RulesCase {
    const char* name;
    std::string doctype;
    std::string rules;
    bool oldMarkupFaulted;
};

class PageRules : public ::testing::TestWithParam<RulesCase> {};

TEST_P(PageRules, FollowTheDoctype) {
    const RulesCase& c = GetParam();
    const PageCheck check = checkPage(c.doctype + kOldMarkup, TextEncoding::Utf8);
    EXPECT_EQ(check.rules, c.rules);
    // Tidy's notes on what it read are said by the rules, not listed as messages.
    for (const PageMessage& message : check.messages)
        EXPECT_FALSE(message.key.starts_with("STRING_")) << message.key;
    // Both keys are compared with the flag, so they must be missing under the older rules as
    // surely as they must appear under HTML5: REMOVED_HTML5 is for the elements,
    // MISMATCHED_ATTRIBUTE_WARN for the attribute.
    EXPECT_EQ(hasKey(check, "REMOVED_HTML5"), c.oldMarkupFaulted);
    EXPECT_EQ(hasKey(check, "MISMATCHED_ATTRIBUTE_WARN"), c.oldMarkupFaulted);
}

// The doctypes vary in letter case, in the kind of quote, in a line break before the system
// identifier and in having no public identifier at all, yet the rules use one fixed spelling of
// the name. Only the two HTML5 cases expect the old markup to be faulted; even HTML 4.01 Strict
// does not.
INSTANTIATE_TEST_SUITE_P(
    PageCheck, PageRules,
    ::testing::Values(
        RulesCase{"None", "", "HTML 4.01 Transitional, as the page has no doctype", false},
        RulesCase{"Html32", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\">\r\n",
                  "HTML 3.2, as the page's doctype says", false},
        RulesCase{"Html401",
                  "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n",
                  "HTML 4.01 Transitional, as the page's doctype says", false},
        RulesCase{"Html401Strict",
                  "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"\r\n"
                  "  \"http://www.w3.org/TR/html4/strict.dtd\">\r\n",
                  "HTML 4.01 Strict, as the page's doctype says", false},
        RulesCase{"Html40Frameset",
                  "<!doctype html public '-//w3c//dtd html 4.0 frameset//en'>\r\n",
                  "HTML 4.0 Frameset, as the page's doctype says", false},
        RulesCase{"Xhtml10Transitional",
                  "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                  "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n",
                  "XHTML 1.0 Transitional, as the page's doctype says", false},
        RulesCase{"Html5", "<!DOCTYPE html>\r\n", "HTML5, as the page's doctype says", true},
        RulesCase{"Html5LegacyCompat", "<!doctype html SYSTEM \"about:legacy-compat\">\r\n",
                  "HTML5, as the page's doctype says", true}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(PageCheck, ListsErrorsFirstThenTheRestInTheOrderOfTheText) {
    const std::string page = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n"
                             "<P>a&nbsp b <IMG SRC=\"x.png\"></P>\r\n"
                             "<P><SPELL>x</SPELL></P>\r\n"
                             "<P><WRONG>y</WRONG> &copy c</P>\r\n"
                             "</BODY></HTML>\r\n";
    const PageCheck check = checkPage(page, TextEncoding::Utf8);
    const auto firstWarning = std::ranges::find_if(check.messages, [](const PageMessage& message) {
        return message.level != PageMessageLevel::Error;
    });
    // At least two errors are needed, or the check of their order below would pass without
    // comparing anything.
    ASSERT_GE(std::distance(check.messages.begin(), firstWarning), 2);
    EXPECT_TRUE(std::none_of(firstWarning, check.messages.end(), [](const PageMessage& message) {
        return message.level == PageMessageLevel::Error;
    }));
    EXPECT_TRUE(std::ranges::any_of(check.messages, [](const PageMessage& message) {
        return message.level == PageMessageLevel::Access && message.key == "IMG_MISSING_ALT";
    }));
    // Compares the line first and the column only on equal lines; two messages at one place count
    // as in order either way round.
    const auto inTextOrder = [](const PageMessage& a, const PageMessage& b) {
        return std::pair(a.line, a.column) < std::pair(b.line, b.column);
    };
    EXPECT_TRUE(std::is_sorted(check.messages.begin(), firstWarning, inTextOrder));
    // The access messages share this second run with the warnings and are ordered among them, not
    // put in a group of their own.
    EXPECT_TRUE(std::is_sorted(firstWarning, check.messages.end(), inTextOrder));
    EXPECT_EQ(check.messages.front().line, 3);
    EXPECT_EQ(check.messages.front().key, "UNKNOWN_ELEMENT");
}

TEST(PageCheck, SaysWhenThePageDeclaresUtf8ButIsNot) {
    // The byte E9 would start a three-byte sequence in UTF-8, but a space follows it, so the text
    // cannot be the UTF-8 that its META declares.
    const std::string page = "<HTML><HEAD>\r\n"
                             "<META charset=\"utf-8\"><TITLE>t</TITLE></HEAD>\r\n"
                             "<BODY><P>Caf\xE9 \x80 5</P></BODY></HTML>\r\n";
    const PageCheck check = checkPage(page, TextEncoding::Windows1252);
    const PageMessage* mismatch = findMessage(check, kCharsetMismatchKey);
    ASSERT_NE(mismatch, nullptr);
    EXPECT_EQ(mismatch->level, PageMessageLevel::Error);
    EXPECT_EQ(mismatch->line, 2);
    EXPECT_EQ(page.substr(static_cast<size_t>(mismatch->position), 5), "<META");
    EXPECT_NE(mismatch->text.find("Windows-1252"), std::string::npos);
}

struct CharsetCase {
    const char* name;
    std::string head;
    TextEncoding encoding;
    // The text of the program's message about the set, empty for none.
    std::string mismatch;
    // The set a second META names against the first, empty for none.
    std::string secondSet;
};

class DeclaredCharsets : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(DeclaredCharsets, AreReadAsThePageWritesThem) {
    const CharsetCase& c = GetParam();
    // The accented letter is written in the encoding the page is read in, so a mismatch comes from
    // the declaration in the head alone.
    const std::string body = c.encoding == TextEncoding::Utf8 ? "Caf\xC3\xA9" : "Caf\xE9";
    const std::string page = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\r\n"
                             "<HTML><HEAD>\r\n" +
                             c.head + "<TITLE>t</TITLE></HEAD>\r\n<BODY><P>" + body +
                             "</P></BODY></HTML>\r\n";
    const PageCheck check = checkPage(page, c.encoding);
    const PageMessage* mismatch = findMessage(check, kCharsetMismatchKey);
    // A missing message reads as an empty string, so a case with an empty mismatch requires that
    // there be no message about the set.
    EXPECT_EQ(mismatch ? mismatch->text : "", c.mismatch);
    const PageMessage* second = findMessage(check, kSecondCharsetKey);
    // Must hold both ways: a second set that is expected has to be reported, and one that is not
    // expected must not be. It also stops the test before the pointer is used wrongly.
    ASSERT_EQ(second != nullptr, !c.secondSet.empty());
    if (second) {
        EXPECT_EQ(second->level, PageMessageLevel::Warning);
        // The spot must cover the whole second tag, since both its start and its length are used
        // to cut the text. This works for a second META written with the charset attribute in just
        // this form.
        EXPECT_EQ(page.substr(static_cast<size_t>(second->position), second->length),
                  "<META charset=\"" + c.secondSet + "\">");
    }
    expectInsideTheText(check, page);
}

// Each ending begins with the quote that closes the set's name, so a case writes the message up to
// the name, spelled as the page spells it, and adds the ending for the encoding the text is read
// in.
const std::string kReadAsUtf8 = "\", but its text is UTF-8: it is read and checked as UTF-8";
const std::string kReadAs1252 =
    "\", but its text is not UTF-8: it is read and checked as Windows-1252";

// ISO-8859-1 agrees with text read as Windows-1252 but not with UTF-8 text. Spaces and quotes
// around a name are dropped, a name left empty declares nothing, and "UTF-8" and "utf8" are one
// set, so repeating it gives no message. With two different sets, the first is the one compared
// with the text.
INSTANTIATE_TEST_SUITE_P(
    PageCheck, DeclaredCharsets,
    ::testing::Values(
        CharsetCase{"Windows1252AsWindows1252",
                    "<META http-equiv=\"Content-Type\" content=\"text/html; "
                    "charset=windows-1252\">",
                    TextEncoding::Windows1252, "", ""},
        CharsetCase{"Latin1AsWindows1252", "<META charset=\"ISO-8859-1\">",
                    TextEncoding::Windows1252, "", ""},
        CharsetCase{"Utf8AsWindows1252", "<META charset=\"utf-8\">", TextEncoding::Windows1252,
                    "the page declares the character set \"utf-8" + kReadAs1252, ""},
        CharsetCase{
            "Windows1252AsUtf8",
            "<META http-equiv=\"content-type\" content=\"text/html; charset=Windows-1252\">",
            TextEncoding::Utf8, "the page declares the character set \"Windows-1252" + kReadAsUtf8,
            ""},
        CharsetCase{"Latin1AsUtf8", "<META charset=\"iso-8859-1\">", TextEncoding::Utf8,
                    "the page declares the character set \"iso-8859-1" + kReadAsUtf8, ""},
        CharsetCase{"SpacedAndQuoted",
                    "<META http-equiv=\"Content-Type\" content=\"text/html; charset = 'utf-8' \">",
                    TextEncoding::Windows1252,
                    "the page declares the character set \"utf-8" + kReadAs1252, ""},
        CharsetCase{"NothingAfterTheEqualsSign",
                    "<META http-equiv=\"Content-Type\" content=\"text/html; charset=\">"
                    "<META charset=\"\">",
                    TextEncoding::Windows1252, "", ""},
        CharsetCase{"TwoSetsTheFirstCounts",
                    "<META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                    "<META charset=\"windows-1252\">",
                    TextEncoding::Windows1252,
                    "the page declares the character set \"utf-8" + kReadAs1252, "windows-1252"},
        CharsetCase{"TheSameSetTwice",
                    "<META http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">"
                    "<META charset=\"utf8\">",
                    TextEncoding::Utf8, "", ""}),
    [](const auto& instance) { return std::string(instance.param.name); });

std::string randomBytes(size_t size) {
    // The seed is fixed and the sequence of mt19937 is set by the C++ standard, so a failing run
    // can be repeated with the same bytes.
    std::mt19937 random(24);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    return bytes;
}

struct BadInput {
    const char* name;
    std::string text;
    TextEncoding encoding;
};

class BadPages : public ::testing::TestWithParam<BadInput> {};

// Which messages come back is left open here; they need only have places that fit the text, even
// where the bytes do not fit the encoding.
TEST_P(BadPages, GiveMessagesInsideTheText) {
    const BadInput& c = GetParam();
    const PageCheck check = checkPage(c.text, c.encoding);
    expectInsideTheText(check, c.text);
}

// The case with zero bytes passes a length, because a string built from the pointer alone would
// end at the first of them. Others break off inside a tag, end lines with a lone carriage return,
// or cut a UTF-8 sequence short.
INSTANTIATE_TEST_SUITE_P(
    PageCheck, BadPages,
    ::testing::Values(
        BadInput{"Empty", "", TextEncoding::Utf8},
        BadInput{"NulBytes", std::string("<P>a\0b<B>c</P>\r\n<P>\0\0<I>x</B>", 28),
                 TextEncoding::Utf8},
        BadInput{"BinaryBytes", randomBytes(20000), TextEncoding::Windows1252},
        BadInput{"Windows1252Controls", "<P>\x80\x81\x8D\x8F\x90\x9D\x9F<B>x</I></P>\r\n<P>",
                 TextEncoding::Windows1252},
        BadInput{"Utf8StrayBytes", "<P>\xFF\xFE<B>x</I></B>\r\n\xC3\xA9\xE2\x82<I>y</B>",
                 TextEncoding::Utf8},
        BadInput{"ByteOrderMark", "\xEF\xBB\xBF<P><B>x</I></B>", TextEncoding::Utf8},
        BadInput{"NoLineEndAfterAnOpenTag", "<P><B><I><TABLE><TR><TD", TextEncoding::Utf8},
        BadInput{"LoneCarriageReturns", "<P>\r<B>\r\r<I>x</B>\r", TextEncoding::Utf8}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(PageCheck, WritesNothingToStandardError) {
    // Empties what earlier code left in the buffer while it still goes to the real standard error;
    // otherwise it would land in the capture and fail the test.
    std::fflush(stderr);
    FILE* capture = std::tmpfile();
    ASSERT_NE(capture, nullptr);
    const int saved = dup(STDERR_FILENO);
    // From here until the descriptor is put back there must be no early return, such as a failed
    // ASSERT, or later tests would write their errors into the capture.
    dup2(fileno(capture), STDERR_FILENO);
    const PageCheck check = checkPage(kFiveFaultsPage + "<P><SPELL>", TextEncoding::Utf8);
    // Flushes before the descriptor is restored, so that text still in the buffer reaches the
    // capture and is counted.
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    // Shows that the page did give messages, so silence on standard error means that they were
    // kept from it and not that there was nothing to say.
    EXPECT_FALSE(check.messages.empty());
    EXPECT_EQ(std::ftell(capture), 0L);
    // Seeking to the end makes ftell give the size of the file, so anything written through the
    // other descriptor is seen whatever position the stream had before.
    std::fseek(capture, 0, SEEK_END);
    EXPECT_EQ(std::ftell(capture), 0L);
    std::fclose(capture);
}

} // namespace
} // namespace quillet
