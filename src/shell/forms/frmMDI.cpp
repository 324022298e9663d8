#include "shell/forms/frmMDI.h"

#include "about/forms/about.h"
#include "booklet/forms/PrintBookletCommand.h"
#include "edit/forms/EditingCommands.h"
#include "html/HtmlColours.h"
#include "html/forms/HtmlCommands.h"
#include "platform/Files.h"
#include "platform/qt/Twips.h"
#include "shell/Captions.h"
#include "shell/FileModule.h"
#include "shell/RecentFiles.h"
#include "shell/forms/ArrangeWindows.h"
#include "shell/forms/MenuItems.h"
#include "shell/forms/ProgramIcon.h"
#include "shell/forms/RecoveryKeeper.h"
#include "shell/forms/ToolWindow.h"
#include "shell/forms/ToolbarIcons.h"
#include "shell/forms/frmNotePad.h"
#include "spell/SpellTextOnly.h"
#include "spell/forms/SpellCheck.h"
#include "sysedit/forms/SystemEdit.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace quillet {

namespace {

constexpr int kDesignedWidth = 8550;
constexpr int kDesignedHeight = 4920;

QMdiSubWindow* subWindowOf(const frmNotePad* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

} // namespace

frmMDI::frmMDI(Platform platform, PrintDialogs* printDialogs)
    : platform_(platform), printDialogs_(printDialogs ? printDialogs : &qtPrintDialogs_),
      editing_(new EditingCommands(*this, this)), html_(new HtmlCommands(*this, this)) {
    setObjectName(QStringLiteral("frmMDI"));
    setWindowTitle(QLatin1String(kFrameCaption));
    setWindowIcon(icons::program());
    auto* client = new QWidget(this);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    buildToolbar();
    layout->addWidget(picToolbar);
    mdiArea = new QMdiArea(client);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(QColor(128, 128, 128));
    // Closing the active window activates the one used before it, as the platform's frame does.
    mdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    layout->addWidget(mdiArea, 1);
    setCentralWidget(client);
    buildMenus();
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window || documentWindows().isEmpty())
            refreshMenuBar();
        // Asked once the activation is over, not from within it.
        if (auto* document = window ? qobject_cast<frmNotePad*>(window->widget()) : nullptr)
            QTimer::singleShot(0, document, &frmNotePad::checkFileOnDisk);
    });
    resize(twips(kDesignedWidth), twips(kDesignedHeight));
}

frmMDI::~frmMDI() {
    // The area announces activations while it is taken down with the frame, whose document
    // table is gone by then.
    mdiArea->disconnect(this);
    delete aboutBox_;
    if (recovery_)
        recovery_->endNormally();
}

