/*
 * Drives the spell checker's window by its own controls inside a running main frame, and checks
 * the status label, the enabled buttons, the document's bytes and the word list on disk. The usual
 * path is to start with a small word list, type a document, click cmdStart, wait until a word is
 * reported or the pass ends, decide the word with a button, and wait again. The pass goes on
 * through the event loop, so its outcome is read only after a wait, while checks placed straight
 * after a click test what that click does by itself. The tests share the fixture's frame_, the
 * services with their recorded message boxes, and a home folder. Settings and files there outlive
 * frame_.reset(), which is how some tests play a restart.
 */
#include "spell/forms/SpellCheck.h"

#include "platform/qt/Twips.h"
#include "shell/forms/TerminationHandler.h"
#include "spell/forms/SpellFormTest.h"
#include "spell/forms/SuggestionList.h"
#include "support/LargeWordList.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "platform/FileDescriptor.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <vector>

namespace quillet::testing {
namespace {

// The helpers look their controls up again on each call and keep no pointers, so they still work
// after a test has destroyed frame_ and started another one.
class SpellChecker : public SpellFormTest {
protected:
    QLabel& label() { return child<QLabel>(&checker(), "Label1"); }
    QLineEdit& wordBox() { return child<QLineEdit>(&checker(), "Text1"); }
    QPushButton& pushButton(const char* name) { return child<QPushButton>(&checker(), name); }
    QString status() { return label().text(); }
    // The names come out in the order of this list, so an expected list has to be written in the
    // same order: cmdStart comes before cmdExit, for example.
    QStringList enabledButtons() {
        QStringList names;
        for (const char* name : {"cmdAdd", "cmdChange", "cmdIgnore", "cmdStart", "cmdExit"})
            if (pushButton(name).isEnabled())
                names << name;
        return names;
    }
    // Lets the pass run until a word waits or the pass is over.
    void waitForPass() {
        // Both texts mark a point where the pass goes no further by itself. The condition also
        // holds for a text left from the last stop, so a caller relies on its click having changed
        // the label already, as Ignore does by setting "Searching Document".
        waitUntil([this] { return status() == "Not Recognized" || status() == "Done Searching"; });
    }
    void typeDocument(const std::string& text) {
        activeText().setText(text);
        // Clears the mark that the text was edited, so that a later isChanged() tells only what
        // the pass itself did to the document.
        active()->setChanged(false);
    }
    std::string document() { return activeText().text(); }
    void chooseSpellCheck() { item(active(), "SpellMenu").trigger(); }
    SuggestionList& suggestionRow() {
        return child<SuggestionList>(&checker(), "Text1Suggestions");
    }
    QStringList offered() { return suggestionRow().offered(); }
    // A click where the user sees the point: whatever window is on top there takes it.
    static void clickAt(QPoint global, bool twice = false) {
        // An open popup takes mouse input wherever the point lies, so it is asked for first;
        // widgetAt() decides only when there is none.
        QWidget* target = QApplication::activePopupWidget();
        if (!target)
            target = QApplication::widgetAt(global);
        // An ASSERT leaves only this helper, not the test that called it: the failure is recorded,
        // no click is sent, and the test goes on to its next line.
        ASSERT_NE(target, nullptr);
        const QPoint local = target->mapFromGlobal(global);
        // A double-click is a click and then the second press.
        QTest::mouseClick(target, Qt::LeftButton, {}, local);
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, {}, local);
    }
    static QPoint centreOf(const QWidget& control) {
        return control.mapToGlobal(control.rect().center());
    }
    void chooseOffered(int row, bool twice = false) {
        SuggestionList& list = suggestionRow();
        // visualItemRect() answers in the viewport's coordinates, so the point is mapped through
        // the viewport and not through the list widget, whose frame could shift it.
        const QRect place = list.visualItemRect(list.item(row));
        clickAt(list.viewport()->mapToGlobal(place.center()), twice);
    }
    // Keys go where the program sends them: to an open popup, which hands them on, else to the box.
    void typeInWordBox(const QString& keys) {
        // The popup is looked up for each key, because a typed key may itself open or close one.
        // toLatin1() gives a null character for anything outside Latin-1, so the keys have to be
        // plain letters.
        for (const QChar key : keys) {
            QWidget* popup = QApplication::activePopupWidget();
            QTest::keyClick(popup ? popup : &wordBox(), key.toLatin1());
        }
    }
};

TEST_F(SpellChecker, IsMadeHiddenAtStartUpAndLoadsTheDictionary) {
    writeFileBytes(home.file("ql_spell.dat"), "CAT\r\nDOG\r\ncat\r\n");
    frame_ = std::make_unique<frmMDI>(services.platform());
    frame_->startUp({});
    ASSERT_NE(frame().findChild<SpellCheck*>(), nullptr);
    // Nothing has been waited for since startUp(), so even a list of three words must still show
    // as loading here, with every button off.
    EXPECT_EQ(status(), "Loading Dictionary...");
    EXPECT_TRUE(enabledButtons().isEmpty());
    waitUntil([this] { return checker().spelling().loaded(); });

    SpellCheck& dialog = checker();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.windowTitle(), "Spell Checker");
    EXPECT_EQ(status(), "Ready...");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdStart", "cmdExit"}));
    EXPECT_TRUE(wordBox().isEnabled());
    EXPECT_TRUE(wordBox().text().isEmpty());
    // A word that differs only in case is still an entry of its own: CAT, DOG and cat make 3.
    EXPECT_EQ(dialog.spelling().dictionary().size(), 3);
    EXPECT_EQ(dialog.spelling().dictionary().count(9), 1);

