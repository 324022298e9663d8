/*
 * Tests the main frame as a whole: how it starts from command-line names and stored settings,
 * which menus and buttons it shows with and without document windows, how files are opened or
 * refused, and how its size and font are saved and read back. The tests share the fixture's home
 * folder, its recording services and one frame_ at a time. Files and dialog answers have to be in
 * place before the start or the open that uses them. The tests then act through menu items,
 * buttons, keys or direct calls to the frame, and compare captions, slots, recorded messages and
 * file bytes.
 */
#include "platform/qt/QtServices.h"
#include "shell/Captions.h"
#include "shell/FileModule.h"
#include "support/FileAttributes.h"
#include "support/FormFixture.h"
#include "support/WatchedPipe.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <QToolButton>
#include <functional>
#include <sys/stat.h>

namespace quillet::testing {
namespace {

using namespace std::string_literals;

// Listed from left to right as the buttons stand on the toolbar. visibleButtons walks this list,
// so its results come in the same order and can be compared with it directly.
const QStringList kAllButtons = {"SSCommand2", "SSCommand1", "SSCommand7", "SSCommand3",
                                 "SSCommand4", "SSCommand5", "SSCommand6"};
// The menu bar titles tell which bar is showing: these belong to a document window, kFrameMenus to
// the frame when no document is open.
const QStringList kDocumentMenus = {"&File", "&Edit", "&Tools", "&Options", "&Window", "&Help"};
const QStringList kFrameMenus = {"&File", "&Options", "System Edit", "&Help"};

// Each item of a menu as "name|caption|shortcut", a separator's caption being "-" and a
// submenu's name its menu's.
QStringList menuItems(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        // A submenu's action need not carry a name, so the name is taken from the QMenu behind it.
        // An unnamed separator comes out as "|-|", a named one as "mnuRecentFile0|-|".
        const QString name = action->menu() ? action->menu()->objectName() : action->objectName();
        items << name + "|" + (action->isSeparator() ? QStringLiteral("-") : action->text()) + "|" +
                     action->shortcut().toString();
    }
    return items;
}

// The tail shared by the File menus of a window and of the frame, as it stands before any file has
// been opened: a separator and five items without shortcuts.
const QStringList kRecentItems = {"mnuRecentFile0|-|",           "mnuRecentFile1|RecentFile1|",
                                  "mnuRecentFile2|RecentFile2|", "mnuRecentFile3|RecentFile3|",
                                  "mnuRecentFile4|RecentFile4|", "mnuRecentFile5|RecentFile5|"};

class Frame : public FormTest {
protected:
    QStringList visibleButtons() {
        QStringList names;
        // isHidden tells whether the button itself was hidden, whatever the state of its parents,
        // whereas isVisible would also be false while the frame is not shown.
        for (const QString& name : kAllButtons)
            if (!button(name).isHidden())
                names << name;
        return names;
    }
};

TEST_F(Frame, StartsWithOneUntitledWindowInSlotOne) {
    start();
    EXPECT_EQ(frame().windowTitle(), "Quillet for Windows95 v1.05");
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
    EXPECT_EQ(active()->slot(), 1);
    EXPECT_FALSE(changedInSlot(1));
    EXPECT_EQ(visibleButtons(), kAllButtons);
    EXPECT_EQ(menuBarTitles(), kDocumentMenus);
    // The designed size is stored in units of 15 to the pixel: 8550 / 15 = 570 and 4920 / 15 =
    // 328. The same two numbers turn up in config.dat when the workspace is saved.
    EXPECT_EQ(frame().size(), QSize(570, 328));
    EXPECT_EQ(frame().paths().SettingsFilePath, home.file("config.dat"));
}

TEST_F(Frame, StartsWithAFileNamedOnTheCommandLine) {
    const std::string path = home.file("Note file.txt");
    writeFileBytes(path, "line one\r\nline two\r\n");
    start(path);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(captions(), std::vector<std::string>{captionForPath(path)});
    EXPECT_EQ(active()->slot(), 1);
    EXPECT_EQ(active()->filePath(), path);
    // The text keeps its CR LF line ends, and loading it must not mark the document as changed,
    // which is checked below.
    EXPECT_EQ(activeText().text(), "line one\r\nline two\r\n");
    EXPECT_TRUE(active()->parentWidget()->isMaximized());
    EXPECT_FALSE(changedInSlot(1));
    EXPECT_EQ(visibleButtons(), kAllButtons);
    EXPECT_TRUE(services.messageBox.shown.empty());
}

// Thirty files, the seventh missing: the others open in order, each in a window of its own, and
// the one message names the missing file.
TEST_F(Frame, StartsWithEveryFileNamedOnTheCommandLineInOrder) {
    std::vector<std::string> paths;
    for (int i = 1; i <= 30; ++i) {
        // The path is added even for the file that is never written, so paths[6] is "page 7.html"
        // and the message can be checked against it.
        paths.push_back(home.file("page " + std::to_string(i) + ".html"));
        if (i != 7)
            writeFileBytes(paths.back(), "page " + std::to_string(i));
    }
    start(paths);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "Can't open file: " + paths[6]);
    // The expected captions are all the paths but index 6, in command-line order. The missing file
    // must neither stop the later ones nor leave a gap: page 1 is in slot 1 and page 30 is active.
    std::vector<std::string> opened;
    for (std::size_t i = 0; i < paths.size(); ++i)
        if (i != 6)
            opened.push_back(captionForPath(paths[i]));
    EXPECT_EQ(captions(), opened);
    ASSERT_NE(active(), nullptr);
    EXPECT_EQ(active()->filePath(), paths.back());
    EXPECT_EQ(activeText().text(), "page 30");
    EXPECT_EQ(documentInSlot(1)->filePath(), paths[0]);
    EXPECT_TRUE(active()->parentWidget()->isMaximized());
    EXPECT_EQ(visibleButtons(), kAllButtons);
}

