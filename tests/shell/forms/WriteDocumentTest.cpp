#include "platform/qt/ScintillaTextControl.h"
#include "shell/Captions.h"
#include "support/FormFixture.h"

namespace quillet::testing {
namespace {

using namespace std::string_literals;
using WriteDocument = FormTest;

TEST_F(WriteDocument, WritesTheTextAndOneLineBreak) {
    start();
    const std::string path = home.file("a.txt");
    active()->Text1->setText("abc");
    ASSERT_TRUE(frame().WriteDocument(*active(), path));
    EXPECT_EQ(readFileBytes(path), "abc\r\n");
    EXPECT_EQ(active()->caption(), captionForPath(path));
    EXPECT_EQ(active()->filePath(), path);
    EXPECT_FALSE(frame().documents().changed(1));

    active()->Text1->setText("");
    ASSERT_TRUE(frame().WriteDocument(*active(), path));
    EXPECT_EQ(readFileBytes(path), "\r\n");
    EXPECT_FALSE(services.pointer.busy);
}

TEST_F(WriteDocument, EveryLoadAndSaveAddsOneLineBreak) {
    start();
    const std::string path = home.file("grow.txt");
    writeFileBytes(path, "abc\r\n");
    frame().LoadFileIntoDocument(path);
    ASSERT_TRUE(frame().WriteDocument(*active(), active()->filePath()));
    EXPECT_EQ(readFileBytes(path), "abc\r\n\r\n");
}

TEST_F(WriteDocument, AFailedWriteChangesNothing) {
    start();
    const std::string path = home.file("keep.txt");
    writeFileBytes(path, "precious\0bytes"s);
    frame().LoadFileIntoDocument(path);
    active()->Text1->setText("edited");
    const std::string caption = active()->caption();
    std::filesystem::create_directory(home.path() / "folder");
    for (const std::string& bad : {home.file("folder"), home.file("missing/x.txt")}) {
        EXPECT_FALSE(frame().WriteDocument(*active(), bad));
        const auto& box = services.messageBox.shown.back();
        EXPECT_EQ(box.icon, MessageIcon::Exclamation);
        EXPECT_EQ(box.title, "Quillet");
        EXPECT_FALSE(box.text.empty());
        EXPECT_EQ(active()->caption(), caption);
        EXPECT_TRUE(frame().documents().changed(active()->slot()));
    }
    EXPECT_EQ(readFileBytes(path), "precious\0bytes"s);
}

TEST_F(WriteDocument, SaveAsDialogOffersTheNameWithTextFilesChosen) {
    start();
    services.dialog.saveAnswers = {std::nullopt, home.file("b.txt")};
    EXPECT_EQ(frame().SaveAsDialog("Untitled.txt"), "");
    EXPECT_EQ(frame().SaveAsDialog(""), home.file("b.txt"));
    const FileDialogRequest& request = services.dialog.saveRequests.at(0);
    EXPECT_EQ(request.fileName, "Untitled.txt");
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.defaultExtension, "TXT");
}

} // namespace
} // namespace quillet::testing
