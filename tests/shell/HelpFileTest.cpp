/*
 * Keeps the help file in step with the messages the program can show. The test takes the help from
 * its messages anchor to the end and looks there for each message, many of them built by calling
 * the program's own functions. Both sides pass through the same folding of white space, so a line
 * wrapped in either cannot spoil a match.
 */
#include "booklet/BookletJob.h"
#include "booklet/JobErrors.h"
#include "booklet/PageTable.h"
#include "shell/FileModule.h"
#include "shell/InterruptedSaves.h"
#include "shell/RecoveryStore.h"
#include "shell/SessionFile.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <regex>

namespace quillet::testing {
namespace {

// Runs of white space as one space, and a word broken with a hyphen at a line end joined again,
// so that texts compare as a reader sees them.
std::string asRead(const std::string& text) {
    // The hyphen step must run first: once the line end has become a space, a word broken after
    // "re-" would read "re- open" instead of "re-open".
    return std::regex_replace(std::regex_replace(text, std::regex("-\r\n"), "-"),
                              std::regex("\\s+"), " ");
}

TEST(HelpFile, ItsMessagesTableExplainsEveryMessageTheProgramShows) {
    const std::string help = readFileBytes(std::string(QUILLET_DATA_DIR) + "/ql.hlp");
    const std::size_t table = help.find("<a name=\"MESSAGES\">");
    // Without the anchor the substr below would throw, so the test stops here.
    ASSERT_NE(table, std::string::npos);
    const std::string messages = asRead(help.substr(table));
    // Messages with a variable part are cut down to their fixed pieces, since the help cannot hold
    // one particular path or system error.
    std::vector<std::string> shown = {
        cantOpenMessage(""),
        "The file is too large to open: ",
        openSizeRefusal(kOpenSizeLimit + 1)
            .substr(openSizeRefusal(kOpenSizeLimit + 1).find(". ") + 2),
        "; the largest is 500 MB.",
        "The file has a line too long to show; the longest is 3 MB.",
        "Cannot find \"",
        "No document is open.",
        "No printer is installed, so the document cannot be printed.",
        "The document could not be printed: the printer reported an error.",
        "No web browser could be started to show ",
        kTooManyPages,
        kFirstPassCompleted,
        "Help is not available",
        "cannot be read (",
        "); Spell Check will know none of its words.",
        "Quillet was not closed properly. Restore the unsaved text of ",
        sessionLeftOutMessage({}, 0),
        sessionNotKeptMessage(SystemError{})
            .substr(0, sessionNotKeptMessage(SystemError{}).find(": ")),
        cannotKeepMessage(SystemError{}).substr(0, cannotKeepMessage(SystemError{}).find(": ")),
        interruptedSaveQuestion("").substr(0, interruptedSaveQuestion("").find(" was ")),
        interruptedSaveQuestion("").substr(interruptedSaveQuestion("").find(" was ")),
    };
    for (const int code : {52, 54, 55, 57, 61, 62, 64, 68, 71, 76, 482}) {
        // Only the text after the first line end of the box is looked up.
        const std::string box = errorMessage(JobError::withCode(code));
        shown.push_back(box.substr(box.find("\r\n") + 2));
    }
    shown.push_back("*** Error ***");
    for (const std::string& message : shown)
        EXPECT_NE(messages.find(asRead(message)), std::string::npos) << message;
}

} // namespace
} // namespace quillet::testing
