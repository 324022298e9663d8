/*
 * Exercises QtSettingsStore against the INI file that QSettings names, through both its
 * file-backed path and its in-memory fallback. The fixture removes the Recent Files group before
 * and after each test, so tests share the file but not its contents. Most tests write through one
 * object and read through another, which shows that values really reached the file.
 */
#include "platform/qt/QtServices.h"

#include "platform/qt/QtText.h"
#include "support/ScriptedPlatform.h"
#include "support/WatchedPipe.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <filesystem>
#include <functional>
#include <memory>

namespace quillet {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The store of these tests is the one the test program points QSettings at, never the user's.
class QtSettings : public ::testing::Test {
protected:
    // The body runs after the store member is built, so the group is removed while that store
    // already exists.
    QtSettings() { clear(); }
    ~QtSettings() override { clear(); }

    // QSettings cannot be copied; returning a temporary works because it is built directly in the
    // caller's object.
    static QSettings file() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quillet", "Quillet");
    }
    static void clear() {
        QSettings settings = file();
        // Removing a group name drops all keys below it; the change is written out when settings
        // goes out of scope.
        settings.remove("Recent Files");
    }

    QtSettingsStore store;
};

// The other tests delete the Recent Files group, so this one shows that the redirection away from
// the user's file is in force.
TEST_F(QtSettings, LivesInTheTestsOwnFolder) {
    EXPECT_TRUE(file().fileName().contains("/quillet-test-")) << file().fileName().toStdString();
}

// Existing users' settings stay where QSettings has always kept them.
TEST_F(QtSettings, NamesTheFileQSettingsUses) {
    EXPECT_EQ(userSettingsFile(), bytes(file().fileName()));
}

// Whatever stands in the file's place, the store is never held waiting and never written over: the
// run's settings are kept in memory and the user is told why.
TEST_F(QtSettings, KeepsTheRunsSettingsInMemoryWhenItsFileIsNoRegularFile) {
    namespace fs = std::filesystem;
    const std::string path = userSettingsFile();
    // The folder may not exist before a first write, and the path must be free for the makers;
    // removing a missing file is no error.
    fs::create_directories(fs::path(path).parent_path());
    fs::remove(path);
    // A link to a pipe rather than to a device: a store that wrote through the link would
    // replace what it points to.
    const std::string linked = path + ".pipe";
    std::unique_ptr<testing::WatchedPipe> pipe;
    const std::vector<std::function<void()>> makers = {
        [&] { pipe = std::make_unique<testing::WatchedPipe>(path); },
        [&] { fs::create_directory(path); },
        [&] {
            pipe = std::make_unique<testing::WatchedPipe>(linked);
            fs::create_symlink(linked, path);
        },
    };
    for (const auto& make : makers) {
        make();
        // status follows links, so the link case reports a pipe here. If a store replaced the link
        // with a regular file, the later comparison would differ.
        const fs::file_type made = fs::status(path).type();
        ASSERT_NE(made, fs::file_type::not_found);
        QtSettingsStore refused;
        EXPECT_EQ(
            refused.refusal(),
            "The settings file " + path +
                " cannot be read (it is not a regular file); recent files and options are kept "
                "for this run only.");
        EXPECT_EQ(refused.get("Recent Files", "RecentFile1"), "");
        refused.save("Recent Files", "RecentFile2", "/b.txt");
        // RecentFile2 is saved first and again last: the list keeps the order of first saving, and
        // the second save changes the value in place.
        refused.save("Recent Files", "RecentFile1", "/a.txt");
        refused.save("Recent Files", "RecentFile2", "/c.txt");
        EXPECT_EQ(refused.get("Recent Files", "RecentFile2"), "/c.txt");
        EXPECT_EQ(refused.list("Recent Files"),
                  (Pairs{{"RecentFile2", "/c.txt"}, {"RecentFile1", "/a.txt"}}));
        EXPECT_EQ(fs::status(path).type(), made);
        EXPECT_FALSE(pipe && pipe->readerCame());
        // Left set, the pipe of one round would still be there in the directory round, where the
        // check above relies on null.
        pipe.reset();
        fs::remove_all(path);
        fs::remove(linked);
    }
}

TEST_F(QtSettings, TellsNothingWhenItsFileCanBeRead) {
    EXPECT_EQ(store.refusal(), "");
    store.save("Recent Files", "RecentFile1", "/a.txt");
    EXPECT_EQ(QtSettingsStore().refusal(), "");
    EXPECT_EQ(QtSettingsStore().get("Recent Files", "RecentFile1"), "/a.txt");
}

// These values hold characters with a meaning in INI files or to QSettings: backslash, comma,
// semicolon, equals sign, outer spaces, a leading @, quotes and bytes beyond ASCII.
TEST_F(QtSettings, KeepsPathsExactlyAsGiven) {
    const std::vector<std::string> paths = {"C:\\WEB\\Index.htm", "/home/a, b/c;d=e.txt",
                                            "  spaced  ", "@at \"quoted\" #hash",
                                            "/home/caf\xc3\xa9/R&D.txt"};
    // Keys count from 1 and the vector from 0, so five paths fill RecentFile1 to RecentFile5 and
    // RecentFile6 stays unset.
    for (size_t i = 0; i < paths.size(); ++i)
        store.save("Recent Files", "RecentFile" + std::to_string(i + 1), paths[i]);
    QtSettingsStore reopened;
    for (size_t i = 0; i < paths.size(); ++i)
        EXPECT_EQ(reopened.get("Recent Files", "RecentFile" + std::to_string(i + 1)), paths[i]);
    EXPECT_EQ(reopened.get("Recent Files", "RecentFile6"), "");
    EXPECT_EQ(reopened.list("Recent Files"), (Pairs{{"RecentFile1", paths[0]},
                                                    {"RecentFile2", paths[1]},
                                                    {"RecentFile3", paths[2]},
                                                    {"RecentFile4", paths[3]},
                                                    {"RecentFile5", paths[4]}}));
}

TEST_F(QtSettings, ValuesWrittenByOthersAreReadWithoutFailing) {
    {
        // The inner scope ends before the store reads, since the destructor of QSettings writes
        // the pending values.
        QSettings settings = file();
        settings.beginGroup("Recent Files");
        settings.setValue("RecentFile1", QStringList{"a", "b"});
        settings.setValue("RecentFile2", 42);
    }
    EXPECT_EQ(store.get("Recent Files", "RecentFile2"), "42");
    EXPECT_EQ(store.list("Recent Files").size(), 2u);
}

} // namespace
} // namespace quillet
