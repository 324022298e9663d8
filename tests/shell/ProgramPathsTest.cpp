/*
 * Checks where the program keeps its settings, word list and help. Each test lays out folders on
 * disk, calls ProgramPaths::prepare, and looks at the paths returned and often at what the call
 * did to the disk. The home variable is taken first, then a writable executable folder that holds
 * a word list, then the user's folder; with no user's folder, the executable folder serves after
 * all.
 */
#include "shell/ProgramPaths.h"

#include "support/FileAttributes.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quillet {
namespace {

namespace fs = std::filesystem;
using testing::readFileBytes;
using testing::TempDir;
using testing::writeFileBytes;

// The folders of an installed program, each empty, below one temporary folder.
class ProgramFolderChoice : public ::testing::Test {
protected:
    // The user's folder is named but not made, so a test can tell from its existence whether
    // prepare created it.
    ProgramFolderChoice() {
        fs::create_directories(dir.path() / "bin");
        fs::create_directories(dir.path() / "share" / "quillet");
        folders.executable = dir.file("bin");
        folders.userData = (dir.path() / "home" / ".local" / "share" / "Quillet").string();
        folders.installedData = dir.file("share/quillet");
    }
    std::string shipped(const std::string& name) { return folders.installedData + "/" + name; }
    std::string user(const std::string& name) { return folders.userData + "/" + name; }
    std::string beside(const std::string& name) { return folders.executable + "/" + name; }

