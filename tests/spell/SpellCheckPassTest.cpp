#include "spell/SpellCheckPass.h"
#include "spell/WordExtent.h"

#include "support/MemoryTextControl.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>

namespace quillet {
namespace {

using testing::readFileBytes;
using testing::TempDir;
using State = SpellCheckPass::State;
using Scope = SpellCheckPass::Scope;

TEST(WordExtent, FollowsTheWorkedExamples) {
    // A full stop before a line break is passed by itself. In "end.\r\nx" the next word starts at
    // 4, and the CR LF there measures as an empty word with next 2, so x is reached at 6. Without
    // the full stop the CR LF is passed together with the word.
    const struct {
        const char* text;
        // Tells whether the control's text ends with this piece; if so, the last word needs no
        // space or line break after it.
        bool reachesEnd;
        // The bytes that belong to the word, counting a space directly after it but not a closing
        // mark or a line break.
        long length;
        // Where the following word starts, counted from the start of this one.
        long next;
    } cases[] = {
        {"cat sat", true, 4, 4},             // "cat " looked up as CAT
        {"sat. The", true, 3, 5},            // the mark and the space left out
        {"mat\r\nx", true, 3, 5},            // CR LF left out
        {"end.\r\nx", true, 3, 4},           // the next word starts at the CR
        {"\r\nx", true, 0, 2},               // which trims to nothing
        {"why?\r\nx", true, 4, 6},           // a question mark stays
        {"cat, dog", true, 3, 5},            //
        {"a;\r\n", true, 1, 2},              //
        {"x!! y", true, 1, 2},               // one mark too many: the next word starts at it
        {"tab\tcr\rword end", true, 12, 12}, // only a space or a line feed ends a word
        {" x", true, 1, 1},                  // a space alone
        {"cat\nx", true, 3, 4},              // a line feed alone is a line break too
        {"\nx", true, 0, 1},                 //
        {"last", true, 4, 4},                // a last word without a line break
        {"last.", true, 4, 5},               //
    };
    for (const auto& c : cases) {
        const auto word = measureWord(c.text, c.reachesEnd);
        ASSERT_TRUE(word) << c.text;
        EXPECT_EQ(word->length, c.length) << c.text;
        EXPECT_EQ(word->next, c.next) << c.text;
    }
    // No space or line feed has been seen, so the word might continue beyond the piece and cannot
    // be measured yet. The trailing space in the next case settles it.
    EXPECT_FALSE(measureWord("unfinish", false));
    EXPECT_TRUE(measureWord("finished ", false));
}

// A pass over a memory control, with a dictionary file in a fresh folder.
class Pass : public ::testing::Test {
protected:
    // The pass asks for the control through this function, so a test can switch or close the
    // window by assigning to active.
    Pass() : pass(dictionary, folder.file("ql_spell.dat"), [this] { return active; }) {}

    // The words have to be given in capitals, because CAT is what cat, Cat and cAt are looked up
    // as.
    void know(std::initializer_list<const char*> words) {
        for (const char* word : words)
            dictionary.store(word);
    }
    // A step also returns Searching when it has merely used up its share of the text, so the loop
    // goes on until a word waits or the pass ends.
    State run() {
        while (pass.step() == State::Searching) {
        }
        return pass.state();
    }
    // The words the pass stops at when each is ignored, from Start to the end.
    std::vector<std::string> reported(Scope scope = Scope::AllWords) {
        std::vector<std::string> words;
        pass.start(scope);
        while (run() == State::Waiting) {
            words.push_back(pass.word());
            // The word the pass names must also be the text selected in the control.
            EXPECT_EQ(text.selText(), pass.word());
            pass.ignore();
        }
        return words;
    }

