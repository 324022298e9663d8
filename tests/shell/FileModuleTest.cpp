#include "shell/FileModule.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

namespace quillet::testing {
namespace {

TEST(FileModule, SaveAsDialogOffersTheNameWithTextFilesChosen) {
    ScriptedDialog dialog;
    dialog.saveAnswers = {std::nullopt, "/tmp/b.txt"};
    EXPECT_EQ(SaveAsDialog(dialog, "Untitled.txt"), "");
    EXPECT_EQ(SaveAsDialog(dialog, ""), "/tmp/b.txt");
    ASSERT_EQ(dialog.saveRequests.size(), 2u);
    const FileDialogRequest& request = dialog.saveRequests[0];
    EXPECT_EQ(request.fileName, "Untitled.txt");
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.defaultExtension, "TXT");
    EXPECT_EQ(request.filter,
              "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Documents (*.html)|*.html");
}

} // namespace
} // namespace quillet::testing
