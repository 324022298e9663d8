/*
 * Checks the menu command that opens five system files of drive C, each in a document window of
 * its own. The fixture builds that drive in a temporary folder, with names whose letter case
 * differs from the captions, so the tests also cover finding the real file behind a DOS path. Each
 * test changes the disk if it needs to, starts the form, triggers the menu item, and then compares
 * windows, toolbar buttons, message boxes and pointer with what it expects. Opening goes in list
 * order and stops at the first file that fails.
 */
#include "support/FormFixture.h"

#include <QToolButton>

namespace quillet::testing {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<std::string>;

// Same order as kOnDisk: the tests pair the two by index.
const Paths kListed = {"C:\\AUTOEXEC.BAT", "C:\\CONFIG.SYS", "C:\\WINDOWS\\WIN.INI",
                       "C:\\WINDOWS\\SYSTEM.INI", "C:\\WINDOWS\\PROTOCOL.INI"};

// Drive C holds the five files under names in letter cases of their own.
class SystemEditTest : public FormTest {
protected:
    // The folder comes first, since writing a file does not create its parent. All five files
    // exist before a test body runs, so a test can remove or replace one before triggering the
    // menu.
    SystemEditTest() {
        fs::create_directories(drive.path() / "Windows");
        services.directory.driveC = drive.path().string();
        for (const std::string& name : kOnDisk)
            writeFileBytes(drive.file(name), "contents of " + name + "\r\n");
    }

    // Uses isHidden rather than isVisible, which would also be false for each button while the
    // window around them is not shown.
    QStringList visibleButtons() {
        QStringList names;
        for (const QString& name : kDocumentButtons)
            if (!button(name).isHidden())
                names << name;
        return names;
    }

    // Starts with every document window closed, as when the frame's own menu is in use.
    void startEmpty() {
        start();
        closeWindow(active());
        ASSERT_TRUE(visibleButtons().isEmpty());
    }

    const Paths kOnDisk = {"autoexec.bat", "Config.Sys", "Windows/win.ini", "Windows/System.ini",
                           "Windows/PROTOCOL.INI"};
    // In the order visibleButtons reports them, so whole lists can be compared.
    const QStringList kDocumentButtons = {"SSCommand7", "SSCommand3", "SSCommand4", "SSCommand5",
                                          "SSCommand6"};
    TempDir drive;
};

TEST_F(SystemEditTest, OpensTheFiveFilesInOrderFromTheFramesMenu) {
    startEmpty();
    frameItem("SystemEditMenu").trigger();
    EXPECT_EQ(captions(), kListed);
    const QList<frmNotePad*> windows = frame().notePads();
    for (int i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i]->filePath(), drive.file(kOnDisk[i]));
        EXPECT_EQ(windows[i]->textControl().text(), "contents of " + kOnDisk[i] + "\r\n");
        EXPECT_FALSE(windows[i]->isChanged());
    }
    EXPECT_EQ(active()->caption(), "C:\\WINDOWS\\PROTOCOL.INI");
    EXPECT_EQ(visibleButtons(), kDocumentButtons);
    EXPECT_FALSE(services.pointer.busy);
    // Shows that the hourglass was really turned on; the check that it is off would also pass if
    // it had never been used.
    EXPECT_GE(services.pointer.hourglasses, 1);
    EXPECT_TRUE(services.messageBox.shown.empty());
    EXPECT_TRUE(services.settings.list("Recent Files").empty());

    // Again, from a document window: a second set in new slots, the first kept.
    item(active(), "SystemEditMenu").trigger();
    // Five windows from the frame's menu and five more from this one; the last opened is active
    // and holds slot 10.
    EXPECT_EQ(captions().size(), 10u);
    EXPECT_EQ(active()->slot(), 10);
}

TEST_F(SystemEditTest, TheDocumentWindowsMenuLeavesTheSaveButtonAlone) {
    start();
    button("SSCommand7").hide();
    item(active(), "SystemEditMenu").trigger();
    // The window that start() leaves open, plus the five files.
    EXPECT_EQ(captions().size(), 6u);
    // mid(1) drops SSCommand7, which was hidden by hand above and has to stay so.
    EXPECT_EQ(visibleButtons(), kDocumentButtons.mid(1));
}

TEST_F(SystemEditTest, AMissingFifthFileStopsAfterFourWindows) {
    fs::remove(drive.file("Windows/PROTOCOL.INI"));
    startEmpty();
    frameItem("SystemEditMenu").trigger();
    // The four windows opened before the failure stay, and so do the buttons they brought.
    EXPECT_EQ(captions(), Paths(kListed.begin(), kListed.begin() + 4));
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    const auto& box = services.messageBox.shown[0];
    EXPECT_EQ(box.text, "Can't open file: C:\\WINDOWS\\PROTOCOL.INI");
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.icon, MessageIcon::None);
    EXPECT_EQ(box.title, "Quillet");
    EXPECT_EQ(visibleButtons(), kDocumentButtons);
    EXPECT_FALSE(services.pointer.busy);
}

TEST_F(SystemEditTest, AMissingFirstFileOpensNothing) {
    fs::remove(drive.file("autoexec.bat"));
    startEmpty();
    frameItem("SystemEditMenu").trigger();
    EXPECT_TRUE(captions().empty());
    // Exactly one box: the four files after the missing one are not tried, though they exist.
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "Can't open file: C:\\AUTOEXEC.BAT");
    EXPECT_TRUE(visibleButtons().isEmpty());
    EXPECT_FALSE(services.pointer.busy);
}

// A window must never show part of a file under its name: saving it would cut the file short.
TEST_F(SystemEditTest, AFileThatCannotBeReadInFullGetsNoWindow) {
    fs::remove(drive.file("Config.Sys"));
    // The link opens normally, but files under /proc report a size of 0 while reading them yields
    // text, so size and content disagree.
    fs::create_symlink("/proc/self/status", drive.path() / "Config.Sys");
    startEmpty();
    frameItem("SystemEditMenu").trigger();
    EXPECT_EQ(captions(), Paths{"C:\\AUTOEXEC.BAT"});
    EXPECT_EQ(services.messageBox.shown.at(0).text, "Can't open file: C:\\CONFIG.SYS");
}

TEST_F(SystemEditTest, SavingASystemFileWritesTheMappedFile) {
    startEmpty();
    frameItem("SystemEditMenu").trigger();
    // Index 1 is C:\CONFIG.SYS, the second file in the list.
    frmNotePad* config = frame().notePads().at(1);
    config->textControl().setText("FILES=40");
    item(config, "mnuFSave").trigger();
    EXPECT_TRUE(services.dialog.saveRequests.empty());
    // The text was set without a line end, and saving adds the CR LF.
    EXPECT_EQ(readFileBytes(drive.file("Config.Sys")), "FILES=40\r\n");
    EXPECT_EQ(config->caption(), "C:\\CONFIG.SYS");
    EXPECT_FALSE(config->isChanged());
    // On a file system that tells letter cases apart, a save that used the caption's spelling
    // would leave a second file here beside Config.Sys.
    EXPECT_FALSE(fs::exists(drive.file("CONFIG.SYS")));
}

} // namespace
} // namespace quillet::testing
