/*
 * Runs the settings store against a real INI file and checks that what one store object saves,
 * another reads back unchanged. The fixture empties the Recent Files group before and after each
 * test, so the tests share the file but no entries. One test confirms that the file lies in a test
 * folder, and another writes through QSettings directly to see how the store reads values that are
 * not single strings.
 */
#include "platform/qt/QtServices.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QSettings>

namespace quillet {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// The store of these tests is the one the test program points QSettings at, never the user's.
class QtSettings : public ::testing::Test {
protected:
    QtSettings() { clear(); }
    ~QtSettings() override { clear(); }

    // QSettings can be neither copied nor moved; returning it by value works because the object is
    // built in place at the caller.
    static QSettings file() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, "Quillet", "Quillet");
    }
    static void clear() {
        QSettings settings = file();
        // Removing the name of a group drops all the keys below it as well.
        settings.remove("Recent Files");
    }

    QtSettingsStore store;
};

TEST_F(QtSettings, LivesInTheTestsOwnFolder) {
    EXPECT_TRUE(file().fileName().contains("/quillet-test-")) << file().fileName().toStdString();
}

TEST_F(QtSettings, KeepsPathsExactlyAsGiven) {
    // Backslash, comma, semicolon, equals sign, quotes, outer spaces and a leading @ all have a
    // special role or need care in the INI format of QSettings, so each must survive both escaping
    // and reading back.
    const std::vector<std::string> paths = {"C:\\WEB\\Index.htm", "/home/a, b/c;d=e.txt",
                                            "  spaced  ", "@at \"quoted\" #hash",
                                            "/home/caf\xc3\xa9/R&D.txt"};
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
        // The inner scope ends before the store reads, and QSettings writes out pending changes
        // when it is destroyed.
        QSettings settings = file();
        settings.beginGroup("Recent Files");
        settings.setValue("RecentFile1", QStringList{"a", "b"});
        settings.setValue("RecentFile2", 42);
    }
    EXPECT_EQ(store.get("Recent Files", "RecentFile2"), "42");
    // The string list counts as one entry, whatever text it turns into.
    EXPECT_EQ(store.list("Recent Files").size(), 2u);
}

} // namespace
} // namespace quillet