    TempDir dir;
    ProgramFolders folders;
};

// The word list beside the executable would decide the next choice, so its presence shows that the
// home variable is looked at first.
TEST_F(ProgramFolderChoice, TheHomeVariableWinsOverEveryOtherFolder) {
    writeFileBytes(beside("ql_spell.dat"), "CAT\r\n");
    folders.home = dir.file("home-variable");
    const ProgramPaths paths = ProgramPaths::prepare(folders);
    EXPECT_EQ(paths.directory, folders.home);
    EXPECT_EQ(paths.SettingsFilePath, folders.home + "/config.dat");
    EXPECT_EQ(paths.DictionaryFilePath, folders.home + "/ql_spell.dat");
    EXPECT_EQ(paths.HelpFilePath, folders.home + "/ql.hlp");
    EXPECT_FALSE(fs::exists(folders.userData));
}

TEST_F(ProgramFolderChoice, AWritableExecutableFolderWithTheWordListKeepsEverything) {
    writeFileBytes(beside("ql_spell.dat"), "CAT\r\n");
    writeFileBytes(shipped("ql_spell.dat"), "DOG\r\n");
    const ProgramPaths paths = ProgramPaths::prepare(folders);
    EXPECT_EQ(paths.directory, folders.executable);
    EXPECT_EQ(paths.SettingsFilePath, beside("config.dat"));
    EXPECT_EQ(paths.DictionaryFilePath, beside("ql_spell.dat"));
    EXPECT_EQ(paths.HelpFilePath, beside("ql.hlp"));
    EXPECT_FALSE(fs::exists(folders.userData));
}

// The bin folder holds no word list here, so it is passed over although it can be written. The
// word list is copied because the user's copy grows; the help is used where it was installed.
TEST_F(ProgramFolderChoice, AnInstalledProgramKeepsItsFilesInTheUsersFolder) {
    writeFileBytes(shipped("ql_spell.dat"), "CAT\r\nDOG\r\n");
    const ProgramPaths paths = ProgramPaths::prepare(folders);
    EXPECT_EQ(paths.directory, folders.userData);
    EXPECT_EQ(paths.SettingsFilePath, user("config.dat"));
    EXPECT_EQ(paths.DictionaryFilePath, user("ql_spell.dat"));
    EXPECT_EQ(paths.HelpFilePath, shipped("ql.hlp"));
    EXPECT_TRUE(fs::is_directory(folders.userData));
    EXPECT_EQ(fs::status(folders.userData).permissions(), fs::perms::owner_all);
    EXPECT_EQ(readFileBytes(user("ql_spell.dat")), "CAT\r\nDOG\r\n");
    // Preparing the paths names the settings file but does not create it.
    EXPECT_FALSE(fs::exists(user("config.dat")));

    // A later start keeps the list that Add has grown.
    writeFileBytes(user("ql_spell.dat"), "CAT\r\nDOG\r\nQUILL\r\n");
    // Had this second call copied the shipped list again, QUILL would be lost.
    EXPECT_EQ(ProgramPaths::prepare(folders).DictionaryFilePath, user("ql_spell.dat"));
    EXPECT_EQ(readFileBytes(user("ql_spell.dat")), "CAT\r\nDOG\r\nQUILL\r\n");
    EXPECT_EQ(readFileBytes(shipped("ql_spell.dat")), "CAT\r\nDOG\r\n");
}

// The files are those of the writable case above, so only the folder's attribute changes the
// outcome. DOG in the user's copy shows that it came from the installed data, as the list in bin
// says CAT.
TEST_F(ProgramFolderChoice, AReadOnlyExecutableFolderSendsTheFilesToTheUsersFolder) {
    writeFileBytes(beside("ql_spell.dat"), "CAT\r\n");
    writeFileBytes(shipped("ql_spell.dat"), "DOG\r\n");
    // Immutable binds the superuser too, where permission bits would not.
    testing::ImmutableAttribute readOnly(folders.executable);
    if (!readOnly.applied())
        GTEST_SKIP() << "the file system does not let this user make a folder immutable";
    const ProgramPaths paths = ProgramPaths::prepare(folders);
    EXPECT_EQ(paths.directory, folders.userData);
    EXPECT_EQ(paths.HelpFilePath, shipped("ql.hlp"));
    EXPECT_EQ(readFileBytes(user("ql_spell.dat")), "DOG\r\n");
}

// A missing source list does not stop prepare: the user's folder is still chosen and made.
TEST_F(ProgramFolderChoice, NoShippedWordListLeavesTheUsersListMissing) {
    const ProgramPaths paths = ProgramPaths::prepare(folders);
    EXPECT_EQ(paths.directory, folders.userData);
    EXPECT_TRUE(fs::is_directory(folders.userData));
    EXPECT_FALSE(fs::exists(user("ql_spell.dat")));
}

// No list stands beside the executable here, yet its folder is used as the last resort.
TEST_F(ProgramFolderChoice, WithoutAUserFolderTheExecutableFolderServes) {
    writeFileBytes(shipped("ql_spell.dat"), "DOG\r\n");
    folders.userData.clear();
    const ProgramPaths paths = ProgramPaths::prepare(folders);
    EXPECT_EQ(paths.directory, folders.executable);
    EXPECT_EQ(paths.DictionaryFilePath, beside("ql_spell.dat"));
}

// The recovery files, the kept copies and the printer port are chosen with the program's directory,
// whichever folder that is.
TEST_F(ProgramFolderChoice, TheOtherFoldersAndThePortComeWithTheDirectory) {
    struct Case {
        const char* name;
        bool home;
        bool userData;
        bool cache;
        const char* printerPort;
    };
    const Case cases[] = {
        {"installed", false, true, true, ""},
        {"home variable", true, true, true, "/tmp/lpt1.prn"},
        {"no user folder", false, false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramFolders chosen = folders;
        chosen.home = c.home ? dir.file("home-variable") : "";
        chosen.userData = c.userData ? folders.userData : "";
        chosen.cache = c.cache ? dir.file("cache/Quillet") : "";
        chosen.printerPort = c.printerPort;
        const ProgramPaths paths = ProgramPaths::prepare(chosen);
        // Recovery files go below the user's folder even when the home variable sets the
        // directory, as in the second case. Only without a user's folder do they go below the
        // directory itself.
        const std::string perUser = c.userData ? folders.userData : paths.directory;
        EXPECT_EQ(paths.recoveryFolder, perUser + "/recovery");
        // A given cache folder is used as it is, with no subfolder added.
        EXPECT_EQ(paths.keptCopyFolder, c.cache ? chosen.cache : perUser + "/kept");
        // A port that is named is used with capture on; an empty name gives the printer device
        // with capture off.
        if (*c.printerPort) {
            EXPECT_EQ(paths.printerPort.path, c.printerPort);
            EXPECT_TRUE(paths.printerPort.capture);
        } else {
            EXPECT_EQ(paths.printerPort.path, "/dev/lp0");
            EXPECT_FALSE(paths.printerPort.capture);
        }
    }
}

} // namespace
} // namespace quillet
