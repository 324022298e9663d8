// The shell's own commands: files, the toolbar's file buttons, the Options menu's Toolbar,
// window arrangement and help, with the menus of the document windows and of the frame.
#include "shell/ViewOptions.h"
#include "shell/forms/ArrangeWindows.h"
#include "shell/forms/SwitchCommand.h"
#include "shell/forms/TabbedWindows.h"
#include "shell/forms/ToolbarIcons.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"

#include <QMdiArea>

namespace quillet {

namespace {

// The document window's menu bar and its Font submenu; the HtmlEdit popup is the HTML commands'.
void declareDocumentMenus(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    catalog.addMenu(doc, "mnuFile", QStringLiteral("&File"), groups::kBar);
    catalog.addMenu(doc, "mnuEdit", QStringLiteral("&Edit"), groups::kBar);
    catalog.addMenu(doc, "ToolsMenu", QStringLiteral("&Tools"), groups::kBar);
    catalog.addMenu(doc, "mnuOptions", QStringLiteral("&Options"), groups::kBar);
    // The one menu here that does not stand on the bar: its group belongs to the Options menu,
    // which makes it a submenu there.
    catalog.addMenu(doc, "mnuFont", QStringLiteral("&Font"), groups::kOptionsSwitches);
    catalog.addMenu(doc, "mnuWindow", QStringLiteral("&Window"), groups::kBar);
    catalog.addMenu(doc, "HelpMenu", QStringLiteral("&Help"), groups::kBar);
}

// The frame's own bar, between whose menus System Edit stands as an item.
void declareFrameMenus(CommandCatalog& catalog) {
    // The names repeat those of the document menus. That is no clash, because a name is looked up
    // together with its owner.
    const auto frame = MenuOwner::Frame;
    catalog.addMenu(frame, "mnuFile", QStringLiteral("&File"), groups::kBar);
    catalog.addMenu(frame, "mnuOptions", QStringLiteral("&Options"), groups::kBar);
    catalog.addMenu(frame, "HelpMenu", QStringLiteral("&Help"), groups::kBar);
}

} // namespace

// Fills the catalog with the menus, the commands and the toolbar buttons. Actions that several
// entries share are made once at the top, so that a menu item and its button cannot drift apart.
// The handlers capture the frame itself and read its state when they run, not when they are
// declared. Each menu and command name added here must also be listed in the menu tree, under the
// same owner and group, or misplacedDeclarations reports it.
void frmMDI::declareShellCommands() {
    declareDocumentMenus(catalog_);
    declareFrameMenus(catalog_);
    const auto doc = MenuOwner::Document;
    const auto frame = MenuOwner::Frame;
    const CommandAction newDocument = [this](const CommandContext&) { NewDocument(); };
    const CommandAction openDocument = [this](const CommandContext&) { OpenDocument(); };
    const CommandAction save = onDocument([](DocumentView& window) { window.Save(); });
    const CommandAction showHelp = [this](const CommandContext&) { showHelpContents(); };
    // isHidden tells whether the toolbar itself was hidden. isVisible would also be false while
    // the frame is not shown, and the tick would then be wrong.
    const CommandTest toolbarShown = [this](const CommandContext&) {
        return !picToolbar->isHidden();
    };
    // The toolbar is looked at when the command runs: a hidden one passes true, a shown one false.
    const CommandAction toggleToolbar = [this](const CommandContext&) {
        ToggleToolbar(picToolbar->isHidden());
    };
    // Turns a plain arranging function into a command action. The inner lambda copies the function
    // pointer and the frame pointer, so nothing in it refers to this local helper after the method
    // returns.
    const auto arrange = [this](void (*arrangement)(QMdiArea&)) -> CommandAction {
        return [this, arrangement](const CommandContext&) { arrangement(*mdiArea); };
    };
    // The "&" in a caption marks the access key that follows it: N here, but E in "Clos&e" and X
    // in "E&xit".
    catalog_.add(doc, "mnuFNew", QStringLiteral("&New"), groups::kFileDocuments,
                 QKeySequence(Qt::CTRL | Qt::Key_N), newDocument);
    catalog_.add(doc, "mnuFOpen", QStringLiteral("&Open..."), groups::kFileDocuments,
                 QKeySequence(Qt::CTRL | Qt::Key_O), openDocument);
    // Close's and Save As's keys are the key scheme's.
    catalog_.add(doc, "mnuFClose", QStringLiteral("Clos&e"), groups::kFileDocuments, {},
                 onDocument([](DocumentView& window) { window.closeWindow(); }));
    catalog_.add(doc, "mnuFSave", QStringLiteral("&Save"), groups::kFileDocuments,
                 QKeySequence(Qt::CTRL | Qt::Key_S), save);
    catalog_.add(doc, "mnuFSaveAs", QStringLiteral("Save &As..."), groups::kFileDocuments, {},
                 onDocument([](DocumentView& window) { window.SaveAs(); }));
    // The document's command hands over its window, whereas the frame's command of the same name
    // further down has none and passes null.
    catalog_.add(doc, "SaveWorkSpaceMenu", QStringLiteral("Save Workspace"), groups::kFileWorkspace,
                 {}, onDocument([this](DocumentView& window) { saveWorkspace(&window); }));
    // Goes through the frame's close event, where closing can still be refused. The frame's own
    // Exit below ends the program directly instead.
    catalog_.add(doc, "mnuFExit", QStringLiteral("E&xit"), groups::kFileExit, {},
                 [this](const CommandContext&) { close(); });
    // Tabs have no places of their own to arrange.
    const CommandTest asWindows = [this](const CommandContext&) { return !tabs_->isTabbed(); };
    // This command and the next two are given the test itself, not its present answer, so they
    // follow a later switch between tabs and windows.
    catalog_
        .add(doc, "mnuWCascade", QStringLiteral("&Cascade"), groups::kWindowArrangement, {},
             arrange(cascadeWindows))
        .enabledWhen(asWindows);
    catalog_
        .add(doc, "mnuWTile", QStringLiteral("&Tile"), groups::kWindowArrangement, {},
             arrange(tileWindows))
        .enabledWhen(asWindows);
    catalog_
        .add(doc, "mnuWArrange", QStringLiteral("&Arrange Icons"), groups::kWindowArrangement, {},
             arrange(arrangeWindowIcons))
        .enabledWhen(asWindows);
    catalog_.add(doc, "QLHelp", QStringLiteral("Quillet Help"), groups::kHelpContents,
                 QKeySequence(Qt::Key_F1), showHelp);

    // Shares its action with the document's New but has no key of its own, while Open below
    // declares Ctrl+O for both owners.
    catalog_.add(frame, "mnuFNew", QStringLiteral("&New"), groups::kFileDocuments, {}, newDocument);
    catalog_.add(frame, "mnuFOpen", QStringLiteral("&Open"), groups::kFileDocuments,
                 QKeySequence(Qt::CTRL | Qt::Key_O), openDocument);
    catalog_.add(frame, "SaveWorkSpaceMenu", QStringLiteral("Save Workspace"),
                 groups::kFileWorkspace, {},
                 [this](const CommandContext&) { saveWorkspace(nullptr); });
    catalog_.add(frame, "mnuFExit", QStringLiteral("E&xit"), groups::kFileExit, {},
                 [this](const CommandContext&) {
                     // The session describes the windows as they stand, so it is kept before the
                     // program is ended.
                     keepSessionTellingFailure();
                     endProgram();
                 });
    // Same caption, key and action as the document's help item, but under another name: the tree
    // has to list QLHelp for the document windows and QuilletHelp for the frame.
    catalog_.add(frame, "QuilletHelp", QStringLiteral("Quillet Help"), groups::kHelpContents,
                 QKeySequence(Qt::Key_F1), showHelp);

    // One toolbar serves both owners, so both items get the same action and the same test, and
    // their ticks agree whichever of them was used.
    for (const MenuOwner owner : {doc, frame})
        catalog_
            .add(owner, "mnuOToolbar", QStringLiteral("&Toolbar"), groups::kOptionsSwitches, {},
                 toggleToolbar)
            .checkedWhen(toolbarShown);
    declareViewOptions();
    declareZoom();
    declareWindowModes();

    catalog_.addButton("SSCommand2", 0, icons::blankPage, QStringLiteral("New"),
                       ButtonGroup::Always, newDocument);
    catalog_.addButton("SSCommand1", 360, icons::openFolder, QStringLiteral("Open"),
                       ButtonGroup::Always, openDocument);
    // Save is the only one of the three that acts on a document window, and it stands in a button
    // group of its own; New and Open work without a window and are in the group Always.
    catalog_.addButton("SSCommand7", 720, icons::floppyDisk, QStringLiteral("Save"),
                       ButtonGroup::Save, save);
}

// One size of text for every document window, kept while the program runs. Ctrl++ is
// Ctrl+Shift+= on most keyboards, reported either way; the keypad's + and - are keys of their own.
void frmMDI::declareZoom() {
    const auto doc = MenuOwner::Document;
    // Makes an action from one of Zoom's steps. The step changes the shared zoom_ first and
    // applyZoom then carries the new value to the windows; the other way round they would lag one
    // step behind.
    const auto zooming = [this](void (Zoom::*step)()) -> CommandAction {
        return [this, step](const CommandContext&) {
            (zoom_.*step)();
            applyZoom();
        };
    };
    // Ctrl+= comes first, so that a keyboard with + on Shift+= needs no Shift. The keypad's key is
    // built as a QKeyCombination because Qt::CTRL and its kin have no value for the keypad. At the
    // upper limit canZoomIn turns the command off.
    catalog_
        .add(doc, "mnuOZoomIn", QStringLiteral("Zoom In"), groups::kOptionsZoom,
             QKeySequence(Qt::CTRL | Qt::Key_Equal), zooming(&Zoom::zoomIn))
        .alsoOn(QKeySequence(Qt::CTRL | Qt::Key_Plus))
        .alsoOn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal))
        .alsoOn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus))
        .alsoOn(
            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)))
        .enabledWhen([this](const CommandContext&) { return zoom_.canZoomIn(); });
    // Minus gets no variants with Shift, only the keypad's own key beside the main one.
    catalog_
        .add(doc, "mnuOZoomOut", QStringLiteral("Zoom Out"), groups::kOptionsZoom,
             QKeySequence(Qt::CTRL | Qt::Key_Minus), zooming(&Zoom::zoomOut))
        .alsoOn(
            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)))
        .enabledWhen([this](const CommandContext&) { return zoom_.canZoomOut(); });
    // Has no test and so stays enabled at every size; at normal size it merely applies that size
    // again.
    catalog_.add(doc, "mnuONormalSize", QStringLiteral("Normal Size"), groups::kOptionsZoom,
                 QKeySequence(Qt::CTRL | Qt::Key_0), zooming(&Zoom::normalSize));
}

// Options the user turns on for every document window, kept in the settings.
void frmMDI::declareViewOptions() {
    // The options differ only in name, caption and setting. A new one takes one more call below, a
    // setting to go with it and an entry for its name in the Options switches group of the
    // document's menu tree.
    const auto option = [this](const char* name, const QString& caption,
                               const SettingSwitch& choice) {
        // The callback does not say which option changed: applyViewOptions is the same for all
        // four.
        addSwitch(catalog_, MenuOwner::Document, name, caption, groups::kOptionsSwitches, choice,
                  [this](const CommandContext&) { applyViewOptions(); });
    };
    option("mnuOLineNumbers", QStringLiteral("&Line Numbers"), kLineNumbers);
    option("mnuOStatusBar", QStringLiteral("&Status Bar"), kStatusBar);
    option("mnuOWordWrap", QStringLiteral("&Word Wrap"), kWordWrap);
    // L, S and W already serve the three options above, so the access key here is the N within
    // "Line".
    option("mnuOShowWhitespace", QStringLiteral("Show Whitespace and Li&ne Ends"), kShowWhitespace);
}

} // namespace quillet