    TempDir folder;
    Dictionary dictionary;
    MemoryTextControl text;
    // Null stands for no open window.
    TextControl* active = &text;
    // Declared last because it is built from the dictionary and the folder above it.
    SpellCheckPass pass;
};

TEST_F(Pass, ReportsTheWordsTheDictionaryLacks) {
    know({"CAT", "SAT", "GO", "MAT", "END"});
    // The space after a word is reported with it, as in "Teh ". A question mark stays part of the
    // word, so "go?" is reported although GO is known; a full stop, comma, semicolon or
    // exclamation mark is left out.
    const struct {
        const char* text;
        std::vector<std::string> reported;
    } cases[] = {
        {"", {}},
        {"cat sat.\r\nmat\r\nend.\r\n", {}},
        {"Teh cat sat.\r\n", {"Teh "}},
        {"Why go?\r\n", {"Why ", "go?"}},
        {"Tomato tea\r\nthe\r\n", {"Tomato ", "tea", "the"}},
        {"cat dgo", {"dgo"}},
        {"cat  sat,  mat;\r\n\r\n\r\nend!\r\n", {}},
        {"\tindented cat\r\n", {}},
        {"CAT Cat cAt cat.", {}},
        {"cat\nsta\n", {"sta"}},
        {"cat catt\r\n", {"catt"}},
    };
    for (const auto& c : cases) {
        text.setText(c.text);
        EXPECT_EQ(reported(), c.reported) << c.text;
        EXPECT_EQ(pass.state(), State::Done) << c.text;
        EXPECT_EQ(text.text(), c.text);
        // A finished pass leaves the caret at the end of the text.
        EXPECT_EQ(text.selStart(), text.textLength()) << c.text;
    }
}

TEST_F(Pass, ChangeReplacesTheWordAndGoesOnAfterIt) {
    know({"I", "A", "NEXT"});
    // Change adds a space after the replacement to make up for the one selected with the word.
    // "recieve " replaced by "get" gives "get " and the spacing stays right, while "receive "
    // brings a space of its own and ends up with two. Before a line break or a mark no space was
    // selected, so the added one is extra, as in "word . mail".
    const struct {
        const char* before;
        const char* reported;
        const char* replacement;
        const char* after;
    } cases[] = {
        {"I recieve mail\r\n", "recieve ", "receive ", "I receive  mail\r\n"},
        {"I recieve mail\r\n", "recieve ", "get", "I get mail\r\n"},
        {"I recieve mail\r\n", "recieve ", "are given ", "I are given  mail\r\n"},
        {"a wrod\r\nnext\r\n", "wrod", "word", "a word \r\nnext\r\n"},
        {"a wrod. mail\r\n", "wrod", "word", "a word . mail\r\n"},
    };
    for (const auto& c : cases) {
        text.setText(c.before);
        pass.start();
        ASSERT_EQ(run(), State::Waiting) << c.before;
        EXPECT_EQ(pass.word(), c.reported);
        pass.change(c.replacement);
        EXPECT_EQ(text.text(), c.after);
        // The next word is checked from its own start: mail whole, or nothing.
        const State next = run();
        // The replacement may be longer or shorter than the word, so finding "mail" whole shows
        // that the pass went on from the right place.
        if (std::string(c.after).find("mail") != std::string::npos) {
            ASSERT_EQ(next, State::Waiting) << c.before;
            EXPECT_EQ(pass.word(), "mail");
            pass.ignore();
        }
        // In the row without "mail" the pass is Done already, and stepping it again must not
        // change that.
        EXPECT_EQ(run(), State::Done) << c.before;
    }
}

TEST_F(Pass, AddStoresTheWordSoAnotherPassDoesNotReportIt) {
    know({"HERE"});
    text.setText("qwerty here qwerty\r\n");
    pass.start();
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), "qwerty ");
    pass.add("qwerty ");
    // The second "qwerty" comes later in the same pass and is known by then, so nothing more is
    // reported.
    EXPECT_EQ(run(), State::Done);
    // The word was added with its trailing space, but it is stored without it and in capitals.
    EXPECT_EQ(readFileBytes(folder.file("ql_spell.dat")), "QWERTY\r\n");
    EXPECT_TRUE(reported().empty());
    EXPECT_EQ(text.text(), "qwerty here qwerty\r\n");
}

// The word list is 8-bit text: words of either encoding are looked up and added in its
// Windows-1252 capitals.
TEST_F(Pass, LooksUpAndAddsWordsInTheWordListsCharacterSet) {
    know({"NA\xcfVE"});
    const struct {
        TextEncoding encoding;
        std::string document;
        std::string unknown;
    } cases[] = {
        {TextEncoding::Windows1252, "na\xefve caf\xe9\r\n", "caf\xe9"},
        {TextEncoding::Utf8, "na\xc3\xafve caf\xc3\xa9\r\n", "caf\xc3\xa9"},
    };
    for (const auto& c : cases) {
        // Each row has its own folder and dictionary; otherwise the word added by the first row
        // would already be known in the second.
        TempDir listFolder;
        const std::string listPath = listFolder.file("ql_spell.dat");
        Dictionary words;
        words.store("NA\xcfVE");
        SpellCheckPass addingPass(words, listPath, [this] { return active; });
        text.setEncoding(c.encoding);
        text.setText(c.document);
        addingPass.start();
        while (addingPass.step() == State::Searching) {
        }
        ASSERT_EQ(addingPass.state(), State::Waiting) << encodingName(c.encoding);
        // The word keeps the document's bytes, one for the accent in Windows-1252 and two in
        // UTF-8.
        EXPECT_EQ(addingPass.word(), c.unknown);
        EXPECT_EQ(addingPass.wordEncoding(), c.encoding);
        EXPECT_TRUE(addingPass.add(addingPass.word()).added);
        // Both rows give the same line: E9 and C3 A9 are the same letter, whose capital is C9 in
        // the word list.
        EXPECT_EQ(readFileBytes(listPath), "CAF\xc9\r\n");
        addingPass.start();
        while (addingPass.step() == State::Searching) {
        }
        EXPECT_EQ(addingPass.state(), State::Done) << encodingName(c.encoding);
    }
}

