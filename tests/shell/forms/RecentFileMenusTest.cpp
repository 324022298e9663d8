/*
 * Follows the list of recent files from the stored settings to the menus of the frame and of each
 * document window. Tests fill the list with store or by opening files through the scripted dialog,
 * then compare stored, which reads the settings, with shown, which reads the visible menu items.
 * The two can differ for a while, because menus change only when they are refreshed. Several tests
 * depend on what does not enter or alter the list.
 */
#include "shell/Captions.h"
#include "shell/RecentFiles.h"
#include "support/FormFixture.h"
#include "support/WatchedPipe.h"

namespace quillet::testing {
namespace {

using Paths = std::vector<std::string>;

class RecentFileMenus : public FormTest {
protected:
    // A file in the test's folder, made when it does not exist.
    std::string file(const std::string& name) {
        // The file's content is its own name, so a test can tell from a window's text which file
        // was opened.
        const std::string path = home.file(name);
        if (!std::filesystem::exists(path))
            writeFileBytes(path, name);
        return path;
    }

    void open(const std::string& path) {
        services.dialog.openAnswers = {path};
        frame().OpenDocument();
    }

    void store(const Paths& newestFirst) {
        // Stored positions count from 1, so the newest path goes under the key for 1 and the fifth
        // under the key for 5.
        for (size_t i = 0; i < newestFirst.size(); ++i)
            services.settings.save("Recent Files", recentFileKey(static_cast<int>(i) + 1),
                                   newestFirst[i]);
    }

    Paths stored() {
        Paths values;
        for (const auto& [key, value] : services.settings.list("Recent Files"))
            values.push_back(value);
        return values;
    }