TEST_F(Frame, StartsEmptyWhenTheCommandLineNamesNoFile) {
    // The quotes are part of the argument and come back in the message, so the name is reported
    // just as it was given.
    const std::string missing = "\"" + home.file("missing.txt") + "\"";
    start(missing);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "Can't open file: " + missing);
    EXPECT_EQ(services.messageBox.shown[0].title, "Quillet");
    EXPECT_EQ(services.messageBox.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(active(), nullptr);
    EXPECT_TRUE(captions().empty());
    // With no document open, the two buttons that remain are those for New and Open; the other
    // five act on a document.
    EXPECT_EQ(visibleButtons(), (QStringList{"SSCommand2", "SSCommand1"}));
    EXPECT_EQ(menuBarTitles(), kFrameMenus);
}

// A named pipe on the command line, with nobody writing to it, would hang the start before the
// frame shows.
TEST_F(Frame, StartsEmptyWhenTheCommandLineNamesAPipe) {
    const std::string path = home.file("p.htm");
    // The pipe has no writer, so an ordinary open for reading would block. The check at the end
    // asks the pipe whether a reader ever came, which catches an open even if it did not hang.
    WatchedPipe pipe(path);
    ASSERT_TRUE(pipe.made());
    start(path);
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "Can't open file: " + path);
    EXPECT_EQ(active(), nullptr);
    EXPECT_FALSE(pipe.readerCame());
}

// A start goes on with the designed sizes when config.dat cannot be read, and says why.
TEST_F(Frame, StartsWithTheDesignedSizesWhenTheSettingsFileIsNoFile) {
    const std::string config = home.file("config.dat");
    // Three things that exist under the name config.dat but are not regular files: a pipe, which
    // could block a reader, a folder, and a link to a device that never reaches its end. The
    // lambdas return void because ASSERT_EQ can be used only in such functions.
    const std::vector<std::function<void()>> makers = {
        [&] { ASSERT_EQ(::mkfifo(config.c_str(), 0600), 0); },
        [&] { std::filesystem::create_directory(config); },
        [&] { std::filesystem::create_symlink("/dev/zero", config); },
    };
    for (const auto& make : makers) {
        // Clears away what the last pass made. For the symbolic link this removes the link itself
        // and not its target.
        std::filesystem::remove(config);
        make();
        // The messages pile up over the passes, so the list is emptied to make the count of one
        // below hold for each start.
        services.messageBox.shown.clear();
        start();
        ASSERT_EQ(services.messageBox.shown.size(), 1u);
        EXPECT_EQ(services.messageBox.shown[0].text,
                  "The settings file " + config +
                      " cannot be read (it is not a regular file); the frame and the editor "
                      "font keep their designed sizes.");
        // The designed width, 570 pixels, shows that nothing was taken from config.dat.
        EXPECT_EQ(frame().width(), 8550 / 15);
        EXPECT_EQ(active()->textControl().font(), (FontSpec{"MS Sans Serif", 8.5, true, false}));
        // The frame of this pass is destroyed and its pending work done before the next pass
        // replaces config.dat.
        frame_.reset();
        settle();
    }
}

// A pipe in the place of the settings store's file neither holds the start nor is read.
TEST_F(Frame, StartsAndSaysSoWhenTheSettingsStoresFileIsAPipe) {
    const std::string store = userSettingsFile();
    // The parent folder may not exist yet, and mkfifo can neither create folders nor replace an
    // existing file, so both are dealt with before the pipe is made.
    std::filesystem::create_directories(std::filesystem::path(store).parent_path());
    std::filesystem::remove(store);
    QtSettingsStore settings;
    {
        WatchedPipe pipe(store);
        ASSERT_TRUE(pipe.made());
        // The frame is built by hand instead of through start, because it has to work on the
        // settings store declared above and not on the one the fixture supplies.
        frame_ = std::make_unique<frmMDI>(services.with(settings));
        frame().startUp({});
        // Asked inside the block, while the pipe is still there to be watched.
        EXPECT_FALSE(pipe.readerCame());
    }
    EXPECT_TRUE(frame().isVisible());
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
    // A plain EXPECT, so that the clean-up at the end still runs when the count is wrong. Looping
    // over the messages, instead of indexing the first, keeps an empty list from being read out of
    // range.
    EXPECT_EQ(services.messageBox.shown.size(), 1u);
    for (const auto& shown : services.messageBox.shown)
        EXPECT_EQ(shown.text, "The settings file " + store +
                                  " cannot be read (it is not a regular file); recent files and "
                                  "options are kept for this run only.");
    // frame_ belongs to the fixture and would outlive the local settings object it was built with,
    // so it is destroyed here first.
    frame_.reset();
    settle();
    std::filesystem::remove(store);
}