    EXPECT_EQ(dialog.size(), QSize(twips(6135), twips(1290)));
    // The mask leaves only the window type to compare, so hints such as stay-on-top, which change
    // while the program runs, do not matter here.
    EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    const struct {
        const char* name;
        QString caption;
        QRect box;
        QString family;
        double points;
    } controls[] = {
        {"Label1", "Ready...", twipsRect(240, 120, 3015, 375), "Arial", 9.75},
        {"Text1", "", twipsRect(120, 480, 5895, 315), "Arial", 8.25},
        {"cmdAdd", "Add", twipsRect(120, 840, 735, 375), "Arial", 8.25},
        {"cmdChange", "Change", twipsRect(1080, 840, 855, 375), "MS Sans Serif", 8.25},
        {"cmdIgnore", "Ignore", twipsRect(2160, 840, 855, 375), "Arial", 8.25},
        {"cmdStart", "Start", twipsRect(3360, 840, 1215, 375), "Arial", 8.25},
        {"cmdExit", "Exit", twipsRect(4680, 840, 1215, 375), "Arial", 8.25},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        const QWidget& control = child<QWidget>(&dialog, c.name);
        // Only buttons have their caption compared in this loop; the texts of Label1 and Text1
        // were checked above through status() and wordBox().
        if (auto* pushed = qobject_cast<const QPushButton*>(&control)) {
            EXPECT_EQ(pushed->text(), c.caption);
        }
        EXPECT_EQ(control.geometry(), c.box);
        EXPECT_EQ(control.font().family(), c.family);
        EXPECT_EQ(control.font().pointSizeF(), c.points);
        EXPECT_TRUE(control.font().bold());
    }
}

// A word list that cannot be read leaves the dictionary empty, and the start says so once, with
// the file and the reason, rather than leave every word unrecognised with no word why.
TEST_F(SpellChecker, AWordListThatCannotBeReadIsToldOnceAndLeavesTheDictionaryEmpty) {
    const std::string wordList = home.file("ql_spell.dat");
    // remove() merely returns false when there is no such file, so this works whether or not the
    // fixture has already made a list.
    std::filesystem::remove(wordList);
    start();
    waitUntil([this] { return checker().spelling().loaded(); });
    EXPECT_EQ(status(), "Ready...");
    EXPECT_EQ(checker().spelling().dictionary().size(), 0);
    // Comparing the whole vector checks the wording and also that this was the only box shown.
    EXPECT_EQ(services.messageBox.texts(),
              std::vector<std::string>{"The word list " + wordList +
                                       " cannot be read (No such file or directory); Spell "
                                       "Check will know none of its words."});
    typeDocument("the cat\r\n");
    pushButton("cmdStart").click();
    waitForPass();
    // With no words known, the very first word of the text is a stop. The pass itself adds no
    // second box about the list, which the next line checks.
    EXPECT_EQ(wordBox().text(), "the ");
    EXPECT_EQ(services.messageBox.shown.size(), 1u);

    // Now the name exists but belongs to a folder, so the reason has to tell of the wrong kind of
    // file and not of a missing one.
    std::filesystem::create_directory(wordList);
    start();
    waitUntil([this] { return checker().spelling().loaded(); });
    // Looks at the newest box, whatever boxes of the first start are still recorded.
    EXPECT_EQ(services.messageBox.texts().back(),
              "The word list " + wordList +
                  " cannot be read (it is not a regular file); Spell Check will know none of its "
                  "words.");
}

// A long word list loads off the window's thread: the window answers and edits meanwhile, the
// Spell Checker shows the load as designed, and a pass can be started once the words are there.
TEST_F(SpellChecker, AFiftyMegabyteListLoadsWhileTheWindowAnswers) {
    // 50u << 20 is 52,428,800 bytes, enough to keep the load going while the event loop turns. The
    // returned number of entries is compared with the dictionary's size once the load is over.
    const int entries = writeLargeWordList(home.file("ql_spell.dat"), 50u << 20);
    start();
    chooseSpellCheck();
    EXPECT_TRUE(checker().isVisible());
    EXPECT_EQ(status(), "Loading Dictionary...");
    EXPECT_TRUE(enabledButtons().isEmpty());
    // What a turn of the event loop finds while the list is still loading.
    struct {
        bool turned = false;
        bool loading = false;
        QString status;
        QStringList enabled;
    } meanwhile;
    // A zero timer fires on the next turn of the event loop. If the load held up the window's
    // thread, loaded() would already be true by then. Typing inside the callback shows that the
    // document can be edited during the load, and the findings are stored so that they can be
    // checked after the wait.
    QTimer::singleShot(0, &frame(), [&] {
        typeDocument("word0000001 zzzz lastword\r\n");
        meanwhile = {true, !checker().spelling().loaded(), status(), enabledButtons()};
    });
    waitUntil([&] { return meanwhile.turned; });
    EXPECT_TRUE(meanwhile.loading);
    EXPECT_EQ(meanwhile.status, "Loading Dictionary...");
    EXPECT_TRUE(meanwhile.enabled.isEmpty());
    EXPECT_EQ(document(), "word0000001 zzzz lastword\r\n");

    waitUntil([this] { return checker().spelling().loaded(); });
    EXPECT_EQ(status(), "Ready...");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdStart", "cmdExit"}));
    EXPECT_EQ(checker().spelling().dictionary().size(), entries);
    // word0000001 and lastword are both found, so the one stop is at zzzz: the words of the big
    // list can be searched as soon as the load is reported as finished.
    pushButton("cmdStart").click();
    waitForPass();
    EXPECT_EQ(status(), "Not Recognized");
    EXPECT_EQ(wordBox().text(), "zzzz ");
    pushButton("cmdIgnore").click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_TRUE(services.messageBox.shown.empty());
}