    // The captions of the items on show, with the separator shown exactly when any item is.
    static Paths shown(const QObject& menu) {
        // Goes through all five items and skips hidden ones. The path is taken from
        // recentItemCaption and not from the item's text, where "R&D" is written "R&&D" to keep
        // the & from marking a shortcut letter.
        Paths captions;
        for (int k = 1; k <= 5; ++k)
            if (const QAction& entry =
                    child<QAction>(&menu, QStringLiteral("mnuRecentFile%1").arg(k));
                entry.isVisible())
                captions.push_back(recentItemCaption(&entry));
        const QAction& separator = child<QAction>(&menu, "mnuRecentFile0");
        EXPECT_EQ(separator.isVisible(), !captions.empty());
        EXPECT_TRUE(separator.isSeparator());
        return captions;
    }
};

TEST_F(RecentFileMenus, OpeningFilesPutsTheNewestFirstInEveryMenu) {
    start();
    const std::string a = file("a.txt"), b = file("b.txt"), c = file("R&D notes.txt");
    frmNotePad* first = active();
    EXPECT_TRUE(shown(*first).empty());
    open(a);
    open(b);
    open(c);
    EXPECT_EQ(stored(), (Paths{c, b, a}));
    EXPECT_EQ(shown(frameMenu("mnuFile")), (Paths{c, b, a}));
    EXPECT_EQ(shown(*first), (Paths{c, b, a}));
    EXPECT_EQ(shown(*active()), (Paths{c, b, a}));
    EXPECT_EQ(item(active(), "mnuRecentFile1").text(),
              QString::fromStdString(c).replace("&", "&&"));

    // A window opened by New shows nothing until the next refresh; B again changes nothing.
    frame().NewDocument();
    frmNotePad* fresh = active();
    EXPECT_TRUE(shown(*fresh).empty());
    open(b);
    EXPECT_EQ(stored(), (Paths{c, b, a}));
    EXPECT_EQ(shown(*fresh), (Paths{c, b, a}));
    // One window from start, three from the first opens, one from New and one more for b, which
    // gets a second window although it was already open.
    EXPECT_EQ(captions().size(), 6u);
}

TEST_F(RecentFileMenus, TheListOfFiveAfterAnOpen) {
    // The list starts as e, d, c, b, a with e the newest; f exists as a file but is not in it.
    const std::string e = file("e"), d = file("d"), c = file("c"), b = file("b"), a = file("a");
    const std::string f = file("f");
    struct Case {
        std::string opened;
        Paths expected;
    };
    const std::vector<Case> cases = {
        {a, {a, e, d, c, b}}, // the fifth comes to the top, without a duplicate
        {f, {f, e, d, c, b}}, // a new one pushes the oldest out
        {b, {e, d, c, b, a}}, // the fourth stays where it is
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.opened);
        // The services are shared by all rounds, so the previous round's list has to go before the
        // next is stored.
        services.settings.sections.clear();
        store({e, d, c, b, a});
        start();
        EXPECT_EQ(shown(*active()), (Paths{e, d, c, b, a}));
        open(test.opened);
        EXPECT_EQ(stored(), test.expected);
        EXPECT_EQ(shown(frameMenu("mnuFile")), test.expected);
    }
}

// Both files exist side by side, which needs a file system that tells upper from lower case.
TEST_F(RecentFileMenus, APathDifferingOnlyInCaseIsAnotherEntry) {
    const std::string lower = file("note.txt");
    const std::string upper = file("NOTE.TXT");
    store({lower});
    start();
    open(upper);
    EXPECT_EQ(stored(), (Paths{upper, lower}));
}

TEST_F(RecentFileMenus, OnlyAnOpenThatGotAFileNameEntersTheList) {
    start();
    const std::string large = home.file("large.txt");
    writeFileBytes(large, std::string(3'000'001, 'x'));
    open(large);
    open(home.file("no such file.txt"));
    // No file name comes back from the dialog here. Like the file of 3,000,001 bytes and the
    // missing one before it, this leaves the list empty.
    services.dialog.openAnswers = {std::nullopt};
    frame().OpenDocument();
    EXPECT_TRUE(stored().empty());
    // This file names itself but cannot be read in full: no window, yet it enters the list.
    open("/proc/self/status");
    EXPECT_EQ(services.messageBox.shown.back().text, "Can't open file: /proc/self/status");
    EXPECT_EQ(captions().size(), 1u);
    EXPECT_EQ(stored(), Paths{"/proc/self/status"});
}

TEST_F(RecentFileMenus, AnEntryThatBecameAPipeIsRefusedWithoutWaiting) {
    const std::string a = file("a.txt");
    const std::string path = home.file("pipe.txt");
    // Opening a pipe to read normally blocks until something opens it to write. The refusal must
    // therefore come before any such open, which readerCame checks.
    WatchedPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    store({path, a});
    start(a);
    item(active(), "mnuRecentFile1").trigger();
    EXPECT_EQ(services.messageBox.shown.back().text, "Can't open file: " + path);
    EXPECT_EQ(captions().size(), 1u);
    EXPECT_FALSE(pipe.readerCame());
}

TEST_F(RecentFileMenus, AChosenItemOpensAnotherWindowAndLeavesTheListAlone) {
    const std::string a = file("a.txt"), b = file("b.txt");
    const std::string vanished = home.file("vanished.txt");
    store({b, vanished, a});
    start(a);
    // The third entry is a, already open from the start, so the same caption is expected twice.
    item(active(), "mnuRecentFile3").trigger();
    EXPECT_EQ(captions(), (Paths{captionForPath(a), captionForPath(a)}));
    EXPECT_EQ(activeText().text(), "a.txt");
    EXPECT_EQ(stored(), (Paths{b, vanished, a}));

    item(active(), "mnuRecentFile2").trigger();
    EXPECT_EQ(services.messageBox.shown.back().text, "Can't open file: " + vanished);
    EXPECT_EQ(services.messageBox.shown.back().title, "Quillet");
    EXPECT_EQ(captions().size(), 2u);
    // A path that can no longer be opened keeps its place in the list.
    EXPECT_EQ(stored(), (Paths{b, vanished, a}));

    // With every document window closed, the next item has to be chosen from the frame's own menu.
    while (active())
        closeWindow(active());
    frameItem("mnuRecentFile1").trigger();
    EXPECT_EQ(captions(), Paths{captionForPath(b)});
    EXPECT_EQ(shown(*active()), (Paths{b, vanished, a}));
}

TEST_F(RecentFileMenus, ClosingTheLastWindowBringsTheFramesItemsUpToDate) {
    const std::string a = file("a.txt");
    start();
    // Writes to the settings directly, past the frame, so its menu stays empty until closing the
    // last window refreshes it.
    AddRecentFile(services.settings, a);
    EXPECT_TRUE(shown(frameMenu("mnuFile")).empty());
    closeWindow(active());
    EXPECT_EQ(shown(frameMenu("mnuFile")), Paths{a});
}

TEST_F(RecentFileMenus, KeysOfOthersAndLongerListsShowTheFirstFive) {
    // These entries need not be real files, as they are only shown. Opening a then puts it in
    // front of 1 to 4, and 5 drops out of view.
    store({"1", "2", "3", "4", "5", "6", "7"});
    services.settings.save("Recent Files", "Written by another program", "x");
    start();
    EXPECT_EQ(shown(*active()), (Paths{"1", "2", "3", "4", "5"}));
    const std::string a = file("a.txt");
    open(a);
    EXPECT_EQ(shown(frameMenu("mnuFile")), (Paths{a, "1", "2", "3", "4"}));
}

} // namespace
} // namespace quillet::testing