TEST_F(Pass, AWordTheWordListCannotHoldIsNotAdded) {
    text.setText("\xcf\x89mega\r\n"); // ωmega
    pass.start();
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_FALSE(pass.add(pass.word()).added);
    // A refused word still counts as decided, so the pass goes on to the end.
    EXPECT_EQ(run(), State::Done);
    EXPECT_FALSE(std::filesystem::exists(folder.file("ql_spell.dat")));
    EXPECT_EQ(reported(), std::vector<std::string>{"\xcf\x89mega"});
}

TEST_F(Pass, StopEndsThePassBeforeItsNextWord) {
    text.setText("one two three\r\n");
    pass.start();
    pass.stop();
    // Stopped before its first step, the pass ends without moving the caret.
    EXPECT_EQ(run(), State::Done);
    EXPECT_EQ(text.selStart(), 0);

    // A word already waiting goes on waiting; after the decision the pass ends.
    pass.start();
    ASSERT_EQ(run(), State::Waiting);
    pass.stop();
    // Stepping does not get past a waiting word, even after stop.
    EXPECT_EQ(pass.step(), State::Waiting);
    pass.ignore();
    EXPECT_EQ(run(), State::Done);
    // "one " takes 4 bytes, so the caret stands at the start of "two", which is never checked.
    EXPECT_EQ(text.selStart(), 4);
}

TEST_F(Pass, StartWhileAWordWaitsBeginsAFreshPass) {
    text.setText("one two\r\n");
    pass.start();
    ASSERT_EQ(run(), State::Waiting);
    pass.ignore();
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), "two");
    // No decision is made on "two"; start drops it and goes back to the beginning of the text.
    pass.start();
    EXPECT_EQ(text.selStart(), 0);
    ASSERT_EQ(run(), State::Waiting);
    // Ignoring holds for that one place only, so the new pass reports the word again.
    EXPECT_EQ(pass.word(), "one ");
}

TEST_F(Pass, FollowsTheActiveWindowAndSurvivesItsClosing) {
    MemoryTextControl other("fine ok wrods\r\n");
    know({"FINE", "OK", "ONE"});
    active = nullptr;
    pass.start();
    // Without a control there is nothing to search, and the first step ends the pass.
    EXPECT_EQ(pass.step(), State::Done);

    text.setText("one bad two\r\n");
    active = &text;
    pass.start();
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), "bad ");
    // Another window has become the active one: Change leaves both texts alone, and the pass
    // goes on in the active window from the next start.
    active = &other;
    // The pass reads on from the caret of whichever control is active, so this puts it at the
    // start of the other text.
    other.setSelStart(0);
    pass.change("good");
    EXPECT_EQ(text.text(), "one bad two\r\n");
    EXPECT_EQ(other.text(), "fine ok wrods\r\n");
    // No new start is needed after the switch. "fine" and "ok" are known, which makes "wrods" the
    // next stop.
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), "wrods");

    // The window closes while its word waits.
    active = nullptr;
    // Deciding on a word whose control is gone must do no harm; the next step then finds no window
    // and ends the pass.
    pass.ignore();
    EXPECT_EQ(run(), State::Done);
}

TEST_F(Pass, WorksInBoundedStepsThroughLongTexts) {
    know({"WORD"});
    std::string document;
    // Each line is 17 bytes, so the loop stops at 300,016 bytes, long enough that one step cannot
    // finish them.
    while (document.size() < 300000)
        document += "word word word.\r\n";
    const long unknownAt = static_cast<long>(document.size());
    document += "unknown ";
    // This word is the last thing in the text and has no space after it, so its end is known only
    // once all of it has been read.
    const std::string longWord(200000, 'x');
    document += longWord;
    text.setText(document);

    pass.start();
    EXPECT_EQ(pass.step(), State::Searching);
    const long afterOneStep = text.selStart();
    EXPECT_GE(afterOneStep, SpellCheckPass::kStepBytes);
    // A step ends at a word's start, not at an exact byte count. The longest stretch from one word
    // to the next here is 7 bytes, "word." with its CR LF, so 20 leaves ample room.
    EXPECT_LT(afterOneStep, SpellCheckPass::kStepBytes + 20);
    EXPECT_EQ(run(), State::Waiting);
    // The search ends with the unknown word selected, so the selection starts exactly where the
    // known lines stop.
    EXPECT_EQ(text.selStart(), unknownAt);
    EXPECT_EQ(pass.word(), "unknown ");
    pass.ignore();
    EXPECT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), longWord);
    EXPECT_EQ(text.selLength(), 200000);
    pass.ignore();
    EXPECT_EQ(run(), State::Done);
    EXPECT_EQ(text.selStart(), text.textLength());
}