// The list is read as it stood when the load began; Add then writes to whatever file the path
// names by then.
TEST_F(SpellChecker, AListRemovedOrReplacedDuringTheLoadIsReadAsItStood) {
    const std::string list = home.file("ql_spell.dat");
    // Each case gives what happens to the path during the load and what the path holds after one
    // word is added. Once the list is removed, Add makes the file anew with just its own word;
    // once it is replaced, the word goes after the new file's lines.
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        std::string afterAdd;
    } cases[] = {
        {"removed", [&] { std::filesystem::remove(list); }, "QWERTY\r\n"},
        {"replaced",
         [&] {
             // The new list is written under another name and then renamed over the old one. A
             // rename changes only what the name points to, so a reader that holds the old file
             // open still sees its contents; writing to the path directly would have cut short the
             // very file being read.
             writeFileBytes(home.file("spare"), "NEWWORD\r\n");
             std::filesystem::rename(home.file("spare"), list);
         },
         "NEWWORD\r\nQWERTY\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int entries = writeLargeWordList(list, 50u << 20);
        start();
        // Runs straight after start() with no wait between, so the case holds only if the load
        // already has the file open by then; the size of the list keeps the reading going past
        // this point.
        c.meanwhile();
        waitUntil([this] { return checker().spelling().loaded(); });
        SpellService& spelling = checker().spelling();
        EXPECT_EQ(spelling.dictionary().size(), entries);
        EXPECT_TRUE(spelling.dictionary().FindInDictionary("LASTWORD"));
        // NEWWORD stands only in the file that took the list's place, so finding it would mean
        // that the load had read the path a second time.
        EXPECT_FALSE(spelling.dictionary().FindInDictionary("NEWWORD"));
        // Add is called on the service itself, without a pass. The word goes in as qwerty and is
        // written in capitals with a CRLF after it.
        spelling.addWord(spelling.spellerFor(nullptr), "qwerty", TextEncoding::Utf8);
        EXPECT_EQ(readFileBytes(list), c.afterAdd);
        EXPECT_TRUE(services.messageBox.shown.empty());
        frame_.reset();
    }
}

TEST_F(SpellChecker, AddWhileAnotherProgramHoldsTheListLockedWaitsForNothingAndLosesNothing) {
    startWith("CAT\r\n");
    const std::string list = home.file("ql_spell.dat");
    // A flock belongs to one opening of the file and not to the process. This separate open()
    // therefore keeps out the program's own descriptor just as another program would, and the test
    // needs no second process.
    FileDescriptor holder(::open(list.c_str(), O_RDWR | O_CLOEXEC));
    ASSERT_EQ(::flock(holder.get(), LOCK_EX), 0);
    // Lets a window that waits for the lock go on after a while, so that the test can fail.
    std::mutex mutex;
    // done is set under the mutex and tested by the wait's predicate, so a notification sent
    // before the thread begins to wait is not lost. The checks from the thread's start to its join
    // are EXPECTs, since leaving early would destroy a running std::thread and end the whole test
    // program.
    std::condition_variable checked;
    bool done = false;
    std::thread releaser([&] {
        std::unique_lock lock(mutex);
        if (!checked.wait_for(lock, std::chrono::seconds(6), [&] { return done; }))
            ::flock(holder.get(), LOCK_UN);
    });
    // The box that tells of the lock waits for the user; the lines go on being tried meanwhile.
    bool writtenWhileTold = false;
    // Runs while the box is up. It frees the lock and then turns the event loop for at most five
    // seconds until the line is in the file; seeing it there from inside the box shows that the
    // retries do not wait for the user's answer.
    services.messageBox.onShow = [&](const auto&) {
        ::flock(holder.get(), LOCK_UN);
        QElapsedTimer clock;
        clock.start();
        while (!writtenWhileTold && clock.elapsed() < 5000) {
            QApplication::processEvents();
            writtenWhileTold = readFileBytes(list) == "CAT\r\nQWERTY\r\n";
        }
    };
    checker().spelling().addWord(checker().spelling().spellerFor(nullptr), "qwerty",
                                 TextEncoding::Utf8);
    // addWord() has returned and the file is untouched, yet the dictionary knows the word: memory
    // is updated at once and the disk follows when the lock is free.
    EXPECT_EQ(readFileBytes(list), "CAT\r\n");
    EXPECT_TRUE(checker().spelling().dictionary().FindInDictionary("QWERTY"));
    waitUntil([this] { return !services.messageBox.shown.empty(); });
    EXPECT_EQ(services.messageBox.texts(),
              std::vector<std::string>{list +
                                       " is locked by another program: the added words are kept "
                                       "and are written to it as soon as it is free."});
    EXPECT_TRUE(writtenWhileTold);
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    checked.notify_one();
    releaser.join();
    // The handler refers to locals of this test and would also free the lock on a later box, so it
    // is taken out before the second half.
    services.messageBox.onShow = nullptr;

    // A line still waiting when the program ends is written all the same.
    ASSERT_EQ(::flock(holder.get(), LOCK_EX), 0);
    checker().spelling().addWord(checker().spelling().spellerFor(nullptr), "zxcv",
                                 TextEncoding::Utf8);
    EXPECT_EQ(readFileBytes(list), "CAT\r\nQWERTY\r\n");
    // The holder still has the lock at this point. flock is advisory and does not stop a write by
    // itself, so the line that is still waiting can reach the file as the frame goes down.
    frame_.reset();
    EXPECT_EQ(readFileBytes(list), "CAT\r\nQWERTY\r\nZXCV\r\n");
    // Still the one box from before: the second wait for the lock ended without another message.
    EXPECT_EQ(services.messageBox.shown.size(), 1u);
}

TEST_F(SpellChecker, ShowsJustAboveTheFrameOrCentred) {
    startWith("CAT\r\n");
    const QRect screen = frame().screen()->geometry();
    // Leaves enough room above the frame for the dialog. The move has to settle first, because the
    // dialog's place is worked out from where the frame is when the menu item is chosen.
    frame().move(screen.left() + 200, screen.top() + 300);
    settle();
    chooseSpellCheck();
    settle();
    SpellCheck& dialog = checker();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(dialog.pos(), frame().frameGeometry().topLeft() - QPoint(0, twips(1620)));

    pushButton("cmdExit").click();
    EXPECT_FALSE(dialog.isVisible());
    // The stay-on-top hint goes with being shown: opening the dialog sets it and Exit clears it.
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // The dialog would sit 1620 twips above the frame, so here its top would be only 30 twips
    // below the screen's edge. That is too close, and it is centred on the screen instead.
    frame().move(screen.left() + 200, screen.top() + twips(1650));
    settle();
    chooseSpellCheck();
    settle();
    EXPECT_TRUE(dialog.isVisible());
    // The screen's left and top are added in, so the expected place is also right on a screen that
    // does not begin at 0, 0.
    EXPECT_EQ(dialog.pos(), QPoint(screen.left() + (screen.width() - dialog.width()) / 2,
                                   screen.top() + (screen.height() - dialog.height()) / 2));
}

