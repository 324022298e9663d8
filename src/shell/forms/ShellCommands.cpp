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
    catalog.addMenu(doc, "mnuFile", QStringLiteral("&File"), {kMenuBar, 0, 10});
    catalog.addMenu(doc, "mnuEdit", QStringLiteral("&Edit"), {kMenuBar, 0, 20});
    catalog.addMenu(doc, "ToolsMenu", QStringLiteral("&Tools"), {kMenuBar, 0, 30});
    catalog.addMenu(doc, "mnuOptions", QStringLiteral("&Options"), {kMenuBar, 0, 40});
    catalog.addMenu(doc, "mnuFont", QStringLiteral("&Font"), {"mnuOptions", 1, 30});
    catalog.addMenu(doc, "mnuWindow", QStringLiteral("&Window"), {kMenuBar, 0, 50});
    catalog.addMenu(doc, "HelpMenu", QStringLiteral("&Help"), {kMenuBar, 0, 60});
}

// The frame's own bar, between whose menus System Edit stands as an item.
void declareFrameMenus(CommandCatalog& catalog) {
    const auto frame = MenuOwner::Frame;
    catalog.addMenu(frame, "mnuFile", QStringLiteral("&File"), {kMenuBar, 0, 10});
    catalog.addMenu(frame, "mnuOptions", QStringLiteral("&Options"), {kMenuBar, 0, 20});
    catalog.addMenu(frame, "HelpMenu", QStringLiteral("&Help"), {kMenuBar, 0, 40});
}

} // namespace

void frmMDI::declareShellCommands() {
    declareDocumentMenus(catalog_);
    declareFrameMenus(catalog_);
    const auto doc = MenuOwner::Document;
    const auto frame = MenuOwner::Frame;
    const CommandAction newDocument = [this](const CommandContext&) { NewDocument(); };
    const CommandAction openDocument = [this](const CommandContext&) { OpenDocument(); };
    const CommandAction save = onDocument([](DocumentView& window) { window.Save(); });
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
    catalog_.add(doc, "mnuFNew", QStringLiteral("&New"), {"mnuFile", 1, 10},
                 QKeySequence(Qt::CTRL | Qt::Key_N), newDocument);
    catalog_.add(doc, "mnuFOpen", QStringLiteral("&Open..."), {"mnuFile", 1, 30},
                 QKeySequence(Qt::CTRL | Qt::Key_O), openDocument);
    catalog_.add(doc, "mnuFClose", QStringLiteral("Clos&e"), {"mnuFile", 1, 40},
                 QKeySequence(Qt::CTRL | Qt::Key_E),
                 onDocument([](DocumentView& window) { window.closeWindow(); }));
    catalog_.add(doc, "mnuFSave", QStringLiteral("&Save"), {"mnuFile", 1, 50},
                 QKeySequence(Qt::CTRL | Qt::Key_S), save);
    catalog_.add(doc, "mnuFSaveAs", QStringLiteral("Save &As..."), {"mnuFile", 1, 60},
                 QKeySequence(Qt::CTRL | Qt::Key_A),
                 onDocument([](DocumentView& window) { window.SaveAs(); }));
    catalog_.add(doc, "SaveWorkSpaceMenu", QStringLiteral("Save Workspace"), {"mnuFile", 2, 10}, {},
                 onDocument([this](DocumentView& window) { saveWorkspace(&window); }));
    catalog_.add(doc, "mnuFExit", QStringLiteral("E&xit"), {"mnuFile", 4, 10}, {},
                 [this](const CommandContext&) { close(); });
    // Tabs have no places of their own to arrange.
    const CommandTest asWindows = [this](const CommandContext&) { return !tabs_->isTabbed(); };
    catalog_
        .add(doc, "mnuWCascade", QStringLiteral("&Cascade"), {"mnuWindow", 1, 10}, {},
             arrange(cascadeWindows))
        .enabledWhen(asWindows);
    catalog_
        .add(doc, "mnuWTile", QStringLiteral("&Tile"), {"mnuWindow", 1, 20}, {},
             arrange(tileWindows))
        .enabledWhen(asWindows);
    catalog_
        .add(doc, "mnuWArrange", QStringLiteral("&Arrange Icons"), {"mnuWindow", 1, 30}, {},
             arrange(arrangeWindowIcons))
        .enabledWhen(asWindows);
    catalog_.add(doc, "QLHelp", QStringLiteral("Quillet Help"), {"HelpMenu", 2, 10},
                 QKeySequence(Qt::Key_F1), showHelp);

    catalog_.add(frame, "mnuFNew", QStringLiteral("&New"), {"mnuFile", 1, 10}, {}, newDocument);
    catalog_.add(frame, "mnuFOpen", QStringLiteral("&Open"), {"mnuFile", 1, 30},
                 QKeySequence(Qt::CTRL | Qt::Key_O), openDocument);
    catalog_.add(frame, "SaveWorkSpaceMenu", QStringLiteral("Save Workspace"), {"mnuFile", 2, 10},
                 {}, [this](const CommandContext&) { saveWorkspace(nullptr); });
    catalog_.add(frame, "mnuFExit", QStringLiteral("E&xit"), {"mnuFile", 3, 10}, {},
                 [this](const CommandContext&) {
                     keepSessionTellingFailure();
                     endProgram();
                 });
    catalog_.add(frame, "QuilletHelp", QStringLiteral("Quillet Help"), {"HelpMenu", 2, 10},
                 QKeySequence(Qt::Key_F1), showHelp);

    for (const MenuOwner owner : {doc, frame})
        catalog_
            .add(owner, "mnuOToolbar", QStringLiteral("&Toolbar"), {"mnuOptions", 1, 10}, {},
                 toggleToolbar)
            .checkedWhen(toolbarShown);
    declareViewOptions();
    declareZoom();
    declareWindowModes();

    catalog_.addButton("SSCommand2", 0, icons::blankPage, QStringLiteral("New"),
                       ButtonGroup::Always, newDocument);
    catalog_.addButton("SSCommand1", 360, icons::openFolder, QStringLiteral("Open"),
                       ButtonGroup::Always, openDocument);
    catalog_.addButton("SSCommand7", 720, icons::floppyDisk, QStringLiteral("Save"),
                       ButtonGroup::Save, save);
}

