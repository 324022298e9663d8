#include "shell/forms/frmMDI.h"

#include "booklet/forms/PrintBookletCommand.h"
#include "edit/ClipboardCommands.h"
#include "edit/PlainPrinting.h"
#include "edit/forms/EditingCommands.h"
#include "html/forms/HtmlCommands.h"
#include "platform/Files.h"
#include "platform/qt/ScintillaTextControl.h"
#include "platform/qt/Twips.h"
#include "shell/Captions.h"
#include "shell/FileModule.h"
#include "shell/RecentFiles.h"
#include "shell/forms/MenuItems.h"
#include "shell/forms/ProgramIcon.h"
#include "shell/forms/ToolbarIcons.h"
#include "shell/forms/frmNotePad.h"
#include "spell/forms/SpellCheck.h"
#include "sysedit/forms/SystemEdit.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>

namespace quillet {

namespace {

constexpr const char* kFrameCaption = "Quillet for Windows95 v1.05";
constexpr int kDesignedWidth = 8550;
constexpr int kDesignedHeight = 4920;

QMdiSubWindow* subWindowOf(const frmNotePad* window) {
    return qobject_cast<QMdiSubWindow*>(window->parentWidget());
}

} // namespace

frmMDI::frmMDI(Platform platform) : platform_(platform), editing_(new EditingCommands(*this)) {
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
    layout->addWidget(mdiArea, 1);
    setCentralWidget(client);
    buildMenus();
    connect(mdiArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (window || windows_.empty())
            refreshMenuBar();
    });
    resize(twips(kDesignedWidth), twips(kDesignedHeight));
}

frmMDI::~frmMDI() {
    delete aboutBox_;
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
            Save(*window);
    });
    connect(SSCommand3, &QToolButton::clicked, this,
            [this] { CutText(activeTextControl(), platform_.clipboard); });
    connect(SSCommand4, &QToolButton::clicked, this,
            [this] { CopyText(activeTextControl(), platform_.clipboard); });
    connect(SSCommand5, &QToolButton::clicked, this,
            [this] { PasteText(activeTextControl(), platform_.clipboard); });
    connect(SSCommand6, &QToolButton::clicked, this, [this] {
        PrintActiveDocument(activeTextControl(), platform_.printer, platform_.messageBox);
    });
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

    SystemEditMenu = new QAction(QStringLiteral("System Edit"), this);
    SystemEditMenu->setObjectName(QStringLiteral("SystemEditMenu"));

    HelpMenu = new QMenu(QStringLiteral("&Help"), this);
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    AboutMenu = addMenuItem(HelpMenu, "AboutMenu", QStringLiteral("About Quillet"));
    HelpMenu->addSeparator();
    QuilletHelp = addMenuItem(HelpMenu, "QuilletHelp", QStringLiteral("Quillet Help"),
                              QKeySequence(Qt::Key_F1));

    connect(mnuFNew, &QAction::triggered, this, &frmMDI::NewDocument);
    connect(mnuFOpen, &QAction::triggered, this, &frmMDI::OpenDocument);
    connect(SaveWorkSpaceMenu, &QAction::triggered, this, [this] { saveWorkspace(nullptr); });
    connect(mnuFExit, &QAction::triggered, this, &frmMDI::endProgram);
    wireRecentFileItems(mnuRecentFile);
    connect(SystemEditMenu, &QAction::triggered, this,
            [this] { SystemEdit(*this, SystemEditFrom::FrameMenu); });
    wireFrameHtmlCommands(*this);
    wireWindowCommands(nullptr);
    refreshMenuBar();
}