TEST_F(SpellChecker, RefusesToClose) {
    startWith("CAT\r\n");
    chooseSpellCheck();
    settle();
    // close() returns false when the window turns the request down. The dialog then has to be just
    // as it was, still visible and ready to start; cmdExit is what hides it.
    EXPECT_FALSE(checker().close());
    settle();
    EXPECT_TRUE(checker().isVisible());
    EXPECT_EQ(status(), "Ready...");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdStart", "cmdExit"}));
}

TEST_F(SpellChecker, StopsAtEachUnknownWordUntilIgnored) {
    startWith("GO\r\n");
    typeDocument("Why go?\r\n");
    chooseSpellCheck();
    pushButton("cmdStart").click();
    waitForPass();
    EXPECT_EQ(status(), "Not Recognized");
    EXPECT_EQ(wordBox().text(), "Why ");
    // The selection is the word together with the space after it, and the word box shows the same.
    // Start is off as long as the pass has a word waiting.
    EXPECT_EQ(activeText().selText(), "Why ");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdAdd", "cmdChange", "cmdIgnore", "cmdExit"}));

    pushButton("cmdIgnore").click();
    // Checked before the event loop turns again, so this is the state the click itself leaves:
    // searching, with only Ignore and Exit to choose.
    EXPECT_EQ(status(), "Searching Document");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdIgnore", "cmdExit"}));
    waitForPass();
    EXPECT_EQ(status(), "Not Recognized");
    // GO is in the list, but the question mark counts as part of the word in this kind of pass, so
    // "go?" is a stop. It ends its line and so has no space after it; the line break is not part
    // of the word.
    EXPECT_EQ(wordBox().text(), "go?");

    pushButton("cmdIgnore").click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdStart", "cmdExit"}));
    // The end of the pass leaves the last reported word in the box. Ignoring every word must leave
    // both the text and its unchanged mark alone.
    EXPECT_EQ(wordBox().text(), "go?");
    EXPECT_EQ(document(), "Why go?\r\n");
    EXPECT_FALSE(active()->isChanged());
}

// In a stylesheet or a script the pass stops only at the words of comments and strings, also
// at those far beyond the lines the window has shown.
TEST_F(SpellChecker, StylesheetsAndScriptsStopOnlyInCommentsAndStrings) {
    startWith("THE\r\nCAT\r\n");
    const std::string farAway(200000, '\n');
    // mragin, colr and tset are unknown words too but stand in code, so they must not appear among
    // the stops. In app.js dgo occurs twice, and only the one in the last comment counts; the
    // variable's name does not.
    const struct {
        const char* file;
        std::string text;
        QStringList stops;
    } files[] = {
        {"style.css",
         "/* the cta */ p { mragin: 1px; content: 'teh cat' }\r\n" + farAway +
             "a { colr: red } /* dgo */\r\n",
         {"cta", "teh", "dgo"}},
        {"app.js",
         "var dgo = \"the cta\"; // teh\r\n" + farAway + "function tset() {} // dgo\r\n",
         {"cta", "teh", "dgo"}},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.file);
        writeFileBytes(home.file(file.file), file.text);
        frame().LoadFileIntoDocument(home.file(file.file));
        chooseSpellCheck();
        pushButton("cmdStart").click();
        QStringList stops;
        // Waits once before the first test and again after each Ignore, so the status is never
        // read in the middle of a search. The loop ends when the label says "Done Searching".
        for (waitForPass(); status() == "Not Recognized"; waitForPass()) {
            stops << activeText().selText().c_str();
            pushButton("cmdIgnore").click();
        }
        EXPECT_EQ(stops, file.stops);
    }
}

// A stylesheet's word is selected without its spaces, so Change adds none.
TEST_F(SpellChecker, ChangeInAStylesheetReplacesOnlyTheWord) {
    startWith("THE\r\nCAT\r\n");
    writeFileBytes(home.file("style.css"), "p { content: 'teh cat' }\r\n");
    frame().LoadFileIntoDocument(home.file("style.css"));
    chooseSpellCheck();
    pushButton("cmdStart").click();
    waitForPass();
    // Just the three letters, without the quote before them or the space after them, so the same
    // text with the word corrected is what has to come out.
    ASSERT_EQ(activeText().selText(), "teh");
    wordBox().setText("the");
    pushButton("cmdChange").click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(document(), "p { content: 'the cat' }\r\n");
}

TEST_F(SpellChecker, ChangeReplacesTheWordWithTheWordBox) {
    startWith("I\r\nA\r\nMAIL\r\nNEXT\r\n");
    // Change puts the box's text in place of the selection and adds a space. "recieve " already
    // holds one and so does the typed "receive ", which gives two before mail; "wrod" at the end
    // of a line has none and gains one before the line break.
    const struct {
        const char* before;
        const char* reported;
        const char* typed;
        const char* after;
    } cases[] = {
        {"I recieve mail\r\n", "recieve ", "receive ", "I receive  mail\r\n"},
        {"a wrod\r\nnext\r\n", "wrod", "word", "a word \r\nnext\r\n"},
    };
    for (const auto& c : cases) {
        typeDocument(c.before);
        pushButton("cmdStart").click();
        waitForPass();
        ASSERT_EQ(wordBox().text(), c.reported);
        wordBox().setText(c.typed);
        pushButton("cmdChange").click();
        // After Change the pass is searching again, with the same two buttons as after Ignore.
        EXPECT_EQ(enabledButtons(), (QStringList{"cmdIgnore", "cmdExit"}));
        waitForPass();
        EXPECT_EQ(status(), "Done Searching") << c.before;
        EXPECT_EQ(document(), c.after);
        EXPECT_TRUE(active()->isChanged());
    }
}

