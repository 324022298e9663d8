/*
 * These tests run the page check from the menu or by typing and follow its result to the three
 * places it shows: the message list, the squiggles in the text and the dots in the margin. A check
 * runs in a worker while the event loop goes on, and its marks may be made in slices after the
 * result has arrived, so the tests wait for each stage before they look. The fixture gathers that
 * waiting and the reading of list and editor. Later tests change the text, ignore a kind, or close
 * the window at awkward moments, and the last ones use very large pages.
 */
#include "edit/Replace.h"
#include "html/FiveFaultsPage.h"
#include "html/forms/PageCheckMarks.h"
#include "html/forms/PageCheckWindow.h"
#include "html/forms/PageCheckWorker.h"
#include "html/forms/PageChecker.h"
#include "html/forms/PageMessageModel.h"
#include "support/FormFixture.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>

namespace quillet::testing {
namespace {

class PageCheckList : public FormTest {
protected:
    // Runs before the base class takes the frame down, so no check is still at work, and no result
    // still under way, when the windows go.
    ~PageCheckList() override { waitForChecks(); }

    // Saves the bytes as a file in the test's home and loads it, so the encoding is found as for a
    // user's file. The returned window is the active one, which the load has made current.
    frmNotePad* open(const char* name, const std::string& bytes) {
        writeFileBytes(home.file(name), bytes);
        frame().LoadFileIntoDocument(home.file(name));
        return active();
    }
    // Null until a check from the menu has opened the window. The helpers below that reach for its
    // controls need it open.
    PageCheckWindow* dialog() { return ToolWindow::loadedIn<PageCheckWindow>(frame()); }
    template <class Control> Control& control(const char* name) {
        return child<Control>(dialog(), name);
    }
    QTreeView& list() { return control<QTreeView>("lstMessages"); }
    // Null while the window has no checker, as before its first check and again once it has been
    // closed.
    static PageChecker* checkerOf(frmNotePad* window) { return window->extension<PageChecker>(); }
    // The editor's numbers of the window's squiggles and margin dots.
    static int errorSquiggle(frmNotePad* window) {
        return checkerOf(window)->marks().indicator(PageMessageLevel::Error);
    }
    static int warningSquiggle(frmNotePad* window) {
        return checkerOf(window)->marks().indicator(PageMessageLevel::Warning);
    }
    static int errorDot(frmNotePad* window) {
        return checkerOf(window)->marks().marker(PageMessageLevel::Error);
    }
    static int warningDot(frmNotePad* window) {
        return checkerOf(window)->marks().marker(PageMessageLevel::Warning);
    }
    // Waits for the check that an edit taking out the text of spots starts, and its result.
    static void waitForTheCheckAgain(frmNotePad* window) {
        // The edit has thrown the old result away, so hasResult() turns true again with the new
        // one. Waiting just for running checks could return before the new check has started.
        EXPECT_TRUE(QTest::qWaitFor([&] { return checkerOf(window)->hasResult(); }, 120'000));
        waitForChecks();
    }
    // Lets every started check finish and its result arrive.
    static void waitForChecks() {
        // The count takes in the checks of all windows. Once it is zero, settle() lets the queued
        // results be delivered, which is why it comes second.
        EXPECT_TRUE(QTest::qWaitFor([] { return runningPageChecks() == 0; }, 120'000));
        settle();
    }
    void checkPage(frmNotePad* window) {
        item(window, "CheckPageMenu").trigger();
        waitForChecks();
    }
    QString cell(int row, int column) {
        return list().model()->index(row, column).data().toString();
    }
    // The row of the first shown message of the kind, or -1.
    int rowOf(frmNotePad* window, const std::string& key) {
        // A row is not an index into the messages, since the list sorts errors first and leaves
        // out ignored kinds; messageIndex() leads from one to the other.
        const auto& messages = checkerOf(window)->marks().messages();
        auto* model = static_cast<PageMessageModel*>(list().model());
        for (int row = 0; row < model->rowCount(); ++row)
            if (messages[model->messageIndex(row)].key == key)
                return row;
        return -1;
    }
    // Sends the signal the view gives for a double click or Enter, without needing a real mouse or
    // key.
    void activate(int row) { emit list().activated(list().model()->index(row, 0)); }
    // The editor gives 0 where the indicator does not cover the position, so callers compare with
    // 0.
    static long indicatorAt(frmNotePad* window, int indicator, long position) {
        return Text1(window).SendScintilla(ScintillaEditor::SCI_INDICATORVALUEAT, indicator,
                                           position);
    }
    // The runs of the indicator on the line.
    static int squigglesOnLine(frmNotePad* window, int indicator, long line) {
        ScintillaEditor& editor = Text1(window);
        long at = editor.SendScintilla(ScintillaEditor::SCI_POSITIONFROMLINE,
                                       static_cast<unsigned long>(line - 1));
        const long end = editor.SendScintilla(ScintillaEditor::SCI_GETLINEENDPOSITION,
                                              static_cast<unsigned long>(line - 1));
        int runs = 0;
        // SCI_INDICATOREND gives the end of the run at the position, whether filled or empty, so
        // the loop leaps from run to run. With marks on bytes 2 to 3 and on byte 6 of a seven-byte
        // line it stops at 0, 2, 4 and 6, and counts two.
        while (at < end) {
            if (editor.SendScintilla(ScintillaEditor::SCI_INDICATORVALUEAT, indicator, at))
                ++runs;
            at = editor.SendScintilla(ScintillaEditor::SCI_INDICATOREND, indicator, at);
        }
        return runs;
    }
    // How many of the marker the line holds; takes them away to count them.
    static int takeMarkers(frmNotePad* window, int marker, long line) {
        int count = 0;
        // The line's marker mask has one bit for each marker number and cannot tell one dot from
        // many. Each delete takes away a single copy, so the number of deletes is the number of
        // dots.
        while (markerOnLine(window, marker, line)) {
            Text1(window).SendScintilla(ScintillaEditor::SCI_MARKERDELETE,
                                        static_cast<unsigned long>(line - 1), marker);
            ++count;
        }
        return count;
    }
    // Each row shows the line and column of its spot as the caret there has them.
    void expectRowsAtTheirSpots(frmNotePad* window, int step = 1) {
        auto* model = static_cast<PageMessageModel*>(list().model());
        for (int row = 0; row < model->rowCount(); row += step) {
            SCOPED_TRACE(row);
            window->textControl().setSelStart(
                checkerOf(window)->marks().position(model->messageIndex(row)));
            ASSERT_EQ(cell(row, PageMessageModel::LineColumn),
                      QString::number(window->caretPlace().line));
            ASSERT_EQ(cell(row, PageMessageModel::ColumnColumn),
                      QString::number(window->caretPlace().column));
        }
    }
    static bool markerOnLine(frmNotePad* window, int marker, long line) {
        // Scintilla counts lines from 0 and the tests from 1, hence the subtraction here and in
        // the helpers above.
        const long markers = Text1(window).SendScintilla(ScintillaEditor::SCI_MARKERGET,
                                                         static_cast<unsigned long>(line - 1));
        return markers & (1 << marker);
    }
};

TEST_F(PageCheckList, ListsTheFaultsAndEachRowLeadsToItsSpot) {
    start();
    // The same page is checked in both encodings against the same columns, so a letter of two
    // bytes in UTF-8 must count as one column.
    for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
        SCOPED_TRACE(encodingName(encoding));
        const std::string page = *convertText(kFiveFaultsPage, TextEncoding::Utf8, encoding);
        frmNotePad* window = open("five.htm", page);
        ASSERT_EQ(window->encoding(), encoding);
        checkPage(window);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(control<QLabel>("lblRules").text(),
                  "Rules: HTML 4.01 Transitional, as the page's doctype says");
        // All the faults of this page are warnings, which is why the loop below looks for the
        // warning's squiggle and dot.
        EXPECT_TRUE(control<QLabel>("lblSummary").text().startsWith("0 errors, "));
        for (const ExpectedFault& fault : kFiveFaults) {
            SCOPED_TRACE(fault.key);
            const int row = rowOf(window, fault.key);
            // A row of -1 means the fault is not listed, and the cells below would then be read
            // from no row.
            ASSERT_GE(row, 0);
            EXPECT_EQ(cell(row, PageMessageModel::LineColumn), QString::number(fault.line));
            EXPECT_EQ(cell(row, PageMessageModel::ColumnColumn), QString::number(fault.column));
            EXPECT_EQ(cell(row, PageMessageModel::LevelColumn),
                      QString::fromStdString(fault.level));
            activate(row);
            EXPECT_EQ(active(), window);
            const TextControl& text = window->textControl();
            EXPECT_EQ(window->caretPlace().line, fault.line);
            EXPECT_EQ(window->caretPlace().column, fault.column);
            // Compares the text at the caret with how the fault begins, which catches a position
            // that is off even when line and column look right.
            EXPECT_EQ(text.textRange(text.selStart(), static_cast<long>(fault.startsWith.size())),
                      fault.startsWith);
            EXPECT_EQ(text.selLength(), 0);
            EXPECT_NE(indicatorAt(window, warningSquiggle(window), text.selStart()), 0);
            EXPECT_TRUE(markerOnLine(window, warningDot(window), fault.line));
        }
    }
}

TEST_F(PageCheckList, CheckPageIsOfferedInHtmlWindowsOnly) {
    start();
    frmNotePad* text = open("notes.txt", "<P>x");
    // Brings the item's enabled state up to date for this window before it is read.
    text->refreshCommands();
    EXPECT_FALSE(item(text, "CheckPageMenu").isEnabled());
    frmNotePad* page = open("page.htm", "<P>x");
    page->refreshCommands();
    QAction& check = item(page, "CheckPageMenu");
    EXPECT_TRUE(check.isEnabled());
    EXPECT_EQ(check.shortcut(), QKeySequence(Qt::Key_F7));
    const QList<QAction*> tools = child<QMenu>(page, "ToolsMenu").actions();
    const auto at = tools.indexOf(&check);
    // Also keeps the look at the item before it inside the list.
    ASSERT_GT(at, 0);
    EXPECT_TRUE(tools[at - 1]->isSeparator());
    EXPECT_LT(tools.indexOf(&item(page, "SystemEditMenu")), at);
}

TEST_F(PageCheckList, ErrorsAreListedFirstAndMarkedAsErrors) {
    start();
    const std::string page = "<HTML><HEAD><TITLE>t</TITLE></HEAD><BODY>\r\n"
                             "<P>a&nbsp b</P>\r\n"
                             "<P><SPELL>x</SPELL></P>\r\n"
                             "</BODY></HTML>\r\n";
    frmNotePad* window = open("errors.htm", page);
    checkPage(window);
    ASSERT_GT(list().model()->rowCount(), 1);
    EXPECT_EQ(cell(0, PageMessageModel::LevelColumn), "Error");
    EXPECT_EQ(cell(0, PageMessageModel::LineColumn), "3");
    EXPECT_EQ(cell(1, PageMessageModel::LevelColumn), "Warning");
    EXPECT_TRUE(control<QLabel>("lblSummary").text().startsWith("1 error, "));
    const long spell = static_cast<long>(page.find("<SPELL>"));
    EXPECT_NE(indicatorAt(window, errorSquiggle(window), spell), 0);
    EXPECT_TRUE(markerOnLine(window, errorDot(window), 3));
    // Warnings on the same line leave the error's dot uncovered.
    EXPECT_FALSE(markerOnLine(window, warningDot(window), 3));
    EXPECT_FALSE(markerOnLine(window, errorDot(window), 2));
    EXPECT_TRUE(markerOnLine(window, warningDot(window), 2));

    // Resting the mouse on the spot tells its messages.
    emit Text1(window).SCN_DWELLSTART(static_cast<int>(spell) + 2, 10, 10);
    EXPECT_TRUE(QToolTip::text().contains("Error: <spell> is not recognized!"))
        << QToolTip::text().toStdString();
    emit Text1(window).SCN_DWELLEND(0, 10, 10);
    // The tip closes after a short delay of its own, so the test waits for it to go.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5'000));
    // This tag has no message, so resting on it must not bring a tip back.
    emit Text1(window).SCN_DWELLSTART(static_cast<int>(page.find("</BODY>")), 10, 10);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(PageCheckList, TheSpotsFollowTheTextUntilTheNextCheck) {
    start();
    frmNotePad* window = open("five.htm", kFiveFaultsPage);
    checkPage(window);
    TextControl& text = window->textControl();
    text.setSelStart(0);
    // The line end moves each spot below it down by one. The four letters put in further on move a
    // spot behind them on the same line four columns to the right. No new check is made here.
    text.setSelText("<!-- a new first line -->\r\n");
    text.setSelStart(static_cast<long>(text.text().find("Fish")));
    text.setSelText("Hot ");
    settle();
    const int row = rowOf(window, "MISSING_SEMICOLON");
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, PageMessageModel::LineColumn), "12");
    EXPECT_EQ(cell(row, PageMessageModel::ColumnColumn), "12");
    activate(row);
    EXPECT_EQ(text.textRange(text.selStart(), 5), "&nbsp");
    // The squiggle has moved along with the text and still lies under the spot the list leads to.
    EXPECT_NE(indicatorAt(window, warningSquiggle(window), text.selStart()), 0);
}

TEST_F(PageCheckList, TheMarksKeepToTheirSpotsThroughReplaceAllAndItsUndo) {
    start();
    frmNotePad* window = open("five.htm", kFiveFaultsPage);
    checkPage(window);
    TextControl& text = window->textControl();
    // An ASSERT inside this lambda leaves the lambda alone, so the test goes on after a failure
    // here.
    const auto expectFaultsOnTheirSpots = [&] {
        for (const ExpectedFault& fault : kFiveFaults) {
            SCOPED_TRACE(fault.key);
            const int row = rowOf(window, fault.key);
            ASSERT_GE(row, 0);
            EXPECT_EQ(cell(row, PageMessageModel::LineColumn), QString::number(fault.line));
            EXPECT_EQ(cell(row, PageMessageModel::ColumnColumn), QString::number(fault.column));
            activate(row);
            EXPECT_EQ(text.textRange(text.selStart(), static_cast<long>(fault.startsWith.size())),
                      fault.startsWith);
            EXPECT_NE(indicatorAt(window, warningSquiggle(window), text.selStart()), 0);
            EXPECT_TRUE(markerOnLine(window, warningDot(window), fault.line));
        }
        EXPECT_FALSE(markerOnLine(window, warningDot(window), 1));
    };
    // One edit from the first "<P>" of line 9 to the last "</P>" of line 12.
    SearchOptions paragraphs;
    // Matches the end of opening and closing paragraph tags. The replacement has the same length,
    // so the expected lines and columns hold before and after it.
    paragraphs.text = "P>";
    paragraphs.matchCase = true;
    ASSERT_EQ(ReplaceAll(paragraphs, "p>", text, services.messageBox), 8);
    // The places of the old spots are gone with their text: none is listed on line 9 meanwhile.
    EXPECT_EQ(list().model()->rowCount(), 0);
    waitForTheCheckAgain(window);
    expectFaultsOnTheirSpots();
    // One undo takes back all eight replacements. It replaces the marked text once more, so the
    // spots are lost again and need another check.
    text.undo();
    ASSERT_EQ(text.text(), kFiveFaultsPage);
    waitForTheCheckAgain(window);
    expectFaultsOnTheirSpots();
}

TEST_F(PageCheckList, ColumnsOnTheFirstLineLeaveOutAByteOrderMark) {
    start();
    // In bytes, the mark takes 0 to 2, the P tag 3 to 5, the accented letter 6 and 7, and the B
    // tag starts at 8. In columns the mark counts nothing and the letter one, so the B tag is at
    // column 5.
    frmNotePad* window = open("bom.htm", "\xEF\xBB\xBF<P>\xC3\xA9<B>x</I></B>\r\n<P>y</B>");
    TextControl& text = window->textControl();
    ASSERT_TRUE(text.text().starts_with("\xEF\xBB\xBF<P>"));
    checkPage(window);
    const int row = rowOf(window, "NON_MATCHING_ENDTAG");
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, PageMessageModel::LineColumn), "1");
    EXPECT_EQ(cell(row, PageMessageModel::ColumnColumn), "5");
    // Byte 6 is just behind the P tag. Two letters put in there push the B tag from column 5 to 7.
    text.setSelStart(6);
    text.setSelText("ab");
    EXPECT_EQ(cell(row, PageMessageModel::ColumnColumn), "7");
    text.setSelStart(6);
    // The line end goes in at the same place, so the new second line starts with the two letters
    // and the accented one, and the B tag follows at column 4.
    text.setSelText("\r\n");
    EXPECT_EQ(cell(row, PageMessageModel::LineColumn), "2");
    EXPECT_EQ(cell(row, PageMessageModel::ColumnColumn), "4");
}

TEST_F(PageCheckList, ALineOfThousandsOfMessagesIsMarkedInSlicesWithOneDot) {
    start();
    std::string page = "<!DOCTYPE html><html><head><title>t</title></head><body><p>";
    for (int image = 0; image < 3000; ++image)
        page += "\xC3\xA9 <img src=\"a.png\"> ";
    page += "</p></body></html>";
    frmNotePad* window = open("images.htm", page);
    // Set when the result arrives, to tell whether marking was still going on at that moment.
    bool markingWhenShown = false;
    PageChecker& checker = *checkerOf(window);
    QObject::connect(&checker, &PageChecker::checked, &checker,
                     [&] { markingWhenShown = checker.marks().marking(); });
    checkPage(window);
    ASSERT_TRUE(checker.hasResult());
    // The window answered before every mark was made, and made them all since.
    EXPECT_TRUE(markingWhenShown);
    // The squiggles may be counted once the last slice is done; before that the number would
    // depend on timing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !checker.marks().marking(); }, 10'000));
    EXPECT_GE(list().model()->rowCount(), 3000);
    // The number of squiggles on a line has a ceiling, while the list above holds all 3000
    // messages. The last image is therefore listed but not underlined.
    EXPECT_EQ(squigglesOnLine(window, warningSquiggle(window), 1),
              PageCheckMarks::kMostSquigglesPerLine);
    const long last = static_cast<long>(page.rfind("<img"));
    EXPECT_EQ(indicatorAt(window, warningSquiggle(window), last), 0);
    // The places follow an edit in the middle of the line, and a line end put in.
    TextControl& text = window->textControl();
    text.setSelStart(static_cast<long>(page.size() / 2));
    // Three characters in five bytes, so a column worked out from byte distances would be wrong
    // for the spots behind it.
    text.setSelText("\xC3\xA9\xC3\xA9 ");
    text.setSelStart(static_cast<long>(page.size() / 3));
    text.setSelText(" \r\n");
    expectRowsAtTheirSpots(window, 37);
    // Thousands of warnings on one line share a single dot. Counting takes the dots away, so this
    // comes last.
    EXPECT_EQ(takeMarkers(window, warningDot(window), 1), 1);
    EXPECT_EQ(takeMarkers(window, errorDot(window), 1), 0);
}

TEST_F(PageCheckList, AnIgnoredKindLeavesTheListAndTheTextUntilBroughtBack) {
    start();
    frmNotePad* window = open("five.htm", kFiveFaultsPage);
    checkPage(window);
    const int rows = list().model()->rowCount();
    const long nbsp = static_cast<long>(kFiveFaultsPage.find("&nbsp"));
    EXPECT_FALSE(control<QPushButton>("cmdBringBack").isEnabled());
    // The ignore button acts on the kind of the current row, so a row has to be chosen before the
    // click.
    list().setCurrentIndex(list().model()->index(rowOf(window, "MISSING_SEMICOLON"), 0));
    control<QPushButton>("cmdIgnore").click();
    EXPECT_EQ(rowOf(window, "MISSING_SEMICOLON"), -1);
    // One row fewer, since the page has a single message of this kind. Other kinds stay listed.
    EXPECT_EQ(list().model()->rowCount(), rows - 1);
    EXPECT_EQ(services.settings.get("PageCheck", "IgnoredKinds"), "MISSING_SEMICOLON");
    // The squiggle goes at once, without a new check.
    EXPECT_EQ(indicatorAt(window, warningSquiggle(window), nbsp), 0);
    EXPECT_TRUE(control<QLabel>("lblSummary").text().endsWith("(1 message of ignored kinds)"));

    // Kept: the next check leaves the kind out too.
    window->textControl().setSelText(" ");
    checkPage(window);
    EXPECT_EQ(rowOf(window, "MISSING_SEMICOLON"), -1);

    control<QPushButton>("cmdBringBack").click();
    EXPECT_GE(rowOf(window, "MISSING_SEMICOLON"), 0);
    EXPECT_EQ(services.settings.get("PageCheck", "IgnoredKinds"), "");
    // Found one byte further on, because of the space put in above. The message comes back from
    // the last result, without another check.
    EXPECT_NE(indicatorAt(window, warningSquiggle(window), nbsp + 1), 0);
}

TEST_F(PageCheckList, CheckingWhileTypingMarksThePageAMomentAfterTheLastEdit) {
    start();
    frmNotePad* window = open("five.htm", kFiveFaultsPage);
    QAction& option = item(window, "mnuOCheckWhileTyping");
    window->refreshCommands();
    EXPECT_FALSE(option.isChecked());
    window->textControl().setSelText(" ");
    // Gives a check that should not happen the time to run and be noticed. A window that was never
    // checked may have no checker at all, which the next line allows for.
    QTest::qWait(1500);
    EXPECT_TRUE(checkerOf(window) == nullptr || !checkerOf(window)->hasResult());

    option.trigger();
    EXPECT_EQ(services.settings.get("Options", "CheckPagesWhileTyping"), "1");
    // Switching the option on is followed by an edit, as it is the edit that starts the wait for a
    // check.
    window->textControl().setSelText(" ");
    ASSERT_NE(checkerOf(window), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return checkerOf(window)->hasResult(); }, 10'000));
    // Looked up in the present text, since the spaces typed above have moved it.
    const long nbsp = static_cast<long>(window->textControl().text().find("&nbsp"));
    EXPECT_NE(indicatorAt(window, warningSquiggle(window), nbsp), 0);
    // A check while typing marks the text but does not open the message window.
    EXPECT_EQ(dialog(), nullptr);

    // A window opened later is checked too.
    frmNotePad* later = open("later.htm", "<P>a&nbsp b");
    // The option holds for windows opened after it was switched on, and they too are checked after
    // an edit.
    later->textControl().setSelText(" ");
    EXPECT_TRUE(QTest::qWaitFor([&] { return checkerOf(later)->hasResult(); }, 10'000));
}

TEST_F(PageCheckList, AResultForATextThatChangedMeanwhileIsNotShown) {
    start();
    frmNotePad* window = open("five.htm", kFiveFaultsPage);
    // Not waited for: the edit below must come while the check of the old text is still running.
    item(window, "CheckPageMenu").trigger();
    TextControl& text = window->textControl();
    text.setSelStart(text.textLength());
    text.setSelText("<P><SPELL>x</SPELL></P>\r\n");
    waitForChecks();
    // The first result no longer fits the text and is dropped, so a result here comes from a check
    // of the changed text. The added element in the list confirms it.
    ASSERT_TRUE(checkerOf(window)->hasResult());
    const int row = rowOf(window, "UNKNOWN_ELEMENT");
    ASSERT_GE(row, 0);
    activate(row);
    EXPECT_EQ(text.textRange(text.selStart(), 7), "<SPELL>");
}

TEST_F(PageCheckList, ACheckStartedTwiceRunsOnceAtATime) {
    start();
    frmNotePad* window = open("five.htm", kFiveFaultsPage);
    item(window, "CheckPageMenu").trigger();
    item(window, "CheckPageMenu").trigger();
    // Read before the event loop gets a turn, so the first check still counts. The second trigger
    // must not have put another beside it.
    EXPECT_EQ(runningPageChecks(), 1);
    waitForChecks();
    EXPECT_GE(rowOf(window, "MISSING_SEMICOLON"), 0);
    // The repeated request must not leave the summary waiting for a result that has already come.
    EXPECT_FALSE(control<QLabel>("lblSummary").text().startsWith("Checking"));
}

TEST_F(PageCheckList, AWindowClosedWhileItsCheckRunsLeavesTheListEmpty) {
    start();
    std::string page;
    // The page is large so that the check is still under way when the window is closed.
    while (page.size() < 300'000)
        page += "<P>The quick &nbsp brown <IMG SRC=\"fox.png\"> jumps.</P>\r\n";
    frmNotePad* window = open("big.htm", page);
    item(window, "CheckPageMenu").trigger();
    // Shown as soon as the check is started, before any result.
    EXPECT_EQ(control<QLabel>("lblSummary").text(), "Checking...");
    closeWindow(window);
    // The check itself is not cut short for the test; its result comes in with no window left to
    // take it.
    waitForChecks();
    EXPECT_EQ(list().model()->rowCount(), 0);
    EXPECT_EQ(control<QLabel>("lblDocument").text(), "The checked window is closed.");
}

// The window is kept after its close, as a deferred deletion would keep it for a while: neither
// the check's result nor the marking still to do may reach it.
TEST_F(PageCheckList, AClosedWindowGetsNoResultAndNoMoreMarks) {
    start();
    std::string page = "<!DOCTYPE html><html><head><title>t</title></head><body>\r\n";
    for (int line = 0; line < 16'000; ++line)
        page += "<p><img src=\"a.png\"></p>\r\n";
    page += "</body></html>";
    frmNotePad* running = open("running.htm", page);
    frmNotePad* marking = open("marking.htm", page);
    // Without this attribute closing just hides the subwindow, so the editor can still be asked
    // about its marks afterwards.
    for (frmNotePad* window : {running, marking})
        qobject_cast<QMdiSubWindow*>(window->parentWidget())
            ->setAttribute(Qt::WA_DeleteOnClose, false);
    // Taken while the window is open: its checker is gone after the close, and the numbers could
    // no longer be asked for.
    const int squiggle = warningSquiggle(marking);
    const int dot = warningDot(marking);
    // The page has a head line, 16,000 image lines and a final line with no line end, 16,002 in
    // all. One less is 16,001, the last line with an image when counting from 1.
    const long lastLine = Text1(marking).SendScintilla(ScintillaEditor::SCI_GETLINECOUNT) - 1;
    const long lastImage = static_cast<long>(page.rfind("<img"));
    PageChecker& checker = *checkerOf(marking);
    bool markingWhenShown = false;
    QObject::connect(&checker, &PageChecker::checked, &checker, [&] {
        markingWhenShown = checker.marks().marking();
        // As the user does, from the event loop: the marks' next slices are due by then.
        QTimer::singleShot(0, marking, &frmNotePad::closeWindow);
    });
    item(marking, "CheckPageMenu").trigger();
    waitForChecks();
    settle();
    // The rest proves nothing unless the close came in the middle of the marking.
    ASSERT_TRUE(markingWhenShown);
    ASSERT_EQ(checkerOf(marking), nullptr);
    // The last image would be marked in one of the final slices, so a mark here means that slices
    // went on after the close.
    EXPECT_EQ(indicatorAt(marking, squiggle, lastImage), 0);
    EXPECT_FALSE(markerOnLine(marking, dot, lastLine));

    // The second half closes this window earlier, while its check is still in the worker and no
    // mark has been made.
    const int runningSquiggle = warningSquiggle(running);
    const int runningDot = warningDot(running);
    item(running, "CheckPageMenu").trigger();
    ASSERT_EQ(runningPageChecks(), 1);
    running->closeWindow();
    waitForChecks();
    for (long line = 1; line <= lastLine; line += 1000)
        EXPECT_FALSE(markerOnLine(running, runningDot, line)) << line;
    const long firstImage = static_cast<long>(page.find("<img"));
    EXPECT_EQ(indicatorAt(running, runningSquiggle, firstImage), 0);
    EXPECT_EQ(indicatorAt(running, runningSquiggle, lastImage), 0);
    EXPECT_EQ(control<QLabel>("lblDocument").text(), "The checked window is closed.");
    EXPECT_EQ(list().model()->rowCount(), 0);
}

TEST_F(PageCheckList, APageNested100000DeepIsCheckedInTheWorker) {
    start();
    std::string page = "<HTML><BODY>";
    // The elements are never closed, so the tree is 100,000 levels deep, and work that calls
    // itself once for each level would need as many stack frames.
    for (int level = 0; level < 100'000; ++level)
        page += "<SPAN>";
    const std::string line = "The quick brown fox jumps over the lazy dog, again and again.\r\n";
    // Plain text fills the page up to three million bytes, so the length is tested together with
    // the depth.
    while (page.size() < 3'000'000)
        page += line;
    frmNotePad* window = open("deep.htm", page);
    checkPage(window);
    ASSERT_TRUE(checkerOf(window)->hasResult());
    const auto& messages = checkerOf(window)->marks().messages();
    EXPECT_FALSE(messages.empty());
    const long lines = Text1(window).SendScintilla(ScintillaEditor::SCI_GETLINECOUNT);
    // A line beyond the end of the text would have no place in the editor to mark or lead to.
    for (const PageMessage& message : messages)
        ASSERT_LE(message.line, lines);
}

} // namespace
} // namespace quillet::testing