void frmMDI::wireDocumentWindow(frmNotePad* window) {
    connect(window->Text1, &ScintillaTextControl::modified, this,
            [this, slot = window->slot()] { documents_.setChanged(slot, true); });
    connect(window->mnuFNew, &QAction::triggered, this, &frmMDI::NewDocument);
    connect(window->mnuFOpen, &QAction::triggered, this, &frmMDI::OpenDocument);
    connect(window->mnuFClose, &QAction::triggered, window,
            [window] { subWindowOf(window)->close(); });
    connect(window->SaveWorkSpaceMenu, &QAction::triggered, this,
            [this, window] { saveWorkspace(window); });
    connect(window->mnuFExit, &QAction::triggered, this, &QWidget::close);
    connect(window->mnuFSave, &QAction::triggered, this, [this, window] { Save(*window); });
    connect(window->mnuFSaveAs, &QAction::triggered, this, [this, window] { SaveAs(*window); });
    wireRecentFileItems(window->mnuRecentFile);
    connect(window->SystemEditMenu, &QAction::triggered, this,
            [this] { SystemEdit(*this, SystemEditFrom::DocumentMenu); });
    wireHtmlCommands(*this, *window);
    wireWindowCommands(window);
    connect(window->SpellMenu, &QAction::triggered, this, [this] {
        if (spellCheck_)
            spellCheck_->SpellMenu();
    });
    editing_->wireDocumentWindow(window);
    connect(window->PrintBooklet, &QAction::triggered, this,
            [this, window] { printBooklet(*this, *window); });
}

void frmMDI::wireRecentFileItems(const RecentFileItems& items) {
    for (size_t k = 1; k < items.size(); ++k)
        connect(items[k], &QAction::triggered, this, [this, item = items[k]] {
            LoadFileIntoDocument(recentItemCaption(item));
            UpdateRecentFileMenus();
        });
}

void frmMDI::startUp(const std::string& commandLine) {
    resize(twips(kDesignedWidth), twips(kDesignedHeight));
    centreOnScreen(this);
    show();

    paths_ = ProgramPaths::prepare(platform_.directory.folders());
    std::error_code ignored;
    std::filesystem::current_path(paths_.directory, ignored);

    workspace_ = readWorkspace(paths_.SettingsFilePath);
    resize(twips(static_cast<int>(workspace_.frameWidth)),
           twips(static_cast<int>(workspace_.frameHeight)));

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
}

frmNotePad* frmMDI::activeDocument() const {
    QMdiSubWindow* current = mdiArea->currentSubWindow();
    auto* window = current ? qobject_cast<frmNotePad*>(current->widget()) : nullptr;
    return window && documentInSlot(window->slot()) == window ? window : nullptr;
}

TextControl* frmMDI::activeTextControl() const {
    frmNotePad* window = activeDocument();
    return window ? window->Text1 : nullptr;
}

QList<frmNotePad*> frmMDI::documentWindows() const {
    QList<frmNotePad*> open;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder)) {
        auto* window = qobject_cast<frmNotePad*>(sub->widget());
        if (window && documentInSlot(window->slot()) == window)
            open << window;
    }
    return open;
}

frmNotePad* frmMDI::documentInSlot(int slot) const {
    const auto found = windows_.find(slot);
    return found == windows_.end() ? nullptr : found->second.data();
}

void frmMDI::activateDocument(frmNotePad* window) {
    mdiArea->setActiveSubWindow(subWindowOf(window));
}

frmNotePad* frmMDI::createDocumentWindow(const std::string& caption, const std::string& filePath) {
    const int slot = documents_.allocate();
    auto* window = new frmNotePad(*this, slot);
    window->Text1->setFont(workspace_.editorFont());
    window->setCaption(caption, filePath);
    QMdiSubWindow* sub = mdiArea->addSubWindow(window);
    sub->resize(twips(5670), twips(4245));
    sub->hide();
    windows_[slot] = window;
    wireDocumentWindow(window);
    return window;
}

void frmMDI::showDocumentWindow(frmNotePad* window) {
    QMdiSubWindow* sub = subWindowOf(window);
    sub->show();
    mdiArea->setActiveSubWindow(sub);
    window->Text1->setFocus();
    refreshMenuBar();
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
    frmNotePad* window = nullptr;
    {
        Hourglass busy(platform_.pointer);
        window = openFileInWindow(captionForPath(path), path);
        if (window)
            showDocumentButtons(true, true);
    }
    if (!window)
        platform_.messageBox.inform(cantOpenMessage(path));
}