// The word box shows the word's characters and gives them back as the document's own bytes.
TEST_F(SpellChecker, TheWordBoxKeepsEveryCharacterOfEitherEncoding) {
    startWith("THE\r\n");
    // The same letter is the single byte EF in Windows-1252 and the two bytes C3 AF in UTF-8, yet
    // the box must show the same text for both. The typed word has no space of its own, so the one
    // that Change adds keeps a single space before "the".
    const struct {
        TextEncoding encoding;
        const char* before;
        const char* after;
    } cases[] = {
        {TextEncoding::Windows1252, "the na\xefve the\r\n", "the na\xefves the\r\n"},
        {TextEncoding::Utf8, "the na\xc3\xafve the\r\n", "the na\xc3\xafves the\r\n"},
    };
    for (const auto& c : cases) {
        activeText().setEncoding(c.encoding);
        typeDocument(c.before);
        pushButton("cmdStart").click();
        waitForPass();
        ASSERT_EQ(wordBox().text(), QStringLiteral("na\u00efve "));
        wordBox().setText(QStringLiteral("na\u00efves"));
        pushButton("cmdChange").click();
        waitForPass();
        EXPECT_EQ(status(), "Done Searching");
        EXPECT_EQ(document(), c.after);
    }
}

// The list grows the dialog to the right: above the frame it covers nothing of it.
TEST_F(SpellChecker, OffersTheClosestWordsInAListBesideTheDesignedControls) {
    startWith("THE\r\nTHEN\r\nTOE\r\nCAT\r\n");
    typeDocument("Teh cat\r\n");
    const QRect screen = frame().screen()->geometry();
    frame().move(screen.left() + 200, screen.top() + 300);
    settle();
    chooseSpellCheck();
    settle();
    EXPECT_FALSE(suggestionRow().isVisible());
    // geometry() is relative to the dialog, so moving the dialog as a whole does not count as a
    // control having moved.
    const auto designedPlaces = [this] {
        QList<QRect> places;
        for (const char* name :
             {"Text1", "cmdAdd", "cmdChange", "cmdIgnore", "cmdStart", "cmdExit"})
            places << child<QWidget>(&checker(), name).geometry();
        return places;
    };
    const QList<QRect> designed = designedPlaces();
    pushButton("cmdStart").click();
    waitForPass();
    ASSERT_EQ(wordBox().text(), "Teh ");
    EXPECT_TRUE(suggestionRow().isVisible());
    // The list holds capitals, but the offers take the case of "Teh" and carry its trailing space.
    // CAT is not offered.
    EXPECT_EQ(offered(), (QStringList{"The ", "Then ", "Toe "}));
    // The dialog has grown by the list, and no designed control has moved.
    EXPECT_EQ(checker().height(), twips(1290));
    EXPECT_GT(checker().width(), suggestionRow().geometry().right());
    for (const QRect& place : designed)
        EXPECT_GT(suggestionRow().geometry().left(), place.right());
    EXPECT_EQ(designedPlaces(), designed);
    EXPECT_FALSE(checker().frameGeometry().intersects(frame().frameGeometry()));

    // A single click only fills the word box; the document stays as it is until Change is pressed.
    chooseOffered(1);
    EXPECT_EQ(wordBox().text(), "Then ");
    EXPECT_EQ(document(), "Teh cat\r\n");
    pushButton("cmdChange").click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    // The suggestion's own space and the one added by Change make two. With no word waiting any
    // more, the list goes away and the dialog shrinks back to its designed size.
    EXPECT_EQ(document(), "Then  cat\r\n");
    EXPECT_FALSE(suggestionRow().isVisible());
    EXPECT_EQ(checker().size(), QSize(twips(6135), twips(1290)));
}

TEST_F(SpellChecker, ADoubleClickOnASuggestionChangesTheWordAtOnce) {
    startWith("THE\r\nTHEN\r\nCAT\r\n");
    typeDocument("Teh cat\r\n");
    chooseSpellCheck();
    pushButton("cmdStart").click();
    waitForPass();
    ASSERT_EQ(offered(), (QStringList{"The ", "Then "}));
    // Nothing presses cmdChange in this test: the double-click alone both takes the suggestion and
    // replaces the word.
    chooseOffered(0, true);
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(document(), "The  cat\r\n");
}

