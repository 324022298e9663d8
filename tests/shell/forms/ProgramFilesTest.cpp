/*
 * Runs the frame with separate folders for the executable, the shipped files and the user's data,
 * and checks which folder each file is read from or written to. The shipped word list serves as
 * the starting point, while the workspace and added words go to the user's folder.
 */
#include "spell/forms/SpellCheck.h"
#include "spell/forms/SpellService.h"
#include "support/FormFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <filesystem>

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;

// The frame of an installed program: no QUILLET_HOME, an executable folder without the word
// list, the shipped files in an installed data folder.
class InstalledProgram : public FormTest {
protected:
    InstalledProgram() {
        // The user's folder is not created here, unlike the other two, yet the test expects it to
        // be the current folder after the start.
        services.directory.directory.clear();
        services.directory.executable = home.file("bin");
        services.directory.userData = home.file("user/Quillet");
        services.directory.installedData = home.file("share/quillet");
        fs::create_directories(services.directory.executable);
        fs::create_directories(services.directory.installedData);
        writeFileBytes(shipped("ql_spell.dat"), "HERE\r\n");
    }
    std::string shipped(const std::string& name) {
        return services.directory.installedData + "/" + name;
    }
    std::string user(const std::string& name) { return services.directory.userData + "/" + name; }
    SpellCheck& checker() { return child<SpellCheck>(&frame(), "SpellCheck"); }
    QPushButton& pushButton(const char* name) { return child<QPushButton>(&checker(), name); }
    bool statusIs(const QString& text) {
        return child<QLabel>(&checker(), "Label1").text() == text;
    }
};

TEST_F(InstalledProgram, KeepsTheWorkspaceAndTheGrownWordListInTheUsersFolder) {
    start();
    // The word list may still be loading when start returns, so the test waits before asking it
    // for a word.
    ASSERT_TRUE(QTest::qWaitFor([this] { return checker().spelling().loaded(); }));
    EXPECT_EQ(fs::current_path(), fs::path(services.directory.userData));
    EXPECT_TRUE(checker().spelling().dictionary().FindInDictionary("HERE"));

    item(active(), "SaveWorkSpaceMenu").trigger();
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_EQ(readFileBytes(user("config.dat")).size(), 7u * 30);
    EXPECT_FALSE(fs::exists(home.file("bin/config.dat")));

    item(active(), "QLHelp").trigger();
    using Request = std::pair<std::string, std::string>;
    EXPECT_EQ(services.dialog.helpRequests, (std::vector{Request{shipped("ql.hlp"), "CONTENTS"}}));

    // "qwerty" is not in the list, so the search stops there, with the following space as part of
    // the found text. After cmdAdd it goes on, finds "here" as HERE and ends. The added word is
    // stored in capitals after the shipped ones, in the user's copy only.
    activeText().setText("qwerty here\r\n");
    pushButton("cmdStart").click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return statusIs("Not Recognized"); }));
    ASSERT_EQ(child<QLineEdit>(&checker(), "Text1").text(), "qwerty ");
    pushButton("cmdAdd").click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return statusIs("Done Searching"); }));
    EXPECT_EQ(readFileBytes(user("ql_spell.dat")), "HERE\r\nQWERTY\r\n");
    EXPECT_EQ(readFileBytes(shipped("ql_spell.dat")), "HERE\r\n");
}

} // namespace
} // namespace quillet::testing