void frmMDI::buildToolbar() {
    picToolbar = new QWidget(this);
    picToolbar->setObjectName(QStringLiteral("picToolbar"));
    picToolbar->setFixedHeight(twips(435));
    const auto button = [this](const char* name, int left, const QIcon& icon, const QString& tip) {
        auto* b = new QToolButton(picToolbar);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(twips(left), 0, twips(375), twips(375));
        b->setIcon(icon);
        b->setIconSize(QSize(16, 16));
        b->setToolTip(tip);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    SSCommand2 = button("SSCommand2", 0, icons::blankPage(), QStringLiteral("New"));
    SSCommand1 = button("SSCommand1", 360, icons::openFolder(), QStringLiteral("Open"));
    SSCommand7 = button("SSCommand7", 720, icons::floppyDisk(), QStringLiteral("Save"));
    SSCommand3 = button("SSCommand3", 1320, icons::scissors(), QStringLiteral("Cut"));
    SSCommand4 = button("SSCommand4", 1680, icons::twoPages(), QStringLiteral("Copy"));
    SSCommand5 = button("SSCommand5", 2040, icons::clipboardWithPage(), QStringLiteral("Paste"));
    SSCommand6 = button("SSCommand6", 2640, icons::printer(), QStringLiteral("Print"));
    connect(SSCommand2, &QToolButton::clicked, this, &frmMDI::NewDocument);
    connect(SSCommand1, &QToolButton::clicked, this, &frmMDI::OpenDocument);
    connect(SSCommand7, &QToolButton::clicked, this, [this] {
        if (frmNotePad* window = activeDocument())
            window->Save();
    });
    connect(SSCommand3, &QToolButton::clicked, editing_, &EditingCommands::cut);
    connect(SSCommand4, &QToolButton::clicked, editing_, &EditingCommands::copy);
    connect(SSCommand5, &QToolButton::clicked, editing_, &EditingCommands::paste);
    connect(SSCommand6, &QToolButton::clicked, editing_, &EditingCommands::print);
}

void frmMDI::buildMenus() {
    mnuFile = new QMenu(QStringLiteral("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFNew = addMenuItem(mnuFile, "mnuFNew", QStringLiteral("&New"));
    NEWHTMLMDI = addMenuItem(mnuFile, "NEWHTMLMDI", QStringLiteral("New HTML"));
    mnuFOpen = addMenuItem(mnuFile, "mnuFOpen", QStringLiteral("&Open"),
                           QKeySequence(Qt::CTRL | Qt::Key_O));
    mnuFile->addSeparator();
    SaveWorkSpaceMenu = addMenuItem(mnuFile, "SaveWorkSpaceMenu", QStringLiteral("Save Workspace"));
    mnuFile->addSeparator();
    mnuFExit = addMenuItem(mnuFile, "mnuFExit", QStringLiteral("E&xit"));
    mnuSeparator = mnuFile->addSeparator();
    mnuSeparator->setObjectName(QStringLiteral("mnuSeparator"));
    mnuRecentFile = addRecentFileItems(mnuFile);
    // Two separators in a row would be folded into one; the recent list keeps both.
    mnuFile->setSeparatorsCollapsible(false);

    mnuOptions = new QMenu(QStringLiteral("&Options"), this);
    mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
    mnuOToolbar = addMenuItem(mnuOptions, "mnuOToolbar", QStringLiteral("&Toolbar"));
    mnuOToolbar->setCheckable(true);
    mnuOHtmlColours = addMenuItem(mnuOptions, "mnuOHtmlColours", QStringLiteral("&HTML Colours"));
    mnuOHtmlColours->setCheckable(true);
    mnuOHtmlColours->setChecked(htmlColours_);

    SystemEditMenu = new QAction(QStringLiteral("System Edit"), this);
    SystemEditMenu->setObjectName(QStringLiteral("SystemEditMenu"));

    HelpMenu = new QMenu(QStringLiteral("&Help"), this);
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    AboutMenu = addMenuItem(HelpMenu, "AboutMenu", QStringLiteral("About Quillet"));
    HelpMenu->addSeparator();
    QuilletHelp = addMenuItem(HelpMenu, "QuilletHelp", QStringLiteral("Quillet Help"),
                              QKeySequence(Qt::Key_F1));

    connect(mnuFNew, &QAction::triggered, this, &frmMDI::NewDocument);
    connect(NEWHTMLMDI, &QAction::triggered, html_, &HtmlCommands::NewHtmlDocument);
    connect(mnuFOpen, &QAction::triggered, this, &frmMDI::OpenDocument);
    connect(SaveWorkSpaceMenu, &QAction::triggered, this, [this] { saveWorkspace(nullptr); });
    connect(mnuFExit, &QAction::triggered, this, &frmMDI::endProgram);
    for (size_t k = 1; k < mnuRecentFile.size(); ++k)
        connect(mnuRecentFile[k], &QAction::triggered, this,
                [this, item = mnuRecentFile[k]] { openRecentFile(recentItemCaption(item)); });
    connect(mnuOptions, &QMenu::aboutToShow, this,
            [this] { mnuOToolbar->setChecked(!picToolbar->isHidden()); });
    connect(mnuOToolbar, &QAction::triggered, this, &frmMDI::ToggleToolbar);
    connect(mnuOHtmlColours, &QAction::triggered, this, &frmMDI::setHtmlColours);
    connect(SystemEditMenu, &QAction::triggered, this,
            [this] { SystemEdit(*this, SystemEditFrom::FrameMenu); });
    connect(AboutMenu, &QAction::triggered, this, &frmMDI::showAboutBox);
    connect(QuilletHelp, &QAction::triggered, this, &frmMDI::showHelpContents);
    refreshMenuBar();
}

void frmMDI::wireDocumentWindow(frmNotePad* window) {
    connect(window, &frmNotePad::newChosen, this, &frmMDI::NewDocument);
    connect(window, &frmNotePad::openChosen, this, &frmMDI::OpenDocument);
    connect(window, &frmNotePad::saveWorkspaceChosen, this,
            [this, window] { saveWorkspace(window); });
    connect(window, &frmNotePad::exitChosen, this, &QWidget::close);
    connect(window, &frmNotePad::recentFileChosen, this, &frmMDI::openRecentFile);
    connect(window, &frmNotePad::printBookletChosen, this,
            [this, window] { printBooklet(*this, *window); });
    connect(window, &frmNotePad::spellCheckChosen, this, [this] {
        if (spellCheck_)
            spellCheck_->SpellMenu();
    });
    connect(window, &frmNotePad::spellTextOnlyChosen, this, &frmMDI::setSpellTextOnly);
    connect(window, &frmNotePad::systemEditChosen, this,
            [this] { SystemEdit(*this, SystemEditFrom::DocumentMenu); });
    connect(window, &frmNotePad::optionsMenuOpening, this,
            [this, window] { window->setToolbarMark(!picToolbar->isHidden()); });
    connect(window, &frmNotePad::toolbarChosen, this, &frmMDI::ToggleToolbar);
    connect(window, &frmNotePad::htmlColoursChosen, this, &frmMDI::setHtmlColours);
    connect(window, &frmNotePad::cascadeChosen, this, [this] { cascadeWindows(*mdiArea); });
    connect(window, &frmNotePad::tileChosen, this, [this] { tileWindows(*mdiArea); });
    connect(window, &frmNotePad::arrangeIconsChosen, this,
            [this] { arrangeWindowIcons(*mdiArea); });
    connect(window, &frmNotePad::aboutChosen, this, &frmMDI::showAboutBox);
    connect(window, &frmNotePad::helpChosen, this, &frmMDI::showHelpContents);
    connect(window, &frmNotePad::unloaded, this, [this, window] { unloadDocument(*window); });
    editing_->attach(*window);
    html_->attach(*window);
    if (recovery_)
        recovery_->watch(*window);
}

void frmMDI::startUp(const std::string& commandLine) {
    resize(twips(kDesignedWidth), twips(kDesignedHeight));
    centreOnScreen(this);
    show();

    const ProgramFolders folders = platform_.directory.folders();
    paths_ = ProgramPaths::prepare(folders);
    // Kept per user, in the per-user data folder, so that several program directories share them.
    recovery_ = new RecoveryKeeper(
        *this, (folders.userData.empty() ? paths_.directory : folders.userData) + "/recovery",
        this);

    std::error_code ignored;
    std::filesystem::current_path(paths_.directory, ignored);

    workspace_ = readWorkspace(paths_.SettingsFilePath);
    resize(twips(static_cast<int>(workspace_.frameWidth)),
           twips(static_cast<int>(workspace_.frameHeight)));
    htmlColours_ = switchedOn(platform_.settings, kHtmlColours);
    mnuOHtmlColours->setChecked(htmlColours_);

    showDocumentWindow(createDocumentWindow("Untitled"));

    if (!commandLine.empty()) {
        if (frmNotePad* first = activeDocument())
            subWindowOf(first)->close();
        LoadFileIntoDocument(commandLine);
        if (frmNotePad* opened = activeDocument()) {
            subWindowOf(opened)->showMaximized();
            showDocumentButtons(false, true);
        }
    }

    // Made hidden; it loads the dictionary while the program goes on.
    spellCheck_ = new SpellCheck(*this);
    UpdateRecentFileMenus();
    editing_->search().SearchDirection = kSearchDown;
    recovery_->offerRestore();
}

// A window counts as open from its slot's allocation, once shown, until its close question has
// let it close.
bool frmMDI::isOpen(const frmNotePad* window) const {
    const QMdiSubWindow* sub = window ? subWindowOf(window) : nullptr;
    return sub && !sub->isHidden() && !documents_.isFree(window->slot());
}

frmNotePad* frmMDI::activeDocument() const {
    QMdiSubWindow* current = mdiArea->currentSubWindow();
    auto* window = current ? qobject_cast<frmNotePad*>(current->widget()) : nullptr;
    return isOpen(window) ? window : nullptr;
}

TextControl* frmMDI::activeTextControl() const {
    frmNotePad* window = activeDocument();
    return window ? &window->textControl() : nullptr;
}

QList<frmNotePad*> frmMDI::documentWindows() const {
    QList<frmNotePad*> open;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (auto* window = qobject_cast<frmNotePad*>(sub->widget()); isOpen(window))
            open << window;
    return open;
}

frmNotePad* frmMDI::documentInSlot(int slot) const {
    for (frmNotePad* window : documentWindows())
        if (window->slot() == slot)
            return window;
    return nullptr;
}

void frmMDI::activateDocument(frmNotePad& window) {
    mdiArea->setActiveSubWindow(subWindowOf(&window));
}

frmNotePad* frmMDI::createDocumentWindow(const std::string& caption, const std::string& filePath) {
    auto* window = new frmNotePad(*this, documents_.allocate());
    window->textControl().setFont(workspace_.editorFont());
    window->setHtmlColours(htmlColours_);
    window->setSpellTextOnlyMark(switchedOn(platform_.settings, kSpellTextOnly));
    window->setCaption(caption, filePath);
    QMdiSubWindow* sub = mdiArea->addSubWindow(window);
    sub->resize(twips(5670), twips(4245));
    sub->hide();
    wireDocumentWindow(window);
    return window;
}

void frmMDI::showDocumentWindow(frmNotePad* window) {
    QMdiSubWindow* sub = subWindowOf(window);
    sub->show();
    mdiArea->setActiveSubWindow(sub);
    window->setFocus();
    refreshMenuBar();
}

frmNotePad& frmMDI::openDocumentWindow(const std::string& caption, const std::string& filePath,
                                       const std::string& text) {
    frmNotePad* window = createDocumentWindow(caption, filePath);
    window->textControl().setEncoding(detectEncoding(text));
    window->textControl().setText(text);
    documents_.setChanged(window->slot(), false);
    if (!filePath.empty())
        window->watchFile();
    showDocumentWindow(window);
    return *window;
}

void frmMDI::NewDocument() {
    frmNotePad* window = createDocumentWindow("Untitled");
    window->setCaption("Untitled:" + std::to_string(window->slot()));
    showDocumentWindow(window);
    showDocumentButtons(true, true);
}

void frmMDI::OpenDocument() {
    FileDialogRequest request;
    request.fileName = "";
    request.filterIndex = 1;
    const auto path = platform_.dialog.showOpen(request);
    if (!path)
        return;
    const auto size = regularFileSize(*path);
    if (!size) {
        platform_.messageBox.inform(cantOpenMessage(*path));
        return;
    }
    if (*size > kOpenSizeLimit) {
        platform_.messageBox.inform(kFileTooLarge);
        return;
    }
    LoadFileIntoDocument(*path);
    RememberRecentFile(*path);
}

void frmMDI::LoadFileIntoDocument(const std::string& path) {
    bool opened = false;
    {
        Hourglass busy(platform_.pointer);
        if (const Result<std::string> content = readWholeFile(path)) {
            openDocumentWindow(captionForPath(path), path, *content);
            showDocumentButtons(true, true);
            opened = true;
        }
    }
    if (!opened)
        platform_.messageBox.inform(cantOpenMessage(path));
}

void frmMDI::openRecentFile(const std::string& path) {
    LoadFileIntoDocument(path);
    UpdateRecentFileMenus();
}

void frmMDI::unloadDocument(const frmNotePad& window) {
    documents_.release(window.slot());
    if (documents_.allClosed()) {
        hideDocumentButtons();
        UpdateRecentFileMenus();
    }
    refreshMenuBar();
}

void frmMDI::RememberRecentFile(const std::string& path) {
    if (!IsInRecentMenu(recentItemCaptions(mnuRecentFile), path))
        AddRecentFile(platform_.settings, path);
    UpdateRecentFileMenus();
}

void frmMDI::UpdateRecentFileMenus() {
    const std::vector<std::string> entries = recentMenuEntries(platform_.settings);
    if (entries.empty())
        return;
    showRecentEntries(mnuRecentFile, entries);
    for (frmNotePad* window : documentWindows())
        window->showRecentFiles(entries);
}

void frmMDI::showDocumentButtons(bool save, bool clipboardAndPrint) {
    if (save)
        SSCommand7->show();
    if (clipboardAndPrint)
        for (QToolButton* button : {SSCommand3, SSCommand4, SSCommand5, SSCommand6})
            button->show();
}

void frmMDI::hideDocumentButtons() {
    for (QToolButton* button : {SSCommand7, SSCommand3, SSCommand4, SSCommand5, SSCommand6})
        button->hide();
}

void frmMDI::refreshMenuBar() {
    QMenuBar* bar = menuBar();
    bar->clear();
    if (frmNotePad* window = activeDocument()) {
        bar->addActions(window->menuBarActions());
        return;
    }
    if (!documentWindows().isEmpty())
        return;
    bar->addAction(mnuFile->menuAction());
    bar->addAction(mnuOptions->menuAction());
    bar->addAction(SystemEditMenu);
    bar->addAction(HelpMenu->menuAction());
}

void frmMDI::ToggleToolbar(bool shown) {
    mnuOToolbar->setChecked(shown);
    picToolbar->setVisible(shown);
}

void frmMDI::setHtmlColours(bool on) {
    htmlColours_ = on;
    saveSwitch(platform_.settings, kHtmlColours, on);
    mnuOHtmlColours->setChecked(on);
    for (frmNotePad* window : documentWindows())
        window->setHtmlColours(on);
}

void frmMDI::setSpellTextOnly(bool on) {
    saveSwitch(platform_.settings, kSpellTextOnly, on);
    for (frmNotePad* window : documentWindows())
        window->setSpellTextOnlyMark(on);
}

void frmMDI::saveWorkspace(frmNotePad* window) {
    const double frameWidth = width() * kTwipsPerPixel;
    const double frameHeight = height() * kTwipsPerPixel;
    const Result<> saved = window
                               ? quillet::saveWorkspace(paths_.SettingsFilePath, frameWidth,
                                                        frameHeight, window->textControl().font())
                               : saveFrameSize(paths_.SettingsFilePath, frameWidth, frameHeight);
    if (!saved)
        platform_.messageBox.show(saved.error().description(), MessageButtons::Ok,
                                  MessageIcon::Exclamation, kApplicationTitle);
}

void frmMDI::showAboutBox() {
    hide();
    aboutBox_ = new about(*this);
    aboutBox_->show();
}

void frmMDI::showHelpContents() {
    platform_.dialog.showHelp(paths_.HelpFilePath, "CONTENTS");
}

// Every window is asked before any closes, so that a Cancel keeps them all; the windows then
// close through their own close, which asks nothing more: each text has been written or given up.
void frmMDI::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    const QList<frmNotePad*> open = documentWindows();
    for (frmNotePad* window : open)
        if (!window->QueryUnload()) {
            event->ignore();
            return;
        }
    for (frmNotePad* window : open)
        documents_.setChanged(window->slot(), false);
    mdiArea->closeAllSubWindows();
    event->accept();
    endProgram();
}

void frmMDI::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Coming back from another program is when its changes to a file show.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        if (frmNotePad* window = activeDocument())
            QTimer::singleShot(0, window, &frmNotePad::checkFileOnDisk);
}

void frmMDI::writeRecoveryFiles() {
    if (recovery_)
        recovery_->writeNow();
}

void frmMDI::endKeepingUnsavedText() {
    if (recovery_)
        recovery_->keepForNextStart();
    endProgram();
}

// Ending the program discards every dialog still loaded, the Spell Checker too, which refuses
// only the user's close; a running booklet job stops first.
void frmMDI::endProgram() {
    ending_ = true;
    if (recovery_)
        recovery_->endNormally();
    for (ToolWindow* dialog : findChildren<ToolWindow*>(Qt::FindDirectChildrenOnly))
        dialog->unload();
    hide();
    emit ended();
}

} // namespace quillet
