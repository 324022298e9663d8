#include "shell/forms/frmNotePad.h"

#include "platform/Files.h"
#include "platform/TextEncoding.h"
#include "platform/qt/QtText.h"
#include "platform/qt/ScintillaEditor.h"
#include "shell/Captions.h"
#include "shell/FileModule.h"
#include "shell/forms/DocumentHost.h"
#include "shell/forms/MenuItems.h"

#include <QCloseEvent>
#include <QCursor>
#include <QMenu>
#include <QPointer>
#include <QResizeEvent>

namespace quillet {

frmNotePad::frmNotePad(DocumentHost& host, int slot)
    : host_(host), slot_(slot), Text1(new ScintillaEditor(this)), text_(*Text1) {
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(rect());
    setFocusProxy(Text1);
    buildMenus();
    buildHtmlMenu();
    // The menus' shortcut keys reach the menus, not the editor's own commands.
    QList<QKeySequence> shortcuts;
    for (const QMenu* menu : findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            if (!action->shortcut().isEmpty())
                shortcuts << action->shortcut();
    Text1->releaseKeys(shortcuts);
    connect(Text1, &ScintillaEditor::controlCharacter, this, &frmNotePad::popUpForControlCharacter);
    connect(Text1, &ScintillaEditor::gotFocus, this, &frmNotePad::textFocused);
    connect(Text1, &ScintillaEditor::textChanging, this, [this] {
        host_.documents().setChanged(slot_, true);
        emit textEdited();
    });
    setCaption("Untitled");
}

void frmNotePad::buildMenus() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFNew =
        addMenuItem(mnuFile, "mnuFNew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N));
    NEWHTMLMM = addMenuItem(mnuFile, "NEWHTMLMM", QStringLiteral("New HTML"));
    mnuFOpen = addMenuItem(mnuFile, "mnuFOpen", QStringLiteral("&Open..."),
                           QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFClose = addMenuItem(mnuFile, "mnuFClose", QStringLiteral("Clos&e"),
                            QKeySequence(Qt::CTRL | Qt::Key_E));
    mnuFSave = addMenuItem(mnuFile, "mnuFSave", QStringLiteral("&Save"),
                           QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuFSaveAs = addMenuItem(mnuFile, "mnuFSaveAs", QStringLiteral("Save &As..."),
                             QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuFPreview = addMenuItem(mnuFile, "mnuFPreview", QStringLiteral("Pre&view in Browser"),
                              QKeySequence(Qt::Key_F12));
    mnuFile->addSeparator();
    SaveWorkSpaceMenu = addMenuItem(mnuFile, "SaveWorkSpaceMenu", QStringLiteral("Save Workspace"));
    mnuFile->addSeparator();
    PrintText = addMenuItem(mnuFile, "PrintText", QStringLiteral("Print"));
    PrintBooklet = addMenuItem(mnuFile, "PrintBooklet", QStringLiteral("Print Booklet"));
    PrintSetup = addMenuItem(mnuFile, "PrintSetup", QStringLiteral("Print Setup"));
    mnuFile->addSeparator();
    mnuFExit = addMenuItem(mnuFile, "mnuFExit", QStringLiteral("E&xit"));
    mnuRecentFile = addRecentFileItems(mnuFile);
    connect(mnuFile, &QMenu::aboutToShow, this, &frmNotePad::refreshWindowList);

    mnuEdit = new QMenu(QStringLiteral("&Edit"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    mnuECut = addMenuItem(mnuEdit, "mnuECut", QStringLiteral("Cu&t"),
                          QKeySequence(Qt::SHIFT | Qt::Key_Delete));
    mnuECopy = addMenuItem(mnuEdit, "mnuECopy", QStringLiteral("&Copy"),
                           QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuEPaste = addMenuItem(mnuEdit, "mnuEPaste", QStringLiteral("&Paste"),
                            QKeySequence(Qt::SHIFT | Qt::Key_Insert));
    mnuEDelete =
        addMenuItem(mnuEdit, "mnuEDelete", QStringLiteral("De&lete"), QKeySequence(Qt::Key_Delete));
    mnuEdit->addSeparator();
    mnuESelectAll = addMenuItem(mnuEdit, "mnuESelectAll", QStringLiteral("Select &All"));
    mnuEdit->addSeparator();
    mnuSFind = addMenuItem(mnuEdit, "mnuSFind", QStringLiteral("&Find"), QKeySequence(Qt::Key_F2));
    mnuSFindNext = addMenuItem(mnuEdit, "mnuSFindNext", QStringLiteral("Find &Next"),
                               QKeySequence(Qt::Key_F3));

    ToolsMenu = new QMenu(QStringLiteral("&Tools"), this);
    ToolsMenu->setObjectName(QStringLiteral("ToolsMenu"));
    SpellMenu = addMenuItem(ToolsMenu, "SpellMenu", QStringLiteral("Spell Check"));
    SpellTextOnlyMenu =
        addMenuItem(ToolsMenu, "SpellTextOnlyMenu", QStringLiteral("Spell Check Text &Only"));
    SpellTextOnlyMenu->setCheckable(true);
    ToolsMenu->addSeparator();
    SystemEditMenu = addMenuItem(ToolsMenu, "SystemEditMenu", QStringLiteral("System Edit"));

    mnuOptions = new QMenu(QStringLiteral("&Options"), this);
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOToolbar = addMenuItem(mnuOptions, "mnuOToolbar", QStringLiteral("&Toolbar"));
    mnuOToolbar->setCheckable(true);
    mnuOHtmlColours = addMenuItem(mnuOptions, "mnuOHtmlColours", QStringLiteral("&HTML Colours"));
    mnuOHtmlColours->setCheckable(true);
    mnuFont = mnuOptions->addMenu(QStringLiteral("&Font"));
    mnuFont->setObjectName(QStringLiteral("mnuFont"));
    ArialMenu = addMenuItem(mnuFont, "ArialMenu", QStringLiteral("Select Font"));
    ArialMenu->setCheckable(true);
    mnuFont->addSeparator();
    SystemMenu = addMenuItem(mnuFont, "SystemMenu", QStringLiteral("System Font"));
    SystemMenu->setCheckable(true);

    mnuWindow = new QMenu(QStringLiteral("&Window"), this);
    mnuWindow->setObjectName(QStringLiteral("mnuWindow"));
    mnuWCascade = addMenuItem(mnuWindow, "mnuWCascade", QStringLiteral("&Cascade"));
    mnuWTile = addMenuItem(mnuWindow, "mnuWTile", QStringLiteral("&Tile"));
    mnuWArrange = addMenuItem(mnuWindow, "mnuWArrange", QStringLiteral("&Arrange Icons"));

    HelpMenu = new QMenu(QStringLiteral("&Help"), this);
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    AboutQL = addMenuItem(HelpMenu, "AboutQL", QStringLiteral("&About Quillet"));
    HelpMenu->addSeparator();
    QLHelp =
        addMenuItem(HelpMenu, "QLHelp", QStringLiteral("Quillet Help"), QKeySequence(Qt::Key_F1));

    // The window's own commands.
    connect(mnuFClose, &QAction::triggered, this, &frmNotePad::closeWindow);
    connect(mnuFSave, &QAction::triggered, this, [this] { Save(); });
    connect(mnuFSaveAs, &QAction::triggered, this, &frmNotePad::SaveAs);

    // The commands others carry out.
    const std::pair<QAction*, void (frmNotePad::*)()> announced[] = {
        {mnuFNew, &frmNotePad::newChosen},
        {NEWHTMLMM, &frmNotePad::newHtmlChosen},
        {mnuFOpen, &frmNotePad::openChosen},
        {SaveWorkSpaceMenu, &frmNotePad::saveWorkspaceChosen},
        {PrintText, &frmNotePad::printChosen},
        {PrintBooklet, &frmNotePad::printBookletChosen},
        {PrintSetup, &frmNotePad::printSetupChosen},
        {mnuFPreview, &frmNotePad::previewChosen},
        {mnuFExit, &frmNotePad::exitChosen},
        {mnuECut, &frmNotePad::cutChosen},
        {mnuECopy, &frmNotePad::copyChosen},
        {mnuEPaste, &frmNotePad::pasteChosen},
        {mnuEDelete, &frmNotePad::deleteChosen},
        {mnuESelectAll, &frmNotePad::selectAllChosen},
        {mnuSFind, &frmNotePad::findChosen},
        {mnuSFindNext, &frmNotePad::findNextChosen},
        {SpellMenu, &frmNotePad::spellCheckChosen},
        {SystemEditMenu, &frmNotePad::systemEditChosen},
        {SystemMenu, &frmNotePad::systemFontChosen},
        {mnuWCascade, &frmNotePad::cascadeChosen},
        {mnuWTile, &frmNotePad::tileChosen},
        {mnuWArrange, &frmNotePad::arrangeIconsChosen},
        {AboutQL, &frmNotePad::aboutChosen},
        {QLHelp, &frmNotePad::helpChosen},
    };
    for (const auto& [action, signal] : announced)
        connect(action, &QAction::triggered, this, signal);
    for (size_t k = 1; k < mnuRecentFile.size(); ++k)
        connect(mnuRecentFile[k], &QAction::triggered, this, [this, item = mnuRecentFile[k]] {
            emit recentFileChosen(recentItemCaption(item));
        });
    connect(mnuOptions, &QMenu::aboutToShow, this, &frmNotePad::optionsMenuOpening);
    connect(mnuOToolbar, &QAction::triggered, this, &frmNotePad::toolbarChosen);
    connect(mnuOHtmlColours, &QAction::triggered, this, &frmNotePad::htmlColoursChosen);
    connect(SpellTextOnlyMenu, &QAction::triggered, this, &frmNotePad::spellTextOnlyChosen);
    // A checkable item turns its own mark over when chosen; the command decides both marks.
    connect(ArialMenu, &QAction::triggered, this, [this](bool checked) {
        ArialMenu->setChecked(!checked);
        emit selectFontChosen();
    });
}

// The popup's clipboard items are the Edit menu's own commands.
void frmNotePad::buildHtmlMenu() {
    mnuHTML = new QMenu(QStringLiteral("HtmlEdit"), this);
    mnuHTML->setObjectName(QStringLiteral("mnuHTML"));
    const std::pair<const char*, QAction*> clipboardItems[] = {
        {"HTMLCut", mnuECut}, {"HTMLCopy", mnuECopy}, {"HTMLPaste", mnuEPaste}};
    for (const auto& [name, editItem] : clipboardItems)
        connect(addMenuItem(mnuHTML, name, editItem->text()), &QAction::triggered, editItem,
                &QAction::trigger);
    mnuHTML->addSeparator()->setObjectName(QStringLiteral("nul24"));
}

// Preview closes the popup, below the designed items.
void frmNotePad::addHtmlItems(const QList<QAction*>& items) {
    mnuHTML->addActions(items);
    mnuHTML->addSeparator();
    connect(addMenuItem(mnuHTML, "HTMLPreview", mnuFPreview->text()), &QAction::triggered,
            mnuFPreview, &QAction::trigger);
}

QList<QAction*> frmNotePad::menuBarActions() const {
    return {mnuFile->menuAction(),    mnuEdit->menuAction(),   ToolsMenu->menuAction(),
            mnuOptions->menuAction(), mnuWindow->menuAction(), HelpMenu->menuAction()};
}

void frmNotePad::setCaption(const std::string& caption, const std::string& filePath) {
    caption_ = caption;
    filePath_ = filePath;
    setWindowTitle(qs(caption));
    refreshHtmlState();
}

void frmNotePad::setHtmlColours(bool on) {
    htmlColours_ = on;
    mnuOHtmlColours->setChecked(on);
    refreshHtmlState();
}

void frmNotePad::setSpellTextOnlyMark(bool on) {
    SpellTextOnlyMenu->setChecked(on);
}

void frmNotePad::refreshHtmlState() {
    const bool html = isHtmlCaption(caption_);
    text_.setMarkupColours(html && htmlColours_);
    mnuFPreview->setEnabled(html);
}

QMenu* frmNotePad::controlBMenu() const {
    return isHtmlCaption(caption_) ? mnuHTML : mnuEdit;
}

void frmNotePad::showRecentFiles(const std::vector<std::string>& entries) {
    showRecentEntries(mnuRecentFile, entries);
}

void frmNotePad::setToolbarMark(bool shown) {
    mnuOToolbar->setChecked(shown);
}

void frmNotePad::setFontMarks(bool selectFont, bool systemFont) {
    ArialMenu->setChecked(selectFont);
    SystemMenu->setChecked(systemFont);
}

std::optional<std::string> frmNotePad::Save() {
    const std::string path =
        isUntitled(caption_) ? SaveAsDialog(host_.platform().dialog, "") : filePath();
    if (!path.empty() && !WriteDocument(path))
        return std::nullopt;
    return path;
}

// A saved window offers its real path: where letter case matters, the caption names no file.
void frmNotePad::SaveAs() {
    const std::string path =
        SaveAsDialog(host_.platform().dialog, isUntitled(caption_) ? "Untitled.txt" : filePath());
    if (path.empty())
        return;
    WriteDocument(path);
    host_.RememberRecentFile(path);
}

bool frmNotePad::WriteDocument(const std::string& path) {
    Platform& platform = host_.platform();
    if (const auto change = path == filePath() ? fileWatch_.changeSince(path) : std::nullopt)
        if (!platform.messageBox.confirm(overwriteQuestion(caption_))) {
            // No answers this change: becoming active does not ask about it again.
            fileWatch_.answered(*change);
            return false;
        }
    Result<> written;
    {
        Hourglass busy(platform.pointer);
        written = writeFileAtomically(path, text_.text() + "\r\n");
    }
    if (!written) {
        platform.messageBox.show(written.error().description(), MessageButtons::Ok,
                                 MessageIcon::Exclamation, kApplicationTitle);
        return false;
    }
    // A window written to its own file keeps its caption: a system file's caption names it as
    // the system it was made for does, while the real path may differ.
    if (path != filePath())
        setCaption(captionForPath(path), path);
    fileWatch_.remember(path);
    host_.documents().setChanged(slot_, false);
    emit saved();
    return true;
}

void frmNotePad::watchFile() {
    fileWatch_.remember(filePath());
}

void frmNotePad::checkFileOnDisk() {
    // The questions' own boxes change the active window; one change is asked about once.
    if (checkingFile_)
        return;
    checkingFile_ = true;
    MessageBox& messageBox = host_.platform().messageBox;
    switch (fileWatch_.check(filePath())) {
    case FileWatch::Change::Deleted:
        host_.documents().setChanged(slot_, true);
        break;
    case FileWatch::Change::Modified:
        if (messageBox.confirm(reloadQuestion(caption_)) &&
            (!host_.documents().changed(slot_) ||
             messageBox.confirm(reloadOverChangesQuestion(caption_))))
            reloadFile();
        break;
    case FileWatch::Change::None:
        break;
    }
    checkingFile_ = false;
}

void frmNotePad::reloadFile() {
    const Result<std::string> content = readWholeFile(filePath());
    if (!content) {
        host_.platform().messageBox.inform(cantOpenMessage(filePath()));
        return;
    }
    // The other program may have written the file in another character set.
    text_.setEncoding(detectEncoding(*content));
    text_.setText(*content);
    host_.documents().setChanged(slot_, false);
    fileWatch_.remember(filePath());
}

bool frmNotePad::QueryUnload() {
    if (!host_.documents().changed(slot_))
        return true;
    switch (host_.platform().messageBox.show(closeQuestion(caption_), MessageButtons::YesNoCancel,
                                             MessageIcon::Exclamation, kFrameCaption)) {
    case MessageAnswer::Yes: {
        const std::string path = isUntitled(caption_)
                                     ? SaveAsDialog(host_.platform().dialog, "untitled.txt")
                                     : filePath();
        return !path.empty() && WriteDocument(path);
    }
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

// The control swallows the character, so Ctrl+B never reaches the text.
void frmNotePad::popUpForControlCharacter(int code) {
    if (code == 2)
        controlBMenu()->popup(QCursor::pos());
}

// The platform's list of open document windows at the end of the File menu.
void frmNotePad::refreshWindowList() {
    qDeleteAll(windowListActions_);
    windowListActions_.clear();
    const QList<frmNotePad*> windows = host_.documentWindows();
    if (windows.isEmpty())
        return;
    windowListActions_ << mnuFile->addSeparator();
    int number = 1;
    for (frmNotePad* window : windows) {
        QAction* item = mnuFile->addAction(QStringLiteral("&%1 %2").arg(number++).arg(
            window->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setCheckable(true);
        item->setChecked(window == host_.activeDocument());
        connect(item, &QAction::triggered, this, [this, target = QPointer<frmNotePad>(window)] {
            if (target)
                host_.activateDocument(*target);
        });
        windowListActions_ << item;
    }
}

void frmNotePad::closeWindow() {
    QWidget* frame = parentWidget();
    (frame ? frame : this)->close();
}

void frmNotePad::closeEvent(QCloseEvent* event) {
    if (!QueryUnload()) {
        event->ignore();
        return;
    }
    event->accept();
    emit unloaded();
}

void frmNotePad::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QWidget* frame = parentWidget();
    if ((frame && frame->isMinimized()) || height() == 0)
        return;
    Text1->hide();
    Text1->setGeometry(rect());
    Text1->show();
}

} // namespace quillet