TEST_F(Frame, BothMenuBarsHoldTheirItemsInOrder) {
    start();
    frmNotePad* window = active();
    // Each document window carries a full set of menus of its own, so they are looked up by object
    // name beneath the window and not beneath the frame.
    const auto windowMenu = [window](const char* name) { return &child<QMenu>(window, name); };
    // The lists fix names, captions with their mnemonics, shortcuts and order at once. Adding,
    // moving or renaming an item means changing the matching list here.
    EXPECT_EQ(menuItems(windowMenu("mnuFile")),
              QStringList({"mnuFNew|&New|Ctrl+N", "NEWHTMLMM|New HTML|", "mnuFOpen|&Open...|Ctrl+O",
                           "mnuFClose|Clos&e|Ctrl+E", "mnuFSave|&Save|Ctrl+S",
                           "mnuFSaveAs|Save &As...|Ctrl+A", "mnuFPreview|Pre&view in Browser|F12",
                           "|-|", "SaveWorkSpaceMenu|Save Workspace|", "|-|", "PrintText|Print|",
                           "PrintBooklet|Print Booklet|", "PrintSetup|Print Setup|", "|-|",
                           "mnuFExit|E&xit|"}) +
                  kRecentItems);
    EXPECT_EQ(menuItems(windowMenu("mnuEdit")),
              QStringList({"mnuEUndo|&Undo|Ctrl+Z",
                           "mnuERedo|&Redo|Ctrl+Y",
                           "|-|",
                           "mnuECut|Cu&t|Shift+Del",
                           "mnuECopy|&Copy|Ctrl+C",
                           "mnuEPaste|&Paste|Shift+Ins",
                           "mnuEDelete|De&lete|Del",
                           "|-|",
                           "mnuESelectAll|Select &All|",
                           "mnuESelectNext|Select Ne&xt Occurrence|Ctrl+Alt+D",
                           "|-|",
                           "mnuSFind|&Find|F2",
                           "mnuSFindNext|Find &Next|F3",
                           "mnuSReplace|&Replace...|Ctrl+H",
                           "mnuSFindAll|Find in All &Documents...|Ctrl+Shift+F",
                           "mnuSFindInFiles|Find in F&iles...|Ctrl+Shift+H",
                           "mnuEGoToLine|&Go To Line...|Ctrl+G",
                           "mnuEFindBar|Find as You T&ype|Ctrl+F",
                           "|-|",
                           "mnuEMatchingTag|Go to &Matching Tag|Ctrl+Shift+M",
                           "mnuESelectElement|Select &Element|Ctrl+Shift+E",
                           "mnuECharRef|Insert C&haracter Reference...|Ctrl+Shift+R",
                           "mnuEConvertRefs|Con&vert to Character References|",
                           "mnuEPickColour|Pic&k Colour...|",
                           "|-|",
                           "mnuECommentToggle|Toggle C&omment|Ctrl+/",
                           "mnuELineEnds|Line End&s|",
                           "mnuELines|L&ines|"}));
    EXPECT_EQ(
        menuItems(windowMenu("mnuELineEnds")),
        QStringList({"mnuELineEndsCrLf|&CR LF|", "mnuELineEndsLf|&LF|", "mnuELineEndsCr|C&R|"}));
    EXPECT_EQ(menuItems(windowMenu("mnuELines")),
              QStringList({"mnuELinesDuplicate|&Duplicate Line or Selection|Ctrl+D",
                           "mnuELinesDelete|D&elete Line|Ctrl+Shift+L",
                           "mnuELinesUp|Move Line &Up|Ctrl+Shift+Up",
                           "mnuELinesDown|Move Line Do&wn|Ctrl+Shift+Down", "|-|",
                           "mnuELinesJoin|&Join Lines|Ctrl+J", "mnuELinesSort|&Sort Lines|", "|-|",
                           "mnuELinesUpper|Upper &Case|Ctrl+Shift+U",
                           "mnuELinesLower|&Lower Case|Ctrl+U"}));
    EXPECT_EQ(
        menuItems(windowMenu("ToolsMenu")),
        QStringList({"SpellMenu|Spell Check|", "SpellTextOnlyMenu|Spell Check Text &Only|",
                     "SpellWhileTypingMenu|Spell Check While &Typing|", "mnuLanguage|&Language|",
                     "|-|", "SystemEditMenu|System Edit|", "|-|", "CheckPageMenu|Check &Page|F7"}));
    EXPECT_EQ(menuItems(windowMenu("mnuOptions")),
              QStringList({"mnuOToolbar|&Toolbar|",
                           "mnuOHtmlColours|&HTML Colours|",
                           "mnuFont|&Font|",
                           "mnuOLineNumbers|&Line Numbers|",
                           "mnuOStatusBar|&Status Bar|",
                           "mnuOWordWrap|&Word Wrap|",
                           "mnuOShowWhitespace|Show Whitespace and Li&ne Ends|",
                           "mnuOCheckWhileTyping|Check Pages While T&yping|",
                           "mnuOTagCompletion|Tag &Completion|",
                           "mnuOCloseTags|Close Tags &Automatically|",
                           "mnuORenameTagPairs|&Rename Tag Pairs Together|",
                           "mnuOFolding|F&olding|",
                           "mnuOCssCompletion|CSS Co&mpletion|",
                           "mnuOUndefinedClasses|Underline &Undefined Classes|",
                           "mnuOFollowPageLanguage|Follow &Page Language|",
                           "mnuOAutoIndent|Auto &Indent|",
                           "mnuOIndentWithSpaces|Indent With S&paces|",
                           "mnuOIndentWidth|Indent Wi&dth|",
                           "|-|",
                           "mnuOZoomIn|Zoom In|Ctrl+=",
                           "mnuOZoomOut|Zoom Out|Ctrl+-",
                           "mnuONormalSize|Normal Size|Ctrl+0",
                           "mnuOLivePreview|Live Pre&view|Ctrl+F12",
                           "mnuOPreviewLoadsFromWeb|Preview Loads From The &Web|",
                           "|-|",
                           "mnuOTabbedWindows|Ta&bbed Windows|",
                           "mnuOReopenSession|R&eopen Last Session|",
                           "|-|",
                           "mnuOColours|Colo&ur Scheme|",
                           "mnuOKeyboard|&Keyboard|"}));
    EXPECT_EQ(
        menuItems(windowMenu("mnuOIndentWidth")),
        QStringList({"mnuOIndentWidth2|&2|", "mnuOIndentWidth4|&4|", "mnuOIndentWidth8|&8|"}));
    EXPECT_EQ(menuItems(windowMenu("mnuOColours")),
              QStringList({"mnuOColoursDesktop|&Follow Desktop|", "mnuOColoursLight|&Light|",
                           "mnuOColoursDark|&Dark|"}));
    EXPECT_EQ(
        menuItems(windowMenu("mnuOKeyboard")),
        QStringList({"mnuOKeysDesigned|&Quillet Standard|", "mnuOKeysDesktop|&Desktop Standard|"}));
    EXPECT_EQ(menuItems(windowMenu("mnuFont")),
              QStringList({"ArialMenu|Select Font|", "|-|", "SystemMenu|System Font|"}));
    EXPECT_EQ(menuItems(windowMenu("mnuWindow")),
              QStringList({"mnuWCascade|&Cascade|", "mnuWTile|&Tile|",
                           "mnuWArrange|&Arrange Icons|", "|-|", "mnuWNext|&Next Window|Ctrl+Tab",
                           "mnuWPrevious|&Previous Window|Ctrl+Shift+Tab", "|-|",
                           "mnuWSplitStacked|Split &Horizontally|",
                           "mnuWSplitSideBySide|Split &Vertically|", "mnuWUnsplit|&Unsplit|"}));
    EXPECT_EQ(menuItems(windowMenu("HelpMenu")),
              QStringList({"AboutQL|&About Quillet|", "|-|", "QLHelp|Quillet Help|F1"}));
    EXPECT_EQ(windowMenu("mnuHTML")->title(), "HtmlEdit");

    // The frame's own bar is shorter and differs in places: its New has no shortcut and its Open
    // no dots, and a named separator stands before the recent files.
    EXPECT_EQ(menuItems(&frameMenu("mnuFile")),
              QStringList({"mnuFNew|&New|", "NEWHTMLMDI|New HTML|", "mnuFOpen|&Open|Ctrl+O", "|-|",
                           "SaveWorkSpaceMenu|Save Workspace|", "|-|", "mnuFExit|E&xit|",
                           "mnuSeparator|-|"}) +
                  kRecentItems);
    EXPECT_EQ(menuItems(&frameMenu("mnuOptions")),
              QStringList({"mnuOToolbar|&Toolbar|", "mnuOHtmlColours|&HTML Colours|",
                           "mnuOCheckWhileTyping|Check Pages While T&yping|", "|-|",
                           "mnuOTabbedWindows|Ta&bbed Windows|",
                           "mnuOReopenSession|R&eopen Last Session|"}));
    // In the frame System Edit is a plain item that opens no submenu, although the title also
    // appears on the menu bar.
    EXPECT_EQ(frameItem("SystemEditMenu").menu(), nullptr);
    EXPECT_EQ(menuItems(&frameMenu("HelpMenu")),
              QStringList({"AboutMenu|About Quillet|", "|-|", "QuilletHelp|Quillet Help|F1"}));
}