// Each button, clicked where it shows while a word waits with suggestions, does its own work.
TEST_F(SpellChecker, EveryButtonTakesTheClickAtItsPlaceWhileAWordWaits) {
    // expectEffect runs after the click and does its own waiting, because Exit and Start leave the
    // word waiting and have no end of the pass to wait for.
    struct Case {
        const char* button;
        std::function<void()> expectEffect;
    };
    const std::vector<Case> cases = {
        {"cmdIgnore",
         [this] {
             waitForPass();
             EXPECT_EQ(status(), "Done Searching");
             EXPECT_EQ(document(), "Teh cat\r\n");
         }},
        {"cmdChange",
         [this] {
             waitForPass();
             EXPECT_EQ(document(), "The  cat\r\n");
         }},
        {"cmdAdd",
         [this] {
             waitForPass();
             // Add takes what the word box holds and not the word in the document. The box was set
             // to "The " by the chosen suggestion, so THE is written a second time.
             EXPECT_EQ(readFileBytes(home.file("ql_spell.dat")), "THE\r\nCAT\r\nTHE\r\n");
         }},
        {"cmdExit",
         [this] {
             EXPECT_FALSE(checker().isVisible());
             EXPECT_EQ(status(), "Not Recognized");
         }},
        // Start is disabled while the pass runs: the click changes nothing.
        {"cmdStart",
         [this] {
             EXPECT_EQ(status(), "Not Recognized");
             EXPECT_EQ(activeText().selText(), "Teh ");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Every case begins with a fresh list and a fresh frame, because the cmdAdd case leaves a
        // longer list on the disk.
        startWith("THE\r\nCAT\r\n");
        typeDocument("Teh cat\r\n");
        chooseSpellCheck();
        settle();
        pushButton("cmdStart").click();
        waitForPass();
        ASSERT_EQ(offered(), QStringList{"The "});
        chooseOffered(0);
        ASSERT_EQ(wordBox().text(), "The ");
        settle();
        QPushButton& target = pushButton(c.button);
        // Makes sure that the button is the topmost widget at its own centre. If the suggestions
        // covered it, the click would go to them.
        EXPECT_EQ(QApplication::widgetAt(centreOf(target)), &target);
        clickAt(centreOf(target));
        c.expectEffect();
        frame_.reset();
    }
}

// A near entry with a NUL byte is not offered, so nothing stands between the user and Ignore.
TEST_F(SpellChecker, AnEntryWithAControlCharacterIsNotOfferedAndIgnoreMovesOn) {
    // The length is given because a C string would end at the NUL. CAT, NUL, X and CRLF are 7
    // bytes, DOG and CRLF are 5, which makes 12.
    startWith(std::string("CAT\0X\r\nDOG\r\n", 12));
    typeDocument("catx dgo\r\n");
    chooseSpellCheck();
    settle();
    pushButton("cmdStart").click();
    for (const char* word : {"catx ", "dgo"}) {
        waitForPass();
        ASSERT_EQ(wordBox().text(), word);
        // Clicks the place on the screen and not the button object, so a popup left open over the
        // dialog would take the click and the next word would never come.
        clickAt(centreOf(pushButton("cmdIgnore")));
    }
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
}

TEST_F(SpellChecker, DownMovesFromTheWordBoxToTheSuggestionsAndEnterTakesOne) {
    startWith("THE\r\nTHEN\r\n");
    typeDocument("teh the\r\n");
    chooseSpellCheck();
    pushButton("cmdStart").click();
    waitForPass();
    // With everything selected, the first typed key replaces the reported word. The offers then
    // follow what is in the box, so they are made for "tea" and in its lower case.
    wordBox().selectAll();
    typeInWordBox("tea");
    EXPECT_EQ(wordBox().text(), "tea");
    EXPECT_EQ(offered(), (QStringList{"the ", "then "}));

    QTest::keyClick(&wordBox(), Qt::Key_Down);
    EXPECT_EQ(suggestionRow().currentRow(), 0);
    // Down has put the current row at 0, which is "the ". Right moves on to "then ", and Return
    // copies that into the word box.
    QTest::keyClick(&suggestionRow(), Qt::Key_Right);
    QTest::keyClick(&suggestionRow(), Qt::Key_Return);
    EXPECT_EQ(wordBox().text(), "then ");
    pushButton("cmdChange").click();
    waitForPass();
    EXPECT_EQ(document(), "then  the\r\n");
}

// The list is in Windows-1252 capitals; what it offers, and what Change writes, is in the word's
// own letter case and the document's own bytes.
TEST_F(SpellChecker, ChosenSuggestionsAreWrittenInTheDocumentsEncoding) {
    startWith("THE\r\nCAF\xc9\r\n");
    // The one entry CAFÉ is offered as "Café " each time. Windows-1252 gets it as the byte E9 and
    // UTF-8 as C3 A9. In the last case the document has another accented letter, which the chosen
    // word replaces.
    const struct {
        TextEncoding encoding;
        const char* before;
        const char* after;
    } cases[] = {
        {TextEncoding::Windows1252, "the Cafe the\r\n", "the Caf\xe9  the\r\n"},
        {TextEncoding::Utf8, "the Cafe the\r\n", "the Caf\xc3\xa9  the\r\n"},
        {TextEncoding::Utf8, "the Caf\xc3\xa8 the\r\n", "the Caf\xc3\xa9  the\r\n"},
    };
    // Opened once for all the cases: the dialog stays up between passes, and each case only gives
    // the document new text and presses Start.
    chooseSpellCheck();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        activeText().setEncoding(c.encoding);
        typeDocument(c.before);
        pushButton("cmdStart").click();
        waitForPass();
        ASSERT_EQ(offered(), QStringList{QStringLiteral("Caf\u00e9 ")});
        chooseOffered(0);
        pushButton("cmdChange").click();
        waitForPass();
        EXPECT_EQ(status(), "Done Searching");
        EXPECT_EQ(document(), c.after);
    }
}

TEST_F(SpellChecker, TextOnlyStopsAtTheTrimmedWordsOfAPageAndChangesOnlyThem) {
    startWith("HELLO\r\nLINK\r\nOR\r\nQUOTED\r\nAND\r\n");
    const QString page =
        QStringLiteral("<P>Helo</P> <A HREF=\"x.htm\">lnk</A> (orr \"quoteed\" andd/or\r\n");
    typeDocument(page.toStdString());
    QAction& textOnly = item(active(), "SpellTextOnlyMenu");
    // Checks the place in the menu as well as the item: it has to come directly after the ordinary
    // spell check.
    const QList<QAction*> tools = active()->findChild<QMenu*>("ToolsMenu")->actions();
    ASSERT_EQ(tools.indexOf(&textOnly), tools.indexOf(&item(active(), "SpellMenu")) + 1);
    EXPECT_EQ(textOnly.text(), "Spell Check Text &Only");
    EXPECT_TRUE(textOnly.isCheckable());
    EXPECT_FALSE(textOnly.isChecked());

    textOnly.trigger();
    EXPECT_TRUE(textOnly.isChecked());
    EXPECT_EQ(services.settings.get("Options", "SpellTextOnly"), "1");
    chooseSpellCheck();
    pushButton("cmdStart").click();
    // The brackets, quotes and slash around a word are not part of it: "(orr" is reported as orr,
    // and andd/or splits into andd and the known or. The address x.htm inside the tag is no stop
    // at all. Changes here add no space, so the rest of the page stays byte for byte.
    const struct {
        const char* reported;
        const char* firstOffered;
        const char* changed;
    } stops[] = {
        {"Helo", "Hello", "Hello"},      {"lnk", "link", "link"}, {"orr", "or", "or"},
        {"quoteed", "quoted", "quoted"}, {"andd", "and", "and"},
    };
    for (const auto& stop : stops) {
        SCOPED_TRACE(stop.reported);
        waitForPass();
        ASSERT_EQ(status(), "Not Recognized");
        EXPECT_EQ(wordBox().text(), stop.reported);
        EXPECT_EQ(activeText().selText(), stop.reported);
        ASSERT_FALSE(offered().isEmpty());
        EXPECT_EQ(offered().front(), stop.firstOffered);
        wordBox().setText(stop.changed);
        pushButton("cmdChange").click();
    }
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(document(), "<P>Hello</P> <A HREF=\"x.htm\">link</A> (or \"quoted\" and/or\r\n");

    // Turned off, the pass checks the page as it stands again.
    textOnly.trigger();
    EXPECT_EQ(services.settings.get("Options", "SpellTextOnly"), "0");
    typeDocument(page.toStdString());
    pushButton("cmdStart").click();
    waitForPass();
    // Without the choice a word runs up to the next space, so the tags on both sides belong to it.
    EXPECT_EQ(wordBox().text(), "<P>Helo</P> ");
}

// The word box shows the word as it reads, references and all; Add adds that, and Change
// replaces the word as written.
TEST_F(SpellChecker, TextOnlyShowsAndAddsAWordWithItsReferencesRead) {
    startWith("THE\r\n");
    item(active(), "SpellTextOnlyMenu").trigger();
    typeDocument("the <img title=\"caf&eacute;s\" alt='teh'>\r\n");
    chooseSpellCheck();
    pushButton("cmdStart").click();
    waitForPass();
    ASSERT_EQ(wordBox().text(), QString::fromUtf8("caf\xC3\xA9s"));
    // The box has the letter that the reference stands for, while the selection covers the
    // reference as written, so that Change would replace all of it.
    EXPECT_EQ(activeText().selText(), "caf&eacute;s");
    pushButton("cmdAdd").click();
    waitForPass();
    // What goes to the list is the word as read, in capitals and in Windows-1252, where É is the
    // byte C9. The document itself keeps its reference, as the last check shows.
    EXPECT_EQ(readFileBytes(home.file("ql_spell.dat")), "THE\r\nCAF\xC9S\r\n");
    ASSERT_EQ(wordBox().text(), "teh");
    wordBox().setText("the");
    pushButton("cmdChange").click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(document(), "the <img title=\"caf&eacute;s\" alt='the'>\r\n");
}

TEST_F(SpellChecker, TheTextOnlyChoiceIsMarkedInEveryWindowAndKeptAcrossARestart) {
    startWith("WORD\r\n");
    frmNotePad* first = active();
    frame().openDocumentWindow("PAGE.HTM", "", "");
    item(active(), "SpellTextOnlyMenu").trigger();
    // The choice was made in the second window, so this shows that windows already open are marked
    // as well; the next lines do the same for a window opened afterwards.
    EXPECT_TRUE(item(first, "SpellTextOnlyMenu").isChecked());
    frame().openDocumentWindow("OTHER.HTM", "", "");
    EXPECT_TRUE(item(active(), "SpellTextOnlyMenu").isChecked());

    frame_.reset();
    startWith("WORD\r\n");
    EXPECT_TRUE(item(active(), "SpellTextOnlyMenu").isChecked());
    // With tags counted as text this would be a stop, as in the page test above. Getting through
    // without one shows that the restored choice is in force and not just ticked.
    typeDocument("<B>word</B>\r\n");
    pushButton("cmdStart").click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
}

TEST_F(SpellChecker, ChangeRefusesACharacterTheDocumentCannotHold) {
    startWith("THE\r\n");
    activeText().setEncoding(TextEncoding::Windows1252);
    typeDocument("the na\xefve\r\n");
    pushButton("cmdStart").click();
    waitForPass();
    // The Greek letter omega has no byte in Windows-1252. The refusal must leave the text alone
    // and the word still waiting, with all its buttons on, so that the user can type something
    // else.
    wordBox().setText(QStringLiteral("\u03c9mega"));
    pushButton("cmdChange").click();
    EXPECT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(document(), "the na\xefve\r\n");
    EXPECT_EQ(status(), "Not Recognized");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdAdd", "cmdChange", "cmdIgnore", "cmdExit"}));
}

TEST_F(SpellChecker, AddKeepsTheWordForLaterPasses) {
    startWith("HERE\r\n");
    typeDocument("qwerty here\r\n");
    pushButton("cmdStart").click();
    waitForPass();
    ASSERT_EQ(wordBox().text(), "qwerty ");
    pushButton("cmdAdd").click();
    // Straight after Add only Exit is on, unlike after Ignore or Change, which leave Ignore on
    // too.
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdExit"}));
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(readFileBytes(home.file("ql_spell.dat")), "HERE\r\nQWERTY\r\n");

    // The text has not changed, so a second pass without a stop proves that the added word is now
    // known.
    pushButton("cmdStart").click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
}

// A word list that cannot be written (here a folder has taken its name) keeps the added words in
// memory and is reported once, with the system's message.
TEST_F(SpellChecker, AddToAWordListThatCannotBeWrittenTellsTheUserOnce) {
    startWith("HERE\r\n");
    // The dictionary is already in memory by now, so only writing to the list is affected.
    std::filesystem::remove(home.file("ql_spell.dat"));
    std::filesystem::create_directory(home.file("ql_spell.dat"));
    typeDocument("qwerty asdf here\r\n");
    pushButton("cmdStart").click();
    // Both Adds fail to reach the disk. The first one brings up the box, the second is silent, and
    // each lets the pass move on to the next word.
    for (const char* word : {"qwerty ", "asdf "}) {
        waitForPass();
        ASSERT_EQ(wordBox().text(), word);
        pushButton("cmdAdd").click();
    }
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "Is a directory");
    EXPECT_EQ(services.messageBox.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(checker().spelling().dictionary().FindInDictionary("QWERTY"));
    EXPECT_TRUE(checker().spelling().dictionary().FindInDictionary("ASDF"));
}

TEST_F(SpellChecker, ExitWhileAWordWaitsKeepsItWaitingUntilShownAgain) {
    startWith("CAT\r\n");
    typeDocument("one two cat\r\n");
    chooseSpellCheck();
    SpellCheck& dialog = checker();
    pushButton("cmdStart").click();
    waitForPass();
    ASSERT_EQ(wordBox().text(), "one ");

    pushButton("cmdExit").click();
    settle();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(status(), "Not Recognized");

    chooseSpellCheck();
    settle();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(wordBox().text(), "one ");
    // Start is on here as well, unlike at an ordinary stop, because Exit has already asked the
    // pass to end.
    EXPECT_EQ(enabledButtons(),
              (QStringList{"cmdAdd", "cmdChange", "cmdIgnore", "cmdStart", "cmdExit"}));

    // The stop request of Exit ends the pass once the word is decided: two is never reported.
    pushButton("cmdIgnore").click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    // The box would hold "two " if the pass had gone on to the next word.
    EXPECT_EQ(wordBox().text(), "one ");
}

// The program's end closes the checker too, shown or hidden by its Exit: a window left loaded
// would keep the process running with nothing on the screen.
TEST_F(SpellChecker, TheProgramsEndClosesIt) {
    struct Case {
        const char* how;
        bool hiddenFirst;
        std::function<void()> end;
    };
    const std::vector<Case> cases = {
        {"frame's Exit", false, [this] { frameItem("mnuFExit").trigger(); }},
        {"frame's Exit, checker hidden", true, [this] { frameItem("mnuFExit").trigger(); }},
        {"document's Exit", false, [this] { item(active(), "mnuFExit").trigger(); }},
        {"frame's close box", false, [this] { frame().close(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        startWith("CAT\r\n");
        chooseSpellCheck();
        settle();
        if (c.hiddenFirst)
            pushButton("cmdExit").click();
        bool ended = false;
        // The slot writes to a local of this turn of the loop, so the frame that holds the
        // connection is destroyed before the turn ends.
        QObject::connect(&frame(), &frmMDI::ended, [&ended] { ended = true; });
        c.end();
        settle();
        EXPECT_TRUE(ended);
        // The frame object still exists after it has reported its end, so it can be asked whether
        // a checker is still loaded in it.
        EXPECT_EQ(ToolWindow::loadedIn<SpellCheck>(frame()), nullptr);
        for (QWidget* window : QApplication::topLevelWidgets())
            EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
        frame_.reset();
    }
}

// The signal of a logout while a word waits for the user's decision.
TEST_F(SpellChecker, ATerminationSignalWhileAWordWaitsEndsTheProgramAndKeepsTheText) {
    startWith("GO\r\n");
    // Set directly and not through typeDocument(), which would mark the text as unchanged; here it
    // has to count as unsaved work.
    activeText().setText("Why go?\r\n");
    chooseSpellCheck();
    pushButton("cmdStart").click();
    waitForPass();
    ASSERT_EQ(status(), "Not Recognized");
    // Has to be in place before the signal is raised, since the default action of SIGTERM would
    // end the test program itself.
    new TerminationHandler(frame());
    bool ended = false;
    QObject::connect(&frame(), &frmMDI::ended, [&ended] { ended = true; });
    ::raise(SIGTERM);
    waitUntil([&ended] { return ended; });
    EXPECT_EQ(ToolWindow::loadedIn<SpellCheck>(frame()), nullptr);

    // The answer is laid ready before start(), because the box comes up during it. After Yes the
    // untitled window is back with its text.
    services.messageBox.answers = {MessageAnswer::Yes};
    start();
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
    EXPECT_EQ(activeText().text(), "Why go?\r\n");
}

TEST_F(SpellChecker, StartWithoutADocumentWindowEndsAtOnce) {
    startWith("CAT\r\n");
    closeWindow(active());
    ASSERT_EQ(frame().activeTextControl(), nullptr);
    pushButton("cmdStart").click();
    // Checked without a wait: with no text to search, the click itself brings the pass to its end
    // and turns Start on again.
    EXPECT_EQ(status(), "Done Searching");
    EXPECT_EQ(enabledButtons(), (QStringList{"cmdStart", "cmdExit"}));
}

TEST_F(SpellChecker, SurvivesTheWindowClosingUnderAWaitingWord) {
    startWith("CAT\r\n");
    typeDocument("dgo cat\r\n");
    pushButton("cmdStart").click();
    waitForPass();
    ASSERT_EQ(status(), "Not Recognized");
    closeWindow(active());
    // The waiting word belonged to a window that is now gone. Change must find that out and end
    // the pass instead of writing to it.
    pushButton("cmdChange").click();
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
}

TEST_F(SpellChecker, LetsOtherEventsRunDuringALongPass) {
    startWith("WORD\r\n");
    std::string text;
    // Each line is 16 bytes, so the loop stops at 250,000 lines with 750,000 known words: a long
    // search without a single stop.
    while (text.size() < 4000000)
        text += "word word word\r\n";
    typeDocument(text);
    pushButton("cmdStart").click();
    bool otherEventRan = false;
    // Queued after Start was clicked. That it runs while the label still says "Searching Document"
    // shows that the pass gives way to the event loop before it has finished.
    QTimer::singleShot(0, [&otherEventRan] { otherEventRan = true; });
    waitUntil([&otherEventRan] { return otherEventRan; });
    EXPECT_EQ(status(), "Searching Document");
    EXPECT_FALSE(pushButton("cmdStart").isEnabled());
    waitForPass();
    EXPECT_EQ(status(), "Done Searching");
    // A finished pass leaves the cursor at the end of the text.
    EXPECT_EQ(activeText().selStart(), activeText().textLength());
}

} // namespace
} // namespace quillet::testing
