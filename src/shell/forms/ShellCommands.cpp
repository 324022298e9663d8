// The shell's own commands: files, the toolbar's file buttons, the Options menu's Toolbar,
// window arrangement and help, with the menus of the document windows and of the frame.
#include "shell/forms/ArrangeWindows.h"
#include "shell/forms/ToolbarIcons.h"
#include "shell/forms/frmMDI.h"
#include "shell/forms/frmNotePad.h"

#include <QMdiArea>

namespace quillet {

namespace {

// The document window's menu bar and its Font submenu; the HtmlEdit popup is the HTML commands'.
void declareDocumentMenus(CommandCatalog& catalog) {
    const auto doc = MenuOwner::Document;
    catalog.menus.insert(catalog.menus.end(),
                         {
                             {doc, "mnuFile", QStringLiteral("&File"), {kMenuBar, 0, 10}},
                             {doc, "mnuEdit", QStringLiteral("&Edit"), {kMenuBar, 0, 20}},
                             {doc, "ToolsMenu", QStringLiteral("&Tools"), {kMenuBar, 0, 30}},
                             {doc, "mnuOptions", QStringLiteral("&Options"), {kMenuBar, 0, 40}},
                             {doc, "mnuFont", QStringLiteral("&Font"), {"mnuOptions", 1, 30}},
                             {doc, "mnuWindow", QStringLiteral("&Window"), {kMenuBar, 0, 50}},
                             {doc, "HelpMenu", QStringLiteral("&Help"), {kMenuBar, 0, 60}},
                         });
}

// The frame's own bar, between whose menus System Edit stands as an item.
void declareFrameMenus(CommandCatalog& catalog) {
    const auto frame = MenuOwner::Frame;
    catalog.menus.insert(catalog.menus.end(),
                         {
                             {frame, "mnuFile", QStringLiteral("&File"), {kMenuBar, 0, 10}},
                             {frame, "mnuOptions", QStringLiteral("&Options"), {kMenuBar, 0, 20}},
                             {frame, "HelpMenu", QStringLiteral("&Help"), {kMenuBar, 0, 40}},
                         });
}

// The items that act on the document window whose menu holds them.
template <class Handler> CommandAction onWindow(Handler handler) {
    return [handler](const CommandContext& context) {
        if (context.document)
            handler(*context.document);
    };
}

} // namespace

void frmMDI::declareShellCommands() {
    declareDocumentMenus(catalog_);
    declareFrameMenus(catalog_);
    const auto doc = MenuOwner::Document;
    const auto frame = MenuOwner::Frame;
    const CommandAction newDocument = [this](const CommandContext&) { NewDocument(); };
    const CommandAction openDocument = [this](const CommandContext&) { OpenDocument(); };
    const CommandAction save = onWindow([](frmNotePad& window) { window.Save(); });
    const CommandAction showHelp = [this](const CommandContext&) { showHelpContents(); };
    const CommandTest toolbarShown = [this](const CommandContext&) {
        return !picToolbar->isHidden();
    };
    const CommandAction toggleToolbar = [this](const CommandContext&) {
        ToggleToolbar(picToolbar->isHidden());
    };
    const auto arrange = [this](void (*arrangement)(QMdiArea&)) -> CommandAction {
        return [this, arrangement](const CommandContext&) { arrangement(*mdiArea); };
    };
    catalog_.commands.insert(
        catalog_.commands.end(),
        {
            {doc,
             "mnuFNew",
             QStringLiteral("&New"),
             {"mnuFile", 1, 10},
             QKeySequence(Qt::CTRL | Qt::Key_N),
             newDocument},
            {doc,
             "mnuFOpen",
             QStringLiteral("&Open..."),
             {"mnuFile", 1, 30},
             QKeySequence(Qt::CTRL | Qt::Key_O),
             openDocument},
            {doc,
             "mnuFClose",
             QStringLiteral("Clos&e"),
             {"mnuFile", 1, 40},
             QKeySequence(Qt::CTRL | Qt::Key_E),
             onWindow([](frmNotePad& window) { window.closeWindow(); })},
            {doc,
             "mnuFSave",
             QStringLiteral("&Save"),
             {"mnuFile", 1, 50},
             QKeySequence(Qt::CTRL | Qt::Key_S),
             save},
            {doc,
             "mnuFSaveAs",
             QStringLiteral("Save &As..."),
             {"mnuFile", 1, 60},
             QKeySequence(Qt::CTRL | Qt::Key_A),
             onWindow([](frmNotePad& window) { window.SaveAs(); })},
            {doc,
             "SaveWorkSpaceMenu",
             QStringLiteral("Save Workspace"),
             {"mnuFile", 2, 10},
             {},
             onWindow([this](frmNotePad& window) { saveWorkspace(&window); })},
            {doc,
             "mnuFExit",
             QStringLiteral("E&xit"),
             {"mnuFile", 4, 10},
             {},
             [this](const CommandContext&) { close(); }},
            {doc,
             "mnuOToolbar",
             QStringLiteral("&Toolbar"),
             {"mnuOptions", 1, 10},
             {},
             toggleToolbar,
             {},
             toolbarShown},
            {doc,
             "mnuWCascade",
             QStringLiteral("&Cascade"),
             {"mnuWindow", 1, 10},
             {},
             arrange(cascadeWindows)},
            {doc,
             "mnuWTile",
             QStringLiteral("&Tile"),
             {"mnuWindow", 1, 20},
             {},
             arrange(tileWindows)},
            {doc,
             "mnuWArrange",
             QStringLiteral("&Arrange Icons"),
             {"mnuWindow", 1, 30},
             {},
             arrange(arrangeWindowIcons)},
            {doc,
             "QLHelp",
             QStringLiteral("Quillet Help"),
             {"HelpMenu", 2, 10},
             QKeySequence(Qt::Key_F1),
             showHelp},

            {frame, "mnuFNew", QStringLiteral("&New"), {"mnuFile", 1, 10}, {}, newDocument},
            {frame,
             "mnuFOpen",
             QStringLiteral("&Open"),
             {"mnuFile", 1, 30},
             QKeySequence(Qt::CTRL | Qt::Key_O),
             openDocument},
            {frame,
             "SaveWorkSpaceMenu",
             QStringLiteral("Save Workspace"),
             {"mnuFile", 2, 10},
             {},
             [this](const CommandContext&) { saveWorkspace(nullptr); }},
            {frame,
             "mnuFExit",
             QStringLiteral("E&xit"),
             {"mnuFile", 3, 10},
             {},
             [this](const CommandContext&) { endProgram(); }},
            {frame,
             "mnuOToolbar",
             QStringLiteral("&Toolbar"),
             {"mnuOptions", 1, 10},
             {},
             toggleToolbar,
             {},
             toolbarShown},
            {frame,
             "QuilletHelp",
             QStringLiteral("Quillet Help"),
             {"HelpMenu", 2, 10},
             QKeySequence(Qt::Key_F1),
             showHelp},
        });
    catalog_.buttons.insert(
        catalog_.buttons.end(),
        {
            {"SSCommand2", 0, icons::blankPage, QStringLiteral("New"), ButtonGroup::Always,
             newDocument},
            {"SSCommand1", 360, icons::openFolder, QStringLiteral("Open"), ButtonGroup::Always,
             openDocument},
            {"SSCommand7", 720, icons::floppyDisk, QStringLiteral("Save"), ButtonGroup::Save, save},
        });
}

} // namespace quillet