TEST_F(Frame, TheToolbarHoldsItsButtonsInThreeGroups) {
    start();
    EXPECT_EQ(child<QWidget>(&frame(), "picToolbar").height(), 29);
    // Buttons are 25 pixels wide but stand 24 apart within a group, so neighbours share one pixel
    // of border. Between groups 15 pixels stay free: the first group ends at 48 + 25 = 73 and the
    // next starts at 88; the second ends at 161 and the third starts at 176.
    const std::vector<std::pair<QString, int>> lefts = {
        {"SSCommand2", 0},   {"SSCommand1", 24},  {"SSCommand7", 48}, {"SSCommand3", 88},
        {"SSCommand4", 112}, {"SSCommand5", 136}, {"SSCommand6", 176}};
    for (const auto& [name, left] : lefts)
        EXPECT_EQ(button(name).geometry(), QRect(left, 0, 25, 25)) << name.toStdString();
}

TEST_F(Frame, NewReusesTheLowestFreeSlot) {
    start();
    frame().NewDocument();
    frame().NewDocument();
    EXPECT_EQ(captions(), (std::vector<std::string>{"Untitled", "Untitled:2", "Untitled:3"}));
    // Slot 2 falls free between two used ones, so the next new window must take it, caption
    // included, instead of going on to slot 4.
    closeWindow(documentInSlot(2));
    frame().NewDocument();
    EXPECT_EQ(active()->caption(), "Untitled:2");
    EXPECT_EQ(active()->slot(), 2);
    EXPECT_EQ(frame().documents().size(), 3);
    // Slot 2 alone stays in use. The next three windows therefore fill 1, then 3, and then 4, the
    // first slot past those in use.
    closeWindow(documentInSlot(1));
    closeWindow(documentInSlot(3));
    frame().NewDocument();
    EXPECT_EQ(active()->slot(), 1);
    frame().NewDocument();
    EXPECT_EQ(active()->slot(), 3);
    frame().NewDocument();
    EXPECT_EQ(active()->slot(), 4);
}