frmNotePad* frmMDI::openFileInWindow(const std::string& caption, const std::string& filePath) {
    const std::optional<std::string> content = readWholeFile(filePath);
    if (!content)
        return nullptr;
    frmNotePad* window = createDocumentWindow(caption, filePath);
    window->Text1->setText(*content);
    documents_.setChanged(window->slot(), false);
    showDocumentWindow(window);
    return window;
}

std::string frmMDI::SaveAsDialog(const std::string& name) {
    FileDialogRequest request;
    request.fileName = name;
    request.filterIndex = 2;
    return platform_.dialog.showSave(request).value_or(std::string());
}

bool frmMDI::WriteDocument(frmNotePad& window, const std::string& path) {
    std::string error;
    {
        Hourglass busy(platform_.pointer);
        error = writeFileAtomically(path, window.Text1->text() + "\r\n");
    }
    if (!error.empty()) {
        platform_.messageBox.show(error, MessageButtons::Ok, MessageIcon::Exclamation,
                                  kApplicationTitle);
        return false;
    }
    // A window written to its own file keeps its caption: a system file's caption names it as
    // the system it was made for does, while the real path may differ.
    if (path != window.filePath())
        window.setCaption(captionForPath(path), path);
    documents_.setChanged(window.slot(), false);
    return true;
}

void frmMDI::Save(frmNotePad& window) {
    const std::string path = isUntitled(window.caption()) ? SaveAsDialog("") : window.filePath();
    if (!path.empty())
        WriteDocument(window, path);
}

// A saved window offers its real path: where letter case matters, the caption names no file.
void frmMDI::SaveAs(frmNotePad& window) {
    const std::string path =
        SaveAsDialog(isUntitled(window.caption()) ? "Untitled.txt" : window.filePath());
    if (path.empty())
        return;
    WriteDocument(window, path);
    RememberRecentFile(path);
}

// Yes keeps the window open unless its text was written: a cancelled dialog or a failed write
// would otherwise lose it.
bool frmMDI::queryUnload(frmNotePad& window) {
    if (!documents_.changed(window.slot()))
        return true;
    const std::string question =
        "The text in [" + window.caption() + "] has changed.\r\nDo you want to save the changes?";
    switch (platform_.messageBox.show(question, MessageButtons::YesNoCancel,
                                      MessageIcon::Exclamation, kFrameCaption)) {
    case MessageAnswer::Yes: {
        const std::string path =
            isUntitled(window.caption()) ? SaveAsDialog("untitled.txt") : window.filePath();
        return !path.empty() && WriteDocument(window, path);
    }
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

void frmMDI::unloadDocument(frmNotePad& window) {
    documents_.release(window.slot());
    windows_.erase(window.slot());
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
    for (int slot : documents_.slotsInUse())
        if (frmNotePad* window = documentInSlot(slot))
            showRecentEntries(window->mnuRecentFile, entries);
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
    if (!windows_.empty())
        return;
    bar->addAction(mnuFile->menuAction());
    bar->addAction(mnuOptions->menuAction());
    bar->addAction(SystemEditMenu);
    bar->addAction(HelpMenu->menuAction());
}

void frmMDI::saveWorkspace(const frmNotePad* window) {
    const double frameWidth = width() * kTwipsPerPixel;
    const double frameHeight = height() * kTwipsPerPixel;
    const std::string error = window
                                  ? quillet::saveWorkspace(paths_.SettingsFilePath, frameWidth,
                                                           frameHeight, window->Text1->font())
                                  : saveFrameSize(paths_.SettingsFilePath, frameWidth, frameHeight);
    if (!error.empty())
        platform_.messageBox.show(error, MessageButtons::Ok, MessageIcon::Exclamation,
                                  kApplicationTitle);
}

void frmMDI::closeEvent(QCloseEvent* event) {
    if (ending_) {
        event->accept();
        return;
    }
    const QList<frmNotePad*> open = documentWindows();
    for (frmNotePad* window : open)
        if (!queryUnload(*window)) {
            event->ignore();
            return;
        }
    for (frmNotePad* window : open) {
        window->setQueried(true);
        subWindowOf(window)->close();
    }
    event->accept();
    endProgram();
}

void frmMDI::endProgram() {
    ending_ = true;
    hide();
    emit ended();
}

} // namespace quillet