TEST_F(Pass, TextOnlyPassesOverMarkupAndTheMarksAroundWords) {
    know({"HELLO", "LINK", "OR", "QUOTED", "AND", "WORD", "SEE", "MAIL", "IT'S", "\xC9T\xC9"});
    const struct {
        const char* text;
        std::vector<std::string> reported;
    } cases[] = {
        {"<P>Hello</P>", {}},
        {"<A HREF=\"x.htm\">link</A>", {}},
        {"(or", {}},
        {"\"quoted\"", {}},
        {"and/or", {}},
        {"<P>Helo</P>\r\n", {"Helo"}},
        {"(wrod) [wrod]: {wrod}; 'wrod'!", {"wrod", "wrod", "wrod", "wrod"}},
        {"\"wrod,\" and/wrod/", {"wrod", "wrod"}},
        {"word.\r\nwrod!\r\n", {"wrod"}},
        {"it's 'it's' Why?", {"Why"}},
        {"<A HREF=\"mispeled.htm\"\r\n   TITLE=\"nope\">word</A>", {"nope"}},
        {"<!-- a commnet\r\nover lines -->word", {}},
        {"&amp; &#233;t&#xE9; &nbsp;word&mdash;word&lt;", {}},
        {"AT&T &c &#; &#x; &;", {"AT&T", "c", "x"}},
        {"see http://www.exmaple.com/a/b?c=d&amp;e and www.exmaple.org/x, (mailto:x@y.z)", {}},
        {"mail me@exmaple.com. and <A>ftp://exmaple.org</A>", {}},
        {"@home me@localhost", {"home", "me@localhost"}},
        {"word <unclosed wrod\r\nand more", {}},
        {"\twrod\fwrod\vwrod", {"wrod", "wrod", "wrod"}},
    };
    for (const auto& c : cases) {
        text.setText(c.text);
        EXPECT_EQ(reported(Scope::TextOnly), c.reported) << c.text;
        EXPECT_EQ(pass.state(), State::Done) << c.text;
        EXPECT_EQ(text.text(), c.text);
    }
    // Without the option the pass checks the page as it stands.
    text.setText("<P>Hello</P> (or\r\n");
    EXPECT_EQ(reported(), (std::vector<std::string>{"<P>Hello</P> ", "(or"}));
}

TEST_F(Pass, TextOnlySelectsAndChangesOnlyTheTrimmedWord) {
    know({"WORD", "WORDS"});
    text.setText("<B>(wrod)</B> wrods, mail\r\n");
    pass.start(Scope::TextOnly);
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), "wrod");
    // The opening tag takes 3 bytes and the bracket 1, so the selection starts at 4 and covers
    // just the word inside the brackets.
    EXPECT_EQ(text.selStart(), 4);
    EXPECT_EQ(text.selLength(), 4);
    pass.change("words");
    // Under TextOnly no space was selected with the word, so none is added after the replacement.
    EXPECT_EQ(text.text(), "<B>(words)</B> wrods, mail\r\n");
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), "wrods");
    pass.change("word");
    EXPECT_EQ(text.text(), "<B>(words)</B> word, mail\r\n");
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), "mail");
    // "mail" is still at 21, where it began: the first change made the text one byte longer and
    // the second one byte shorter.
    EXPECT_EQ(text.selStart(), 21);
    pass.ignore();
    EXPECT_EQ(run(), State::Done);

    // The next pass without the option appends the space again.
    text.setText("wrod\r\n");
    // Start without a scope goes back to checking all words; TextOnly does not carry over from the
    // pass before.
    pass.start();
    ASSERT_EQ(run(), State::Waiting);
    pass.change("word");
    EXPECT_EQ(text.text(), "word \r\n");
}