TEST_F(Frame, ClosingTheLastWindowHidesTheDocumentButtonsAndShowsTheFrameMenus) {
    start();
    frame().NewDocument();
    EXPECT_EQ(menuBarTitles(), kDocumentMenus);
    closeWindow(documentInSlot(1));
    // Closing one of two windows changes nothing; the buttons and menus switch when the last one
    // goes.
    EXPECT_EQ(visibleButtons(), kAllButtons);
    closeWindow(documentInSlot(2));
    EXPECT_EQ(visibleButtons(), (QStringList{"SSCommand2", "SSCommand1"}));
    EXPECT_EQ(menuBarTitles(), kFrameMenus);
    button("SSCommand2").click();
    // A window made after all were closed is captioned "Untitled:1", while the one made at the
    // start is plain "Untitled", though both are in slot 1.
    EXPECT_EQ(active()->caption(), "Untitled:1");
    EXPECT_EQ(visibleButtons(), kAllButtons);
    EXPECT_EQ(menuBarTitles(), kDocumentMenus);
}

TEST_F(Frame, TheMenuBarIsTheActiveWindowsOwn) {
    start();
    frmNotePad* first = active();
    frame().NewDocument();
    frmNotePad* second = active();
    // The lists hold QAction pointers, so equality means the very same items. Comparing titles
    // would not do, since the bars of both windows read alike.
    EXPECT_EQ(frame().menuBar()->actions(), second->menuBarActions());
    frame().activateDocument(*first);
    settle();
    EXPECT_EQ(frame().menuBar()->actions(), first->menuBarActions());
    EXPECT_NE(frame().menuBar()->actions(), second->menuBarActions());
}

