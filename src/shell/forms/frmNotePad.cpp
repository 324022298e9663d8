#include "shell/forms/frmNotePad.h"

#include "platform/qt/QtText.h"
#include "platform/qt/ScintillaTextControl.h"
#include "shell/Captions.h"
#include "shell/forms/MenuItems.h"
#include "shell/forms/frmMDI.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QCursor>
#include <QMdiSubWindow>
#include <QPointer>
#include <QResizeEvent>

namespace quillet {

frmNotePad::frmNotePad(frmMDI& frame, int slot) : frame_(frame), slot_(slot) {
    Text1 = new ScintillaTextControl(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(rect());
    setFocusProxy(Text1);
    buildMenus();
    Text1->releaseKeys(menuShortcuts());
    connect(Text1, &ScintillaTextControl::controlCharacter, this,
            &frmNotePad::popUpForControlCharacter);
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
    ToolsMenu->addSeparator();
    SystemEditMenu = addMenuItem(ToolsMenu, "SystemEditMenu", QStringLiteral("System Edit"));

    mnuOptions = new QMenu(QStringLiteral("&Options"), this);
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOToolbar = addMenuItem(mnuOptions, "mnuOToolbar", QStringLiteral("&Toolbar"));
    mnuOToolbar->setCheckable(true);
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

    mnuHTML = new QMenu(QStringLiteral("HtmlEdit"), this);
    mnuHTML->setObjectName(QStringLiteral("mnuHTML"));
}

QList<QAction*> frmNotePad::menuBarActions() const {
    return {mnuFile->menuAction(),    mnuEdit->menuAction(),   ToolsMenu->menuAction(),
            mnuOptions->menuAction(), mnuWindow->menuAction(), HelpMenu->menuAction()};
}

QList<QKeySequence> frmNotePad::menuShortcuts() const {
    QList<QKeySequence> keys;
    for (const QMenu* menu : findChildren<QMenu*>())
        for (const QAction* action : menu->actions())
            if (!action->shortcut().isEmpty())
                keys << action->shortcut();
    return keys;
}

void frmNotePad::setCaption(const std::string& caption, const std::string& filePath) {
    caption_ = caption;
    filePath_ = filePath;
    setWindowTitle(qs(caption));
}

QMenu* frmNotePad::controlBMenu() const {
    return isHtmlCaption(caption_) ? mnuHTML : mnuEdit;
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
    const QList<frmNotePad*> windows = frame_.documentWindows();
    if (windows.isEmpty())
        return;
    windowListActions_ << mnuFile->addSeparator();
    int number = 1;
    for (frmNotePad* window : windows) {
        QAction* item = mnuFile->addAction(QStringLiteral("&%1 %2").arg(number++).arg(
            window->windowTitle().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setCheckable(true);
        item->setChecked(window == frame_.activeDocument());
        connect(item, &QAction::triggered, this, [this, target = QPointer<frmNotePad>(window)] {
            if (target)
                frame_.activateDocument(target);
        });
        windowListActions_ << item;
    }
}

void frmNotePad::closeEvent(QCloseEvent* event) {
    if (!queried_ && !frame_.queryUnload(*this)) {
        event->ignore();
        return;
    }
    event->accept();
    frame_.unloadDocument(*this);
}

void frmNotePad::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QWidget* window = parentWidget();
    if ((window && window->isMinimized()) || height() == 0)
        return;
    Text1->hide();
    Text1->setGeometry(rect());
    Text1->show();
}

} // namespace quillet
