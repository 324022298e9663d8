/*
 * Drives the spelling underlines, the context menu, the choice of language and the spell checker
 * through a running program's windows. A test sets up dictionaries and kept settings, starts the
 * program with a word list, switches underlining on and gives a window its text; underlined then
 * waits for the checking and returns the words found. Word lists and dictionaries load in the
 * background, so tests wait for the language before judging a switch, unless the time of loading
 * is itself the subject. Resetting frame_ and starting again stands for a second run on the same
 * files and settings.
 */
#include "spell/forms/LiveSpelling.h"
#include "support/LargeWordList.h"

#include "spell/forms/SpellCheck.h"
#include "spell/forms/SpellFormTest.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <memory>

namespace quillet::testing {
namespace {

const std::string kFixtures = QUILLET_FIXTURES_DIR "/hunspell";

class LiveSpellingTest : public SpellFormTest {
protected:
    LiveSpelling& live(frmNotePad* window) { return *window->findChild<LiveSpelling*>(); }
    // The underlined words of the window's text, once underlining is done.
    QStringList underlined(frmNotePad* window) {
        // The list may be partial until checking has finished, so it is read after this wait; with
        // the option off the wait still ends, and nothing is underlined.
        waitUntil([&] { return live(window).finished(); });
        const std::string text = window->textControl().text();
        QStringList words;
        // Starts and lengths are bytes, so the words are cut from the byte string before they
        // become a QString, which is read as UTF-8.
        for (const MisspelledWord& word : live(window).underlined())
            words << QString::fromStdString(
                text.substr(static_cast<size_t>(word.start), static_cast<size_t>(word.length)));
        return words;
    }
    // Triggers a checkable item, so it is a toggle: a second call in the same run, or a first with
    // the setting already kept as on, switches underlining off.
    void switchOn() { item(active(), "SpellWhileTypingMenu").trigger(); }
    // The context menu at the byte position of the active window.
    std::unique_ptr<QMenu> menuAt(long position) {
        // The caller owns the menu and must keep it while an entry of it is used; a temporary
        // lasts to the end of its statement, long enough for a trigger in the same one.
        return std::unique_ptr<QMenu>(Text1(active()).buildContextMenu(position));
    }
    static QStringList captions(const QMenu& menu) {
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }
    QAction& entry(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions())
            if (action->text() == text)
                return *action;
        throw std::runtime_error("no entry " + text.toStdString());
    }
    void useFixtureDictionaries() { services.directory.hunspellDirs = kFixtures; }
    // A dictionary of the test's own, with en_TEST's words and enough others that hunspell takes
    // a while over it, installed beside the fixtures.
    void useLargeDictionary() {
        std::filesystem::copy(kFixtures, large.path(), std::filesystem::copy_options::recursive);
        std::string words;
        int count = 0;
        // Three letters of 26 and a fourth that takes every second letter, 13 of them, give 17,576
        // times 13, or 228,488 words, such as quabcaling from a, b, c and a.
        for (char a = 'a'; a <= 'z'; ++a)
            for (char b = 'a'; b <= 'z'; ++b)
                for (char c = 'a'; c <= 'z'; ++c)
                    for (char d = 'a'; d <= 'z'; d += 2) {
                        // The std::string makes the sums concatenations; a bare literal plus a
                        // char would move a pointer.
                        words += std::string("qu") + a + b + c + d + "ling\n";
                        ++count;
                    }
        // The affix rules are en_TEST's, since the S in cat/S has its meaning, and so cats its
        // place among the known words, only through them.
        writeFileBytes(large.file("xx_LARGE.aff"), readFileBytes(kFixtures + "/en_TEST.aff"));
        // A hunspell word file begins with its number of entries; the 2 stands for cat/S and
        // colour, which makes 228,490.
        writeFileBytes(large.file("xx_LARGE.dic"),
                       std::to_string(count + 2) + "\ncat/S\ncolour\n" + words);
        services.directory.hunspellDirs = large.path().string();
    }
    TempDir large;
    std::string personalList(const std::string& name) {
        return state.file("Quillet/words/" + name + ".txt");
    }
};

// A file arrives in its window whole, without the notices of an edit: the lines in sight once it
// shows are done first, the ones after a megabyte-long first line too, before the rest.
TEST_F(LiveSpellingTest, AnOpenedFileHasTheLinesInSightUnderlinedFirst) {
    startWith("CAT\r\n");
    switchOn();
    std::string page;
    // Adds four bytes at a time and stops at exactly 1,048,576, so with the line end after it dgo
    // starts at byte 1,048,578, on the second line.
    while (page.size() < (1u << 20))
        page += "cat ";
    page += "\r\ndgo cat\r\n";
    for (int line = 0; line < 2000; ++line)
        page += "cat cat cat cat cat cat cat cat cat cat cat cat cat cat cat cat\r\n";
    page += "zzz\r\n";
    const std::string path = home.file("PAGE.TXT");
    writeFileBytes(path, page);
    frame().LoadFileIntoDocument(path);
    ASSERT_EQ(activeText().text(), page);
    waitUntil([this] { return live(active()).inSightDone(); });
    const std::vector<MisspelledWord> inSight = live(active()).underlined();
    ASSERT_FALSE(inSight.empty());
    EXPECT_EQ(page.substr(static_cast<size_t>(inSight.front().start), 3), "dgo");
    EXPECT_EQ(underlined(active()), (QStringList{"dgo", "zzz"}));
}

TEST_F(LiveSpellingTest, IsOffUntilTurnedOnAndStandsBesideTextOnly) {
    startWith("THE\r\nCAT\r\n");
    activeText().setText("Teh cat dgo\r\n");
    QAction& option = item(active(), "SpellWhileTypingMenu");
    const QList<QAction*> tools = active()->findChild<QMenu*>("ToolsMenu")->actions();
    EXPECT_EQ(tools.indexOf(&option), tools.indexOf(&item(active(), "SpellTextOnlyMenu")) + 1);
    EXPECT_TRUE(option.isCheckable());
    EXPECT_FALSE(option.isChecked());
    EXPECT_TRUE(underlined(active()).isEmpty());

    switchOn();
    EXPECT_EQ(services.settings.get("Options", "SpellWhileTyping"), "1");
    EXPECT_EQ(underlined(active()), (QStringList{"Teh", "dgo"}));
    // A window opened now is underlined as it shows.
    frame().openDocumentWindow("NOTES.TXT", "", "the cta\r\n");
    EXPECT_EQ(underlined(active()), QStringList{"cta"});

    item(active(), "SpellWhileTypingMenu").trigger();
    EXPECT_EQ(services.settings.get("Options", "SpellWhileTyping"), "0");
    for (frmNotePad* window : frame().notePads())
        EXPECT_TRUE(underlined(window).isEmpty());
}

TEST_F(LiveSpellingTest, PagesAreCheckedAsTheTextOnlyPassChecksThem) {
    startWith("THE\r\nCAT\r\nLINK\r\n");
    switchOn();
    // The misspelled class value, the tag broken over two lines, the web address and the mail
    // address must all be passed over, while the link's text and the word in brackets are checked.
    frame().openDocumentWindow("PAGE.HTM", "",
                               "<P CLASS=\"teh\">Teh <A\r\nHREF=\"x.htm\">lnk</A> cat "
                               "http://example.com/dgo me@example.org (dgo)</P>\r\n");
    EXPECT_EQ(underlined(active()), (QStringList{"Teh", "lnk", "dgo"}));
}

// Words hold a letter and are parted by spaces of every kind and by punctuation; quotes are
// trimmed, a typeset apostrophe is an apostrophe, hyphenated words are known by their parts,
// numbers are never underlined, and neither are a page's scripts and styles.
TEST_F(LiveSpellingTest, UnderlinesFollowTheProseRulesInPagesAndPlainTexts) {
    // The list has BUILT, IN, READ, ONLY and BIT but no built-in, read-only or 64-bit, so these
    // pass only by their parts. Neither 2em nor #a00 is in it, and both must still be left alone.
    startWith("THE\r\nCAT\r\nTHEY\r\nPURE\r\nDON'T\r\nBUILT\r\nIN\r\nREAD\r\nONLY\r\nBIT\r\n");
    switchOn();
    // The literals are split after \xA0 because a hex escape takes all the hex digits that follow
    // it, and the c and a of cat or the d of dgo would be read into it.
    const std::string prose =
        "\xEF\xBB\xBFthe\xC2\xA0"
        "cat\xC2\xA0"
        "dgo they? "
        "\xE2\x80\x9Cpure\xE2\x80\x9D don\xE2\x80\x99t built-in read-only "
        "64-bit 2em #a00 101 1.3 \xE2\x80\x94 \xC2\xB6 \xC2\xA9 \xE2\x82\xAC | = "
        "teh\r\n";
    frame().openDocumentWindow("PAGE.HTM", "",
                               prose + "<script>document.querySelector('#x').style.width = "
                                       "'1px';</script><style>p { mragin: 1px }</style>\r\n");
    EXPECT_EQ(underlined(active()), (QStringList{"dgo", "teh"}));
    frame().openDocumentWindow("NOTES.TXT", "", prose);
    EXPECT_EQ(underlined(active()), (QStringList{"dgo", "teh"}));
    // Here the no-break space, quotes, apostrophe and dash are single bytes that do not form valid
    // UTF-8, and the assertion below makes sure the window took the text as Windows-1252.
    frame().openDocumentWindow("OLD.TXT", "",
                               "the\xA0"
                               "cat\xA0"
                               "dgo \x93pure\x94 don\x92t \x97 \xA9 \x80 2em\r\n");
    ASSERT_EQ(activeText().encoding(), TextEncoding::Windows1252);
    EXPECT_EQ(underlined(active()), QStringList{"dgo"});
}

// In a stylesheet and a script only the words of comments and strings are checked.
TEST_F(LiveSpellingTest, StylesheetsAndScriptsHaveOnlyTheirCommentsAndStringsChecked) {
    startWith("THE\r\nCAT\r\n");
    switchOn();
    // In the stylesheet mragin is a property name and goes unmarked; in the text file the comment
    // marks mean nothing, so the same word after them is underlined.
    const struct {
        const char* file;
        std::string text;
        QStringList underlined;
    } files[] = {
        {"style.css", "/* the cta */ p { mragin: 1px; content: 'teh cat' }\r\n", {"cta", "teh"}},
        {"app.js", "var dgo = \"the cta\"; // teh\r\nfunction tset() {}\r\n", {"cta", "teh"}},
        {"notes.txt", "/* the cta */ mragin\r\n", {"cta", "mragin"}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.file);
        writeFileBytes(home.file(file.file), file.text);
        frame().LoadFileIntoDocument(home.file(file.file));
        EXPECT_EQ(underlined(active()), file.underlined);
    }
}

// A script longer than any word is passed over whole, as is a run of letters that long.
TEST_F(LiveSpellingTest, AScriptOrARunLongerThanAnyWordIsPassedOverWhole) {
    startWith("THE\r\nCAT\r\n");
    switchOn();
    // One misspelled word before the script, one after it and one after the run of 200,000 letters
    // show that checking takes up again at the right place each time; the teh and wrod inside the
    // script must not appear.
    std::string page = "<p>teh</p><script>\r\n";
    while (page.size() < 300'000)
        page += "var teh = document.querySelector('#x'); // wrod\r\n";
    page += "</script>cat dgo\r\n" + std::string(200'000, 'x') + " wrod\r\n";
    frame().openDocumentWindow("PAGE.HTM", "", page);
    EXPECT_EQ(underlined(active()), (QStringList{"teh", "dgo", "wrod"}));
}

// A word with character references is underlined as written; its menu works on the word it reads.
TEST_F(LiveSpellingTest, AWordWithReferencesIsUnderlinedAsWrittenAndAddedAsItReads) {
    startWith("CAF\xC9\r\nTHE\r\n");
    switchOn();
    const std::string page =
        "<img alt=\"Caf&eacute;s\" src=\"teh.png\">the caf&eacute;s caf&eacute;\r\n";
    frame().openDocumentWindow("PAGE.HTM", "", page);
    ASSERT_EQ(underlined(active()), (QStringList{"Caf&eacute;s", "caf&eacute;s"}));
    // The search is for a small c, so it passes the word in the alt text and finds the first one
    // in the prose, the one with the s; one byte further is inside it.
    const std::unique_ptr<QMenu> menu = menuAt(static_cast<long>(page.find("caf&")) + 1);
    EXPECT_EQ(menu->actions().front()->text(), QString::fromUtf8("caf\xC3\xA9"));
    entry(*menu, "Add to Dictionary").trigger();
    // Kept in capitals like the rest of the list, with the reference turned into the single byte
    // C9. This one entry clears the word both with and without its capital C.
    EXPECT_EQ(readFileBytes(home.file("ql_spell.dat")), "CAF\xC9\r\nTHE\r\nCAF\xC9S\r\n");
    EXPECT_TRUE(underlined(active()).isEmpty());
}

TEST_F(LiveSpellingTest, TypingUnderlinesAndCorrectingClearsTheWord) {
    startWith("THE\r\nCAT\r\nSAT\r\n");
    switchOn();
    activeText().setText("the cat\r\n");
    EXPECT_TRUE(underlined(active()).isEmpty());
    ScintillaEditor& editor = Text1(active());
    // Byte 7 is the end of "the cat", before the line end, so the typing makes "the cat saat". Two
    // steps left put the caret between the two a's, and the backspace takes the first of them.
    editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 7UL);
    QTest::keyClicks(&editor, " saat");
    EXPECT_EQ(underlined(active()), QStringList{"saat"});
    QTest::keyClick(&editor, Qt::Key_Left);
    QTest::keyClick(&editor, Qt::Key_Left);
    QTest::keyClick(&editor, Qt::Key_Backspace);
    EXPECT_EQ(activeText().text(), "the cat sat\r\n");
    EXPECT_TRUE(underlined(active()).isEmpty());
}

TEST_F(LiveSpellingTest, TheRightClickMenuOffersSuggestionsAboveTheEditorsOwnItems) {
    startWith("THE\r\nTHEN\r\nCAT\r\n");
    switchOn();
    activeText().setText("Teh cat\r\n");
    ASSERT_EQ(underlined(active()), QStringList{"Teh"});
    // Position 5 is in cat, which is known, so this menu shows the editor's own items alone;
    // position 1 is in Teh.
    const QStringList own = captions(*menuAt(5));
    ASSERT_FALSE(own.isEmpty());
    const std::unique_ptr<QMenu> menu = menuAt(1);
    const QStringList expected =
        QStringList{"The", "Then", "-", "Add to Dictionary", "Ignore All", "-"} + own;
    EXPECT_EQ(captions(*menu), expected);

    entry(*menu, "Then").trigger();
    EXPECT_EQ(activeText().text(), "Then cat\r\n");
    EXPECT_TRUE(underlined(active()).isEmpty());
    // A single undo must bring Teh back, so the replacement has to be one step in the undo
    // history.
    activeText().undo();
    EXPECT_EQ(activeText().text(), "Teh cat\r\n");
}

TEST_F(LiveSpellingTest, AddAndIgnoreAllClearTheWordEverywhere) {
    startWith("CAT\r\n");
    switchOn();
    activeText().setText("qwerty cat asdf\r\n");
    frmNotePad* first = active();
    frame().openDocumentWindow("OTHER.TXT", "", "asdf qwerty\r\n");
    ASSERT_EQ(underlined(active()), (QStringList{"asdf", "qwerty"}));

    // In "asdf qwerty" byte 7 lies in qwerty and byte 1 in asdf.
    entry(*menuAt(7), "Add to Dictionary").trigger();
    EXPECT_EQ(readFileBytes(home.file("ql_spell.dat")), "CAT\r\nQWERTY\r\n");
    EXPECT_EQ(underlined(active()), QStringList{"asdf"});
    entry(*menuAt(1), "Ignore All").trigger();
    EXPECT_TRUE(underlined(active()).isEmpty());
    EXPECT_TRUE(underlined(first).isEmpty());
    // Ignore All is for this run only; the added word stays.
    frame_.reset();
    // Starts again with the list the last run left, and with the option still on from the
    // settings, so switchOn is not called.
    startWith(readFileBytes(home.file("ql_spell.dat")));
    activeText().setText("qwerty asdf\r\n");
    EXPECT_EQ(underlined(active()), QStringList{"asdf"});
}

TEST_F(LiveSpellingTest, NoMenuEntriesOutsideAnUnderlinedWordOrWithTheOptionOff) {
    startWith("CAT\r\n");
    activeText().setText("cat dgo\r\n");
    // Taken while the option is off, at a place inside dgo, to show that a misspelled word adds
    // nothing until underlining is on.
    const QStringList own = captions(*menuAt(5));
    switchOn();
    ASSERT_EQ(underlined(active()), QStringList{"dgo"});
    EXPECT_EQ(captions(*menuAt(1)), own);
    EXPECT_NE(captions(*menuAt(5)), own);
}

TEST_F(LiveSpellingTest, AWindowClosedWhileItsUnderliningRunsGoesQuietly) {
    startWith("WORD\r\n");
    switchOn();
    std::string text;
    while (text.size() < 3'000'000)
        text += "word wrod word\r\n";
    frame().openDocumentWindow("BIG.TXT", "", text);
    QApplication::processEvents();
    // Keeps the test meaningful: had the three million bytes been finished in that one turn of the
    // events, closing the window would prove nothing.
    ASSERT_FALSE(live(active()).finished());
    closeWindow(active());
    settle();
    EXPECT_EQ(frame().documentWindows().size(), 1);
}

TEST_F(LiveSpellingTest, TheLanguageMenuListsTheInstalledDictionariesAndKeepsTheChoice) {
    useFixtureDictionaries();
    startWith("CAT\r\n");
    switchOn();
    activeText().setText("cats colour teh\r\n");
    EXPECT_EQ(underlined(active()), (QStringList{"cats", "colour", "teh"}));
    QMenu& language = *active()->findChild<QMenu*>("mnuLanguage");
    const QList<QAction*> tools = active()->findChild<QMenu*>("ToolsMenu")->actions();
    EXPECT_EQ(tools.indexOf(language.menuAction()),
              tools.indexOf(&item(active(), "SpellWhileTypingMenu")) + 1);
    // The menu is never put on screen, so the signal that showing it would send is sent by hand
    // before its entries are read.
    emit language.aboutToShow();
    EXPECT_EQ(captions(language), (QStringList{"Quillet Word List", "en_TEST", "fr_TEST"}));
    EXPECT_TRUE(language.actions()[0]->isChecked());

    language.actions()[1]->trigger();
    waitForLanguage();
    EXPECT_EQ(services.settings.get("Options", "SpellLanguage"), "en_TEST");
    EXPECT_EQ(underlined(active()), QStringList{"teh"});
    {
        const std::unique_ptr<QMenu> menu = menuAt(13);
        EXPECT_EQ(menu->actions().front()->text(), "the");
        entry(*menu, "Add to Dictionary").trigger();
    }
    // With a dictionary in use the word goes, as typed, to that language's own list, and the
    // program's word list stays as it was.
    EXPECT_EQ(readFileBytes(personalList("en_TEST")), "teh\r\n");
    EXPECT_EQ(readFileBytes(home.file("ql_spell.dat")), "CAT\r\n");
    EXPECT_TRUE(underlined(active()).isEmpty());

    frame_.reset();
    start();
    waitUntil([this] { return checker().spelling().loaded(); });
    waitForLanguage();
    EXPECT_EQ(checker().spelling().language(), "en_TEST");
    activeText().setText("cats teh dgo\r\n");
    EXPECT_EQ(underlined(active()), QStringList{"dgo"});
}

TEST_F(LiveSpellingTest, ADictionaryThatCannotBeUsedIsReportedAndTheWordListStays) {
    TempDir dictionaries;
    writeFileBytes(dictionaries.file("xx_BAD.dic"), "");
    writeFileBytes(dictionaries.file("xx_BAD.aff"), "SET UTF-8\n");
    writeFileBytes(dictionaries.file("yy_NOAFF.dic"), "1\nword\n");
    services.directory.hunspellDirs = dictionaries.path().string();
    startWith("CAT\r\n");
    for (const char* name : {"xx_BAD", "yy_NOAFF"}) {
        SCOPED_TRACE(name);
        services.messageBox.shown.clear();
        checker().spelling().chooseLanguage(name);
        waitForLanguage();
        ASSERT_EQ(services.messageBox.shown.size(), 1u);
        EXPECT_NE(services.messageBox.shown[0].text.find(name), std::string::npos);
        EXPECT_EQ(checker().spelling().language(), "");
        EXPECT_EQ(services.settings.get("Options", "SpellLanguage"), "");
    }
}

TEST_F(LiveSpellingTest, AKeptLanguageWhoseAffixFileEndsAfterSetIsToldAtStart) {
    TempDir dictionaries;
    writeFileBytes(dictionaries.file("xx_CUT.dic"), "1\nword\n");
    writeFileBytes(dictionaries.file("xx_CUT.aff"), "SET ");
    services.directory.hunspellDirs = dictionaries.path().string();
    services.settings.save("Options", "SpellLanguage", "xx_CUT");
    startWith("CAT\r\n");
    waitUntil([this] { return !services.messageBox.shown.empty(); });
    EXPECT_EQ(services.messageBox.texts(),
              std::vector<std::string>{
                  "The dictionary xx_CUT cannot be used: " + dictionaries.file("xx_CUT.aff") +
                  " names no character set."});
    EXPECT_EQ(checker().spelling().language(), "");
    switchOn();
    activeText().setText("cat word\r\n");
    // The rejected dictionary has "word" but the word list does not, so its underline shows that
    // the word list is in use.
    EXPECT_EQ(underlined(active()), QStringList{"word"});
}

TEST_F(LiveSpellingTest, AnHtmlPagesLanguageChoosesItsDictionaryWhenPagesAreFollowed) {
    useFixtureDictionaries();
    startWith("THE\r\nCAT\r\n");
    switchOn();
    frame().openDocumentWindow("FR.HTM", "", "<html lang=\"fr\"><p>le caf\xc3\xa9 cat</p>\r\n");
    // Judged by the word list, which has cat but not the French words; once the page's language is
    // followed the result turns round and cat is the stranger.
    EXPECT_EQ(underlined(active()), (QStringList{"le", "caf\xc3\xa9"}));
    QAction& follow = item(active(), "mnuOFollowPageLanguage");
    EXPECT_FALSE(follow.isChecked());
    follow.trigger();
    EXPECT_EQ(services.settings.get("Options", "FollowPageLanguage"), "1");
    EXPECT_EQ(underlined(active()), QStringList{"cat"});
    // Pages without a language of their own, and text windows, keep the word list.
    frame().openDocumentWindow("NOTES.TXT", "", "<html lang=\"fr\"> le cat\r\n");
    EXPECT_EQ(underlined(active()), (QStringList{"html", "lang", "fr", "le"}));
}

TEST_F(LiveSpellingTest, TheLanguageSwitchedWhileTheSpellCheckerWaitsTakesEffectAtTheNextWord) {
    useFixtureDictionaries();
    startWith("CAT\r\n");
    activeText().setText("colour dgo cats\r\n");
    item(active(), "SpellMenu").trigger();
    child<QPushButton>(&checker(), "cmdStart").click();
    QLabel& status = child<QLabel>(&checker(), "Label1");
    waitUntil([&] { return status.text() == "Not Recognized"; });
    ASSERT_EQ(child<QLineEdit>(&checker(), "Text1").text(), "colour ");
    // The pass is standing at colour. The next stop must be dgo, and cats, which the word list
    // lacks, must go by without a stop, which needs en_TEST.
    checker().spelling().chooseLanguage("en_TEST");
    child<QPushButton>(&checker(), "cmdIgnore").click();
    waitUntil([&] { return status.text() != "Searching Document"; });
    EXPECT_EQ(status.text(), "Not Recognized");
    EXPECT_EQ(child<QLineEdit>(&checker(), "Text1").text(), "dgo ");
    child<QPushButton>(&checker(), "cmdIgnore").click();
    waitUntil([&] { return status.text() != "Searching Document"; });
    EXPECT_EQ(status.text(), "Done Searching");
}

// The window goes on answering while a dictionary loads, the speller in use standing until the
// new one is ready; a pass started meanwhile waits for it.
TEST_F(LiveSpellingTest, ADictionaryLoadsWhileTheWindowGoesOnWithTheSpellerInUse) {
    useLargeDictionary();
    startWith("CAT\r\n");
    switchOn();
    activeText().setText("cats colour dgo\r\n");
    ASSERT_EQ(underlined(active()), (QStringList{"cats", "colour", "dgo"}));
    checker().spelling().chooseLanguage("xx_LARGE");
    EXPECT_TRUE(checker().spelling().languageLoading());
    EXPECT_EQ(checker().spelling().language(), "");
    item(active(), "SpellMenu").trigger();
    child<QPushButton>(&checker(), "cmdStart").click();
    // What the program shows at a turn of the event loop while the dictionary loads.
    struct {
        bool loading = false;
        bool knowsCats = true;
        QString status;
    } meanwhile;
    bool turned = false;
    // Runs at a turn of the event loop and copies the state there, because by the time the
    // assertions run the load may have gone further. The struct starts with the opposite of the
    // expected values, so a reading never taken cannot pass.
    QTimer::singleShot(0, &frame(), [&] {
        turned = true;
        meanwhile = {checker().spelling().languageLoading(),
                     checker().spelling().spellerFor(active()).knows("cats", TextEncoding::Utf8),
                     child<QLabel>(&checker(), "Label1").text()};
    });
    waitUntil([&] { return turned; });
    EXPECT_TRUE(meanwhile.loading);
    EXPECT_FALSE(meanwhile.knowsCats);
    EXPECT_EQ(meanwhile.status, "Searching Document");
    waitForLanguage();
    EXPECT_EQ(checker().spelling().language(), "xx_LARGE");
    EXPECT_EQ(services.settings.get("Options", "SpellLanguage"), "xx_LARGE");
    EXPECT_TRUE(checker().spelling().spellerFor(active()).knows("cats", TextEncoding::Utf8));
    EXPECT_TRUE(checker().spelling().spellerFor(active()).knows("quabcaling", TextEncoding::Utf8));
    EXPECT_EQ(underlined(active()), QStringList{"dgo"});
    QLabel& status = child<QLabel>(&checker(), "Label1");
    waitUntil([&] { return status.text() == "Not Recognized"; });
    // No trailing space here, unlike the "dgo " of the test before, because a line end follows the
    // word.
    EXPECT_EQ(child<QLineEdit>(&checker(), "Text1").text(), "dgo");
}

// A dictionary chosen while the word list still loads is the one in use and is kept, in place of
// the one kept from before; the word list still loads whole beside it.
TEST_F(LiveSpellingTest, ADictionaryChosenWhileTheWordListLoadsIsTheOneInUse) {
    useFixtureDictionaries();
    // An empty name means the word list. The large word list has lastword but not cats, and
    // en_TEST has cats but not lastword, so the underlined pair shows which of the two is in use.
    const struct {
        const char* kept;
        const char* chosen;
        QStringList underlined;
    } cases[] = {
        {"", "en_TEST", {"lastword", "dgo"}},
        {"fr_TEST", "en_TEST", {"lastword", "dgo"}},
        {"fr_TEST", "", {"cats", "dgo"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kept) + " then " + c.chosen);
        services.settings.save("Options", "SpellLanguage", c.kept);
        const int entries = writeLargeWordList(home.file("ql_spell.dat"), 50u << 20);
        start();
        checker().spelling().chooseLanguage(c.chosen);
        EXPECT_FALSE(checker().spelling().loaded());
        waitUntil([this] { return checker().spelling().loaded(); });
        waitForLanguage();
        settle();
        EXPECT_EQ(checker().spelling().language(), c.chosen);
        EXPECT_EQ(services.settings.get("Options", "SpellLanguage"), c.chosen);
        EXPECT_EQ(checker().spelling().dictionary().size(), entries);
        switchOn();
        activeText().setText("cats lastword dgo\r\n");
        EXPECT_EQ(underlined(active()), c.underlined);
        EXPECT_TRUE(services.messageBox.shown.empty());
        frame_.reset();
        // Put back because switchOn toggles: with the option kept on, the next case would switch
        // it off.
        services.settings.save("Options", "SpellWhileTyping", "0");
    }
}

// Choices made faster than dictionaries load: the newest wins, and the program may end meanwhile.
TEST_F(LiveSpellingTest, TheNewestChoiceOfLanguageWinsAndTheProgramMayEndMeanwhile) {
    useLargeDictionary();
    startWith("CAT\r\n");
    // The large dictionary is slow to load, so the choices after it arrive while it is under way.
    // Each case starts from the result of the one before, and a choice overtaken by a newer one
    // must be neither kept nor reported.
    const struct {
        std::vector<std::string> choices;
        std::string result;
    } cases[] = {
        {{"xx_LARGE", "fr_TEST", "en_TEST"}, "en_TEST"},
        {{"en_TEST", "xx_LARGE", ""}, ""},
        {{"xx_LARGE", "en_TEST", "xx_LARGE", "fr_TEST"}, "fr_TEST"},
        {{"fr_TEST", "xx_LARGE"}, "xx_LARGE"},
    };
    for (const auto& [choices, result] : cases) {
        SCOPED_TRACE(result);
        for (const std::string& choice : choices)
            checker().spelling().chooseLanguage(choice);
        waitForLanguage();
        EXPECT_EQ(checker().spelling().language(), result);
        EXPECT_EQ(services.settings.get("Options", "SpellLanguage"), result);
    }
    EXPECT_TRUE(services.messageBox.shown.empty());
    for (const char* choice : {"en_TEST", "xx_LARGE", "fr_TEST", "xx_LARGE"})
        checker().spelling().chooseLanguage(choice);
    // The program ends soon after a burst of choices, and again below right after a single one;
    // this part passes by neither hanging nor crashing.
    frame_.reset();
    start();
    waitUntil([this] { return checker().spelling().loaded(); });
    checker().spelling().chooseLanguage("en_TEST");
    frame_.reset();
}

} // namespace
} // namespace quillet::testing