TEST_F(Pass, TextOnlyGoesWordByWordThroughAltAndTitleValues) {
    know({"THE", "SAT"});
    const std::string page = "<p title=\"Teh dgo\">sat</p><img src='teh.png' alt='wrod the'>";
    text.setText(page);
    EXPECT_EQ(reported(Scope::TextOnly), (std::vector<std::string>{"Teh", "dgo", "wrod"}));

    pass.start(Scope::TextOnly);
    ASSERT_EQ(run(), State::Waiting);
    pass.change("The");
    // Only the three letters inside the quotes change, and the pass then goes on within the same
    // value.
    EXPECT_EQ(text.text(), "<p title=\"The dgo\">sat</p><img src='teh.png' alt='wrod the'>");
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), "dgo");
    // The text up to and including the opening quote takes 10 bytes and "The " another 4, which
    // puts "dgo" at 14.
    EXPECT_EQ(text.selStart(), 14);
    // The user puts the caret inside a tag: the pass reads the tag from its start.
    pass.ignore();
    // The offset comes from the original page and still fits, because "The" is as long as the
    // "Teh" it replaced. Read as plain text from here, "teh" would be reported; read as part of
    // its tag, it belongs to src and is passed over.
    text.setSelStart(static_cast<long>(page.find("teh.png")));
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(pass.word(), "wrod");
    pass.ignore();
    EXPECT_EQ(run(), State::Done);
}

TEST_F(Pass, TextOnlySelectsAndChangesAWordWithItsReferences) {
    know({"CAF\xc9", "X"});
    // The first word is the known one written with a reference. The no-break space divides the
    // second word from the "x" behind it.
    text.setText("caf&eacute; (caf&eacute;s&nbsp;x)");
    pass.start(Scope::TextOnly);
    ASSERT_EQ(run(), State::Waiting);
    // The lookup uses the decoded word, but the pass reports and selects it as it is written in
    // the page.
    EXPECT_EQ(pass.word(), "caf&eacute;s");
    EXPECT_EQ(text.selStart(), 13);
    pass.change("caf&eacute;");
    // The replacement goes in as given, with its reference unchanged and no space added.
    EXPECT_EQ(text.text(), "caf&eacute; (caf&eacute;&nbsp;x)");
    EXPECT_EQ(run(), State::Done);
}

TEST_F(Pass, TextOnlyReadsMarkupAndWordsAcrossSteps) {
    know({"WORD"});
    std::string document;
    while (document.size() < 300000)
        document += "<P CLASS=\"x\">word</P>\r\n";
    // The comment and the address are passed over however long they are. If a step ends inside
    // one, the next step must still know what it is in, or the run of x or y would be reported as
    // a word.
    document += "<!-- " + std::string(200000, 'x') + " -->";
    document += "http://" + std::string(100000, 'y') + " ";
    // The extra 1 is for the opening bracket, which is not part of the word.
    const long unknownAt = static_cast<long>(document.size()) + 1;
    document += "(wrod)\r\n";
    text.setText(document);
    EXPECT_EQ(reported(Scope::TextOnly), std::vector<std::string>{"wrod"});

    pass.start(Scope::TextOnly);
    ASSERT_EQ(run(), State::Waiting);
    // After all the skipped markup the selection must still be exact to the byte.
    EXPECT_EQ(text.selStart(), unknownAt);
}

// A script or style is code: the pass reads it whole, however long, and goes on in the text.
TEST_F(Pass, TextOnlyPassesOverScriptsAndStylesAndTrimsQuotesAcrossSteps) {
    know({"WORD", "THEY", "DON'T"});
    std::string document = "<p>\xE2\x80\x9Cword\xE2\x80\x9D they? don\xE2\x80\x99t</p>\r\n<script>";
    while (document.size() < 300000)
        document += "var teh = document.querySelector('#x'); if (a<b) a = '1px';\r\n";
    document += "</script><STYLE>p { mragin: 1px }</STYLE>\xE2\x80\x9C";
    const long unknownAt = static_cast<long>(document.size());
    document += "wrod\xE2\x80\x9D?\r\n";
    text.setText(document);
    EXPECT_EQ(reported(Scope::TextOnly), std::vector<std::string>{"wrod"});

    pass.start(Scope::TextOnly);
    ASSERT_EQ(run(), State::Waiting);
    EXPECT_EQ(text.selStart(), unknownAt);
    EXPECT_EQ(text.selLength(), 4);
    // Without the option the same text is checked as it stands.
    text.setText("they? \xE2\x80\x9Cword\xE2\x80\x9D\r\n");
    EXPECT_EQ(reported(), (std::vector<std::string>{"they? ", "\xE2\x80\x9Cword\xE2\x80\x9D"}));
}

} // namespace
} // namespace quillet
