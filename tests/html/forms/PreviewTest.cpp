/*
 * Tests previewing a page in a web browser: the command first saves the page, then hands the
 * file's path to the browser. A page without a path goes through Save As, and a cancelled or
 * failed save ends the command before the browser is reached. The services record the requests,
 * messages and shown paths and supply the answers.
 */
#include "shell/Captions.h"
#include "support/FormFixture.h"

#include <QTest>

namespace quillet::testing {
namespace {

using Preview = FormTest;

TEST_F(Preview, SavesASavedPageThenShowsItsFile) {
    start();
    const std::string path = home.file("index.htm");
    writeFileBytes(path, "<P>old</P>");
    frame().LoadFileIntoDocument(path);
    activeText().setText("<P>new</P>");
    item(active(), "mnuFPreview").trigger();
    EXPECT_TRUE(services.dialog.saveRequests.empty());
    // Saving ends the last line, so the file has a line break that the text was not given.
    EXPECT_EQ(readFileBytes(path), "<P>new</P>\r\n");
    EXPECT_FALSE(active()->isChanged());
    EXPECT_EQ(services.browser.shown, std::vector<std::string>{path});
}

TEST_F(Preview, AskForAPathForANewPageAndDoesNothingWhenCancelled) {
    start();
    frame().openDocumentWindow("Untitled.HTML", "", "<HTML></HTML>");
    frmNotePad* page = active();
    item(page, "mnuFPreview").trigger(); // Save As cancelled
    EXPECT_EQ(services.dialog.saveRequests.size(), 1u);
    EXPECT_TRUE(services.browser.shown.empty());
    EXPECT_TRUE(services.messageBox.shown.empty());

    const std::string path = home.file("page.html");
    services.dialog.saveAnswers = {path};
    item(page, "HTMLPreview").trigger();
    EXPECT_EQ(readFileBytes(path), "<HTML></HTML>\r\n");
    EXPECT_EQ(page->caption(), captionForPath(path));
    EXPECT_EQ(services.browser.shown, std::vector<std::string>{path});
}

TEST_F(Preview, AFailedWriteShowsNothingAndABrowserThatWontStartIsReported) {
    start();
    // The folder does not exist, so a path is chosen but writing to it fails.
    services.dialog.saveAnswers = {home.file("missing/index.htm")};
    frame().openDocumentWindow("Untitled.HTML", "", "<HTML></HTML>");
    item(active(), "mnuFPreview").trigger();
    EXPECT_TRUE(services.browser.shown.empty());
    ASSERT_EQ(services.messageBox.shown.size(), 1u); // the write's failure

    services.browser.fails = true;
    services.dialog.saveAnswers = {home.file("index.htm")};
    // The failed save left the page without a path, so this preview asks again and takes the new
    // answer.
    item(active(), "mnuFPreview").trigger();
    ASSERT_EQ(services.messageBox.shown.size(), 2u);
    EXPECT_EQ(services.messageBox.shown.back().text,
              "No web browser could be started to show " + home.file("index.htm") + ".");
    EXPECT_EQ(services.messageBox.shown.back().icon, MessageIcon::Exclamation);
    // The save stands even though the browser did not start.
    EXPECT_EQ(readFileBytes(home.file("index.htm")), "<HTML></HTML>\r\n");
}

TEST_F(Preview, IsOfferedForHtmlDocumentsOnlyAndF12ReachesIt) {
    start();
    EXPECT_FALSE(item(active(), "mnuFPreview").isEnabled());
    const std::string path = home.file("index.htm");
    writeFileBytes(path, "<P>x</P>");
    frame().LoadFileIntoDocument(path);
    frmNotePad* page = active();
    EXPECT_TRUE(item(page, "mnuFPreview").isEnabled());
    frame().activateWindow();
    // Qt delivers shortcuts in the active window, so the key is sent after activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    settle();
    QTest::keyClick(&Text1(page), Qt::Key_F12);
    EXPECT_EQ(services.browser.shown, std::vector<std::string>{path});
    EXPECT_EQ(page->textControl().text(), "<P>x</P>");
}

} // namespace
} // namespace quillet::testing