// One size of text for every document window, kept while the program runs. Ctrl++ is
// Ctrl+Shift+= on most keyboards, reported either way; the keypad's + and - are keys of their own.
void frmMDI::declareZoom() {
    const auto doc = MenuOwner::Document;
    const auto zooming = [this](void (Zoom::*step)()) -> CommandAction {
        return [this, step](const CommandContext&) {
            (zoom_.*step)();
            applyZoom();
        };
    };
    catalog_
        .add(doc, "mnuOZoomIn", QStringLiteral("Zoom In"), {"mnuOptions", 2, 10},
             QKeySequence(Qt::CTRL | Qt::Key_Equal), zooming(&Zoom::zoomIn))
        .alsoOn(QKeySequence(Qt::CTRL | Qt::Key_Plus))
        .alsoOn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Equal))
        .alsoOn(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Plus))
        .alsoOn(
            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus)))
        .enabledWhen([this](const CommandContext&) { return zoom_.canZoomIn(); });
    catalog_
        .add(doc, "mnuOZoomOut", QStringLiteral("Zoom Out"), {"mnuOptions", 2, 20},
             QKeySequence(Qt::CTRL | Qt::Key_Minus), zooming(&Zoom::zoomOut))
        .alsoOn(
            QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus)))
        .enabledWhen([this](const CommandContext&) { return zoom_.canZoomOut(); });
    catalog_.add(doc, "mnuONormalSize", QStringLiteral("Normal Size"), {"mnuOptions", 2, 30},
                 QKeySequence(Qt::CTRL | Qt::Key_0), zooming(&Zoom::normalSize));
}

// Options the user turns on for every document window, kept in the settings.
void frmMDI::declareViewOptions() {
    const auto option = [this](const char* name, const QString& caption, int position,
                               const SettingSwitch& choice) {
        addSwitch(catalog_, MenuOwner::Document, name, caption, {"mnuOptions", 1, position}, choice,
                  [this](const CommandContext&) { applyViewOptions(); });
    };
    option("mnuOLineNumbers", QStringLiteral("&Line Numbers"), 40, kLineNumbers);
    option("mnuOStatusBar", QStringLiteral("&Status Bar"), 50, kStatusBar);
    option("mnuOWordWrap", QStringLiteral("&Word Wrap"), 60, kWordWrap);
}

} // namespace quillet