TEST_F(Frame, MenuShortcutsActOnTheActiveWindowOnly) {
    start();
    frame().activateWindow();
    // Qt delivers shortcuts to the active top-level window, so the key presses below would do
    // nothing before the frame has become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frame()));
    frmNotePad* first = active();
    frame().NewDocument();
    // Both windows have a Clos&e item on Ctrl+E. One press must close the active, second window
    // and leave the first open.
    QTest::keyClick(&Text1(active()), Qt::Key_E, Qt::ControlModifier);
    settle();
    EXPECT_EQ(captions(), std::vector<std::string>{"Untitled"});
    ASSERT_EQ(active(), first);
    QTest::keyClick(&Text1(first), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(captions(), (std::vector<std::string>{"Untitled", "Untitled:2"}));
    closeWindow(documentInSlot(1));
    closeWindow(documentInSlot(2));
    // Both windows are closed, so Ctrl+O can now come from the frame's own File menu alone. The
    // spy counts exactly one trigger.
    QSignalSpy opens(&frameItem("mnuFOpen"), &QAction::triggered);
    QTest::keyClick(&frame(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(opens.count(), 1);
}

TEST_F(Frame, TheFileMenuEndsWithTheOpenWindowsTheActiveOneChecked) {
    start();
    frmNotePad* first = active();
    frame().NewDocument();
    frmNotePad* second = active();
    QMenu& file = child<QMenu>(second, "mnuFile");
    // Emitting the signal by hand stands in for opening the menu: the window list is brought up to
    // date at that moment, and no popup has to be shown and closed again.
    emit file.aboutToShow();
    const QList<QAction*> items = file.actions();
    ASSERT_GE(items.size(), 3);
    // The last three items are a separator and one numbered item for each window, so size - 2 is
    // the first window and back() the second, active one.
    EXPECT_EQ(menuItems(&file).mid(items.size() - 3),
              QStringList({"|-|", "|&1 Untitled|", "|&2 Untitled:2|"}));
    EXPECT_FALSE(items[items.size() - 2]->isChecked());
    EXPECT_TRUE(items.back()->isChecked());
    // Triggering the entry of a window that is not active must bring that window to the front.
    items[items.size() - 2]->trigger();
    settle();
    EXPECT_EQ(active(), first);
}

TEST_F(Frame, OpenRefusesFilesOverThreeMillionBytes) {
    start();
    const std::string fits = home.file("fits.txt");
    const std::string tooLarge = home.file("large.txt");
    // Exactly 3,000,000 bytes still open and one more is refused, which fixes the limit as
    // inclusive.
    writeFileBytes(fits, std::string(3'000'000, 'a'));
    writeFileBytes(tooLarge, std::string(3'000'001, 'a'));
    // The answers are used in order, one for each dialog: the first click on Open gets the large
    // file, the second the one that fits.
    services.dialog.openAnswers = {tooLarge, fits};
    button("SSCommand1").click();
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    // The size is rounded for display, so a file one byte too large reads as 3.0 MB next to a
    // limit of 3 MB.
    EXPECT_EQ(services.messageBox.shown[0].text,
              tooLarge + "\r\nThe file is too large to open: 3.0 MB. Open takes files up to 3 MB; "
                         "the command line and Recent Files take up to 500 MB.");
    EXPECT_EQ(captions().size(), 1u);
    button("SSCommand1").click();
    EXPECT_EQ(services.messageBox.shown.size(), 1u);
    ASSERT_EQ(captions().size(), 2u);
    EXPECT_EQ(activeText().textLength(), 3'000'000);
    const FileDialogRequest& request = services.dialog.openRequests.at(0);
    EXPECT_EQ(request.fileName, "");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.filter,
              "All Files (*.*)|*.*|Text Files (*.txt)|*.txt|HTML Documents (*.html)|*.html");
    EXPECT_EQ(request.defaultExtension, "TXT");
}

// Open and Save As start where the page at hand lies, not in the program's own folder.
TEST_F(Frame, FileDialogsStartInTheFolderOfTheActiveDocument) {
    start();
    std::filesystem::create_directories(home.path() / "site" / "images");
    const std::string page = home.file("site/index.html");
    writeFileBytes(page, "<p>");
    // An answer of nullopt is a cancelled dialog. The second request is made just to see which
    // folder it proposes.
    services.dialog.openAnswers = {page, std::nullopt};
    frame().OpenDocument();
    // Nothing has been chosen yet and the document is untitled, so the dialog starts in the home
    // folder.
    EXPECT_EQ(services.dialog.openRequests.at(0).folder, home.path().string());
    frame().OpenDocument();
    // Now index.html is active, and its own folder is proposed.
    EXPECT_EQ(services.dialog.openRequests.at(1).folder, home.file("site"));

    services.dialog.saveAnswers = {home.file("site/images/copy.html"), std::nullopt};
    item(active(), "mnuFSaveAs").trigger();
    EXPECT_EQ(services.dialog.saveRequests.at(0).folder, home.file("site"));
    // An untitled document starts where the last file was chosen.
    frame().NewDocument();
    item(active(), "mnuFSaveAs").trigger();
    EXPECT_EQ(services.dialog.saveRequests.at(1).folder, home.file("site/images"));
}

TEST_F(Frame, OpenOfWhatCannotBeReadOpensNoWindow) {
    start();
    std::filesystem::create_directory(home.path() / "folder");
    // A folder can be named like a file but not read as one, and nothing.txt does not exist. Both
    // must give the same message and leave the window count at one.
    const std::vector<std::string> bad = {home.file("folder"), home.file("nothing.txt")};
    for (const auto& path : bad) {
        services.dialog.openAnswers = {path};
        frame().OpenDocument();
        EXPECT_EQ(services.messageBox.shown.back().text, "Can't open file: " + path);
    }
    // Loading by path goes past the dialog but has to refuse the folder in the same way.
    frame().LoadFileIntoDocument(home.file("folder"));
    EXPECT_EQ(services.messageBox.shown.back().text, "Can't open file: " + home.file("folder"));
    EXPECT_EQ(captions().size(), 1u);
    // The pointer must be given back on the failing paths too, or the hourglass would stay after
    // the message.
    EXPECT_FALSE(services.pointer.busy);
}

// Every way of opening a file refuses one too large to hold before reading a byte of it: a sparse
// file that claims 10 GB costs no time and no memory. A refusal leaves no window behind.
TEST_F(Frame, OpeningRefusesAFileTooLargeToHoldAndSaysHowLarge) {
    start();
    const std::string path = home.file("huge.txt");
    writeFileBytes(path, "");
    // Each size is paired with the text expected for it. 500'000'001 is the smallest size refused
    // here, and rounded it reads as 500 MB, the same as the limit.
    const std::pair<std::uintmax_t, std::string> cases[] = {
        {1'000'000'000, "1.0 GB"}, {10'000'000'000, "10.0 GB"}, {500'000'001, "500 MB"}};
    for (const auto& [size, shown] : cases) {
        // resize_file sets the length without writing data, and the same file is stretched or cut
        // for each case.
        std::filesystem::resize_file(path, size);
        frame().LoadFileIntoDocument(path);
        EXPECT_EQ(services.messageBox.shown.back().text,
                  path + "\r\nThe file is too large to open: " + shown +
                      "; the largest is 500 MB.");
    }
    // Refused half-way through, once its text has started to arrive.
    writeFileBytes(path, "x\n" + std::string(kLongestLine + 1, 'a'));
    // The first line is short and valid and the second is one character over kLongestLine, so the
    // refusal comes after loading has begun. The window made for the text must be gone again, and
    // the pointer no longer busy.
    frame().LoadFileIntoDocument(path);
    EXPECT_EQ(services.messageBox.shown.back().text,
              path + "\r\nThe file has a line too long to show; the longest is 3 MB.");
    EXPECT_EQ(captions().size(), 1u);
    EXPECT_FALSE(services.pointer.busy);
}

TEST_F(Frame, OpeningKeepsEveryByteAndStartsUnchanged) {
    start();
    // The bytes mix a valid UTF-8 letter, two bytes that are not valid UTF-8 and a zero byte. The
    // s suffix keeps what follows the zero; a plain C string would end there.
    const std::string bytes = "caf\xc3\xa9 \xff\xfe\0end\r\n"s;
    const std::string path = home.file("bytes.bin");
    writeFileBytes(path, bytes);
    frame().LoadFileIntoDocument(path);
    // Opening the same file again gives it a second window, so with the untitled one there are
    // three and the last is in slot 3.
    frame().LoadFileIntoDocument(path);
    ASSERT_EQ(captions().size(), 3u);
    EXPECT_EQ(activeText().text(), bytes);
    EXPECT_EQ(active()->slot(), 3);
    EXPECT_FALSE(changedInSlot(3));
    EXPECT_GE(services.pointer.hourglasses, 2);
    EXPECT_FALSE(services.pointer.busy);
}

TEST_F(Frame, TypingMarksTheDocumentChangedAndAClickAloneDoesNot) {
    start();
    ScintillaEditor& editor = Text1(active());
    // A click moves the caret without editing, so it must not set the changed mark; the keys after
    // it must.
    QTest::mouseClick(editor.viewport(), Qt::LeftButton);
    EXPECT_FALSE(changedInSlot(1));
    QTest::keyClicks(&editor, "hi");
    EXPECT_TRUE(changedInSlot(1));
    QTest::keyClick(&editor, Qt::Key_Return);
    // Return inserts CR LF in a new document.
    EXPECT_EQ(activeText().text(), "hi\r\n");
}

TEST_F(Frame, SaveWorkspaceWritesTheFrameSizeAndTheWindowsFont) {
    start();
    const std::string config = home.file("config.dat");
    frameItem("SaveWorkSpaceMenu").trigger();
    // The second save runs with no document open. The file then ends after the two size fields,
    // with no font behind them.
    closeWindow(active());
    frameItem("SaveWorkSpaceMenu").trigger();
    // The file is made of 30-byte fields: a two-byte length with the low byte first, the text, and
    // zeros to fill. The first 60 bytes are zero. Then " 8550" takes 2 + 5 + 23 = 30 bytes at
    // offset 60 and " 4920" the same at 90, 120 bytes in all. The numbers are written with a
    // leading space.
    EXPECT_EQ(readFileBytes(config), std::string("\x00", 1).append(59, '\0') + "\x05\x00 8550"s +
                                         std::string(23, '\0') + "\x05\x00 4920"s +
                                         std::string(23, '\0'));
    frame().NewDocument();
    activeText().setFont(FontSpec{"Courier New", 9.75, false, false});
    item(active(), "SaveWorkSpaceMenu").trigger();
    const std::string bytes = readFileBytes(config);
    // The font name is the field at offset 120, with length 0x0b = 11, so 13 bytes are compared.
    // The literal is split because a C right after \x00 is a hex digit and would be read as part
    // of the escape; the F of "False" needs the same.
    EXPECT_EQ(bytes.substr(120, 13), "\x0b\x00"
                                     "Courier New"s);
    EXPECT_EQ(bytes.substr(150, 7), "\x05\x00"
                                    "False"s);
    EXPECT_EQ(bytes.substr(180, 7), "\x05\x00 9.75"s);
}

TEST_F(Frame, SaveWorkspaceThatCannotWriteSaysWhyAndKeepsTheFile) {
    start();
    const std::string config = home.file("config.dat");
    // Ninety bytes of one letter are easy to recognise, so a partial write or a shortened file
    // would show in the last check.
    writeFileBytes(config, std::string(90, 'k'));
    {
        // The block limits the life of the attribute object, so that it ends before the file is
        // compared. An immutable file turns away writers who would pass an ordinary permission
        // check, but not every user or file system can set the attribute, hence the skip.
        ImmutableAttribute readOnly(config);
        if (!readOnly.applied())
            GTEST_SKIP() << "the file system does not let this user make a file immutable";
        item(active(), "SaveWorkSpaceMenu").trigger();
    }
    ASSERT_EQ(services.messageBox.shown.size(), 1u);
    EXPECT_EQ(services.messageBox.shown[0].text, "Operation not permitted");
    EXPECT_EQ(services.messageBox.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(services.messageBox.shown[0].title, "Quillet");
    EXPECT_EQ(readFileBytes(config), std::string(90, 'k'));
}

TEST_F(Frame, StoredSizeAndFontApplyAtTheNextStart) {
    writeFileBytes(home.file("config.dat"), std::string(60, '\0'));
    ASSERT_TRUE(saveWorkspace(home.file("config.dat"), 6000, 3000,
                              FontSpec{"Courier New", 9.75, false, true})
                    .ok());
    start();
    // 6000 / 15 = 400 and 3000 / 15 = 200.
    EXPECT_EQ(frame().size(), QSize(400, 200));
    const QRect screen = frame().screen()->geometry();
    // The position is worked out from the designed 570 x 328 and not from the stored size, so the
    // smaller frame does not sit in the middle of the screen.
    EXPECT_EQ(frame().pos(), QPoint((screen.width() - 570) / 2, (screen.height() - 328) / 2));
    // The font does not come back exactly as saved: size 9.75 returns as 10, and the last flag,
    // saved as true, returns as false.
    EXPECT_EQ(activeText().font(), (FontSpec{"Courier New", 10, false, false}));
}

// A frame saved maximised on a larger screen, or sizes from a damaged file, still start whole
// on the screen: its close button and lower edge within reach, and never a giant window.
TEST_F(Frame, AStoredSizeTooLargeOrTooSmallIsFittedIntoTheScreen) {
    // The sizes are in fifteenths of a pixel: 19'200 / 15 = 1280 by 14'115 / 15 = 941, while
    // 100'000 is already over 6600 pixels. The last two cases are zero, and a negative width with
    // a height beyond the range of an int. fills marks the widths that must be cut to the full
    // width of the screen.
    const struct {
        double width;
        double height;
        bool fills;
    } cases[] = {
        {19'200, 14'115, true}, {9'999'999, 9'999'999, true}, {100'000, 100'000, true},
        {0, 0, false},          {-4'000, 1e30, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ASSERT_TRUE(saveFrameSize(home.file("config.dat"), c.width, c.height).ok());
        start();
        const QRect available = frame().screen()->availableGeometry();
        // frameGeometry includes the title bar and borders, and availableGeometry leaves out
        // panels, so this asks for the whole window to be within reach and not just its contents.
        EXPECT_TRUE(available.contains(frame().frameGeometry()))
            << frame().frameGeometry().width() << "x" << frame().frameGeometry().height();
        // The lower bound for the zero and negative cases: the frame never gets smaller than its
        // contents allow.
        EXPECT_GE(frame().width(), frame().minimumSizeHint().width());
        EXPECT_GE(frame().height(), frame().minimumSizeHint().height());
        if (c.fills) {
            EXPECT_EQ(frame().frameGeometry().width(), available.width());
        }
    }
}

TEST_F(Frame, ExitOfTheFrameEndsTheProgramAtOnce) {
    start();
    closeWindow(active());
    // Set by the frame's ended signal, which is how the tests learn that the program would stop,
    // without ending the test run itself.
    bool ended = false;
    QObject::connect(&frame(), &frmMDI::ended, [&] { ended = true; });
    frameItem("mnuFExit").trigger();
    // Checked without settle: with no window left to ask about, the signal has to come during the
    // trigger itself.
    EXPECT_TRUE(ended);
    EXPECT_TRUE(services.messageBox.shown.empty());
}

TEST_F(Frame, ClosingTheFrameClosesEveryWindowAndEnds) {
    start();
    frame().NewDocument();
    bool ended = false;
    QObject::connect(&frame(), &frmMDI::ended, [&] { ended = true; });
    // Here Exit is chosen from a document's menu with two windows open. settle lets the closing
    // finish before the checks, which ask both for the signal and for every document to be closed.
    item(active(), "mnuFExit").trigger();
    settle();
    EXPECT_TRUE(ended);
    EXPECT_TRUE(frame().documents().allClosed());
}

} // namespace
} // namespace quillet::testing
