/*
 * Follows one DialogFolder through a series of open and save dialogs, comparing the folder each
 * request carried when it reached the scripted dialog. The folder asked for wins, then the active
 * document's, then the last one used, then the program's.
 */
#include "shell/DialogFolder.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace quillet::testing {
namespace {

// Each step: the active document's file, the folder asked for, the answer; then the folder the
// dialog was started in.
TEST(DialogFolder, StartsInTheActiveDocumentsFolderElseTheLastUsedElseTheProgramsDirectory) {
    ScriptedDialog dialog;
    std::string active;
    // The first function reads active by reference, so each step can change the document under the
    // same object.
    DialogFolder folders(
        dialog, [&active] { return active; }, [] { return "/opt/quillet"; });
    // The order matters, as each answer is remembered for later steps. Step 2 picks a file in
    // /home/ann/site, where step 3 starts although it saves; /srv/www from step 5 shows only in
    // step 6, once no document is active.
    const struct {
        std::string active;
        std::string asked;
        std::optional<std::string> answer;
        bool save;
        std::string startedIn;
    } steps[] = {
        {"", "", std::nullopt, false, "/opt/quillet"},
        {"", "", "/home/ann/site/index.html", false, "/opt/quillet"},
        {"", "", std::nullopt, true, "/home/ann/site"},
        {"/home/ann/notes/todo.txt", "", std::nullopt, true, "/home/ann/notes"},
        {"/home/ann/notes/todo.txt", "", "/srv/www/page.html", true, "/home/ann/notes"},
        {"", "", std::nullopt, false, "/srv/www"},
        {"/home/ann/notes/todo.txt", "/tmp", std::nullopt, false, "/tmp"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.startedIn);
        active = step.active;
        FileDialogRequest request;
        request.folder = step.asked;
        if (step.save) {
            dialog.saveAnswers = {step.answer};
            EXPECT_EQ(folders.showSave(request), step.answer);
            EXPECT_EQ(dialog.saveRequests.back().folder, step.startedIn);
        } else {
            dialog.openAnswers = {step.answer};
            EXPECT_EQ(folders.showOpen(request), step.answer);
            EXPECT_EQ(dialog.openRequests.back().folder, step.startedIn);
        }
    }
}

} // namespace
} // namespace quillet::testing
